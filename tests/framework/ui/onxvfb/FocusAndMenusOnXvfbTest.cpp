// The framework on a real X server with no window manager, as on a kiosk till: the program
// runs its own loop on the SDL backend while a driver thread types and clicks with xdotool.
// The driver only starts programs and reads and writes atomics; every window call stays on
// the test's thread (in the frame's loop and its timer).
#include "XvfbFixture.h"

#include "framework/core/tyxApplication.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Timers.h"
#include "framework/platform/Window.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxMenu.h"
#include "framework/ui/tyxMenuBar.h"
#include "framework/ui/tyxMenuItem.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxToolBar.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Runs xdotool with the arguments (at most 20 s) and waits for it; true on exit code 0.
bool xdotool(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"timeout", "20", "xdotool"});
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, "timeout", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// The till's window: a menu bar with one drop-down, a tool bar with a drop-down button
// (as the dashboards' Clock In/Out) and a text field. Its timer, on the
// frame's own thread, shows what the driver asked for and reports what it sees.
class TillFrame : public tyxFrame {
public:
    static constexpr int firstCommand = 7001;
    static constexpr int clockCommand = 7100;
    static constexpr int clockInCommand = 7101;
    static constexpr std::uint64_t watchTimer = 77;

    TillFrame() : file(u"File", 7000)
    {
        for (int i = 0; i < 3; ++i)
            file.addItem(tyxMenuItem(tyxString(u"Command ") + tyxString::fromLong(i + 1), firstCommand + i));
        bar.addMenu(file);
        setMenuBar(&bar);
        setTitle(u"Till");
        toolBar.addDropDownButton(u"Clock In/Out", clockCommand, u"", 1, 2);
        toolBar.addPopupItem(clockCommand, u"Clock In", clockInCommand);
        toolBar.addPopupItem(clockCommand, u"Clock Out", clockInCommand + 1);
        toolBar.setActionHandler(this);
    }

    void windowActivated(WindowEvent&) override
    {
        if (started)
            return;
        started = true;
        tyxTablePanel* panel = getContentPanel();
        panel->addColumn(20);
        panel->addColumn(300);
        panel->addRow(60);
        panel->addRow(30);
        panel->add(&toolBar, 0, 0, 2, 1);
        panel->add(&field, 1, 1);
        panel->layoutChildren(panel->getX(), panel->getY(), panel->getWidth(), panel->getHeight());
        setFocusedComponent(&field);
        repaint();
        native::setTimer(getHandle(), watchTimer, 25, &TillFrame::watch);
        if (onStarted)
            onStarted(*this);
    }

    void actionPerformed(ActionEvent& event) override
    {
        const bool menuCommand = event.getId() >= firstCommand && event.getId() < firstCommand + 3;
        const bool clock = event.getId() == clockInCommand || event.getId() == clockInCommand + 1;
        if (menuCommand || clock) {
            std::lock_guard<std::mutex> lock(commandsMutex);
            commands.push_back(static_cast<int>(event.getId()));
            commandCount = static_cast<int>(commands.size());
            return;
        }
        tyxFrame::actionPerformed(event);
    }

    // Screen points of the drop-down's caption, its items and the field.
    native::Point screenPoint(int x, int y)
    {
        tyxPoint point(x, y);
        clientToScreen(point);
        return native::Point{point.x, point.y};
    }
    native::Point fileCaption() { return screenPoint(20, menuBarHeight / 2); }
    native::Point menuItem(int index) { return screenPoint(40, menuBarHeight + 1 + 22 * index + 11); }
    native::Point fieldCentre() { return screenPoint(field.getX() + 20, field.getY() + field.getHeight() / 2); }
    // The tool bar's drop-down button and its items, as the bar last laid them out.
    native::Point clockButton() { return native::Point{clockX + 10, clockY + 10}; }
    native::Point clockItem(int index) { return native::Point{clockX + 30, clockBottom + 1 + 22 * index + 11}; }

    static void watch(native::WindowHandle window, std::uint64_t, std::uint64_t)
    {
        auto* self = static_cast<TillFrame*>(theApplication().getMainFrame());
        if (self == nullptr || self->getHandle() != window)
            return;
        self->setFieldText(self->field.getText().toUtf8());
        self->windowsShown = static_cast<int>(native::listWindows().size());
        if (self->toolBar.getButtonCount() > 0) {
            const tyxRect button = self->toolBar.getButton(0).buttonRect;
            tyxPoint corner(button.x, button.y);
            self->clientToScreen(corner);
            self->clockX = corner.x;
            self->clockY = corner.y;
            self->clockBottom = corner.y + button.height;
        }
        if (self->boxWanted.exchange(false)) {
            // A box of the program's: it runs its own loop until the driver presses Enter.
            self->boxOpen = true;
            infoBox(&self->field, u"The receipt was printed.", u"Receipt");
            self->boxOpen = false;
        }
        if (self->scratchWanted.exchange(false)) {
            // A window of ours that takes the keyboard when shown and leaves nobody with
            // it when it goes, as a closed screen does.
            if (!native::isClassRegistered("Scratch"))
                native::registerClass(native::WindowClass{"Scratch", &native::defaultWindowProcedure, 0});
            native::WindowHandle scratch =
                native::createWindow("Scratch", "Scratch", native::windowStyle::overlappedWindow, native::noWindow,
                                     native::Rect{600, 400, 800, 500});
            native::showWindow(scratch, native::ShowCommand::show);
            self->scratch = scratch;
            self->scratchShown = true;
        }
        if (self->scratchGone.exchange(false) && native::isWindow(self->scratch))
            native::destroyWindow(self->scratch);
        if (self->finished)
            native::postMessage(window, native::MessageCode::close);
    }

    tyxMenuBar bar;
    tyxMenu file;
    tyxTextField field;
    tyxToolBar toolBar;
    bool started = false;
    std::function<void(TillFrame&)> onStarted;
    std::mutex commandsMutex;
    std::vector<int> commands;
    native::WindowHandle scratch = native::noWindow;

    // Between the frame's thread and the driver.
    std::atomic<int> commandCount{0};
    std::atomic<int> clockX{0}, clockY{0}, clockBottom{0};
    std::atomic<int> windowsShown{0};
    std::atomic<bool> boxWanted{false};
    std::atomic<bool> boxOpen{false};
    std::atomic<bool> scratchWanted{false};
    std::atomic<bool> scratchShown{false};
    std::atomic<bool> scratchGone{false};
    std::atomic<bool> finished{false};
    // Written by the frame's timer, read by the driver.
    void setFieldText(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(textMutex);
        fieldTextValue = text;
    }
    std::string fieldTextCopy() const
    {
        std::lock_guard<std::mutex> lock(textMutex);
        return fieldTextValue;
    }
    mutable std::mutex textMutex;
    std::string fieldTextValue;
};

std::string coordinate(int value)
{
    return std::to_string(value);
}

bool clickAt(native::Point point)
{
    return xdotool({"mousemove", "--sync", coordinate(point.x), coordinate(point.y), "click", "1"});
}

class OnXvfb : public XvfbFixture {
protected:
    void TearDown() override
    {
        if (driver.joinable())
            driver.join();
        XvfbFixture::TearDown();
    }

    // Runs the frame's loop while body drives it from its own thread; the loop ends when
    // body is done.
    void runDriven(TillFrame& frame, std::function<void(TillFrame&)> body)
    {
        frame.onStarted = [this, body](TillFrame& self) {
            driver = std::thread([body, &self] {
                body(self);
                self.finished = true;
            });
        };
        frame.run();
    }

    std::thread driver;
};

TEST_F(OnXvfb, KeysTypedAfterABoxAnsweredByEnterReachTheField)
{
    TillFrame frame;
    bool boxSeen = false, boxClosed = false;
    runDriven(frame, [&](TillFrame& self) {
        std::this_thread::sleep_for(300ms);
        self.boxWanted = true;
        boxSeen = waitFor([&] { return self.boxOpen.load(); }, 5s) &&
                  xdotool({"search", "--sync", "--onlyvisible", "--name", "^Receipt$"});
        std::this_thread::sleep_for(300ms);
        xdotool({"key", "Return"});
        boxClosed = waitFor([&] { return !self.boxOpen.load(); }, 5s);
        std::this_thread::sleep_for(300ms);
        xdotool({"type", "--delay", "30", "1234"});
        waitFor([&] { return self.fieldTextCopy() == "1234"; }, 5s);
    });
    EXPECT_TRUE(boxSeen);
    EXPECT_TRUE(boxClosed);
    EXPECT_EQ(frame.field.getText().toUtf8(), "1234");
}

TEST_F(OnXvfb, AClickIntoTheFieldGivesTheKeyboardBack)
{
    TillFrame frame;
    bool scratchSeen = false;
    runDriven(frame, [&](TillFrame& self) {
        std::this_thread::sleep_for(300ms);
        self.scratchWanted = true;
        scratchSeen = waitFor([&] { return self.scratchShown.load(); }, 5s) &&
                      xdotool({"search", "--sync", "--onlyvisible", "--name", "^Scratch$"});
        std::this_thread::sleep_for(300ms);
        self.scratchGone = true;
        waitFor([&] { return self.windowsShown.load() == 1; }, 5s);
        std::this_thread::sleep_for(300ms);
        clickAt(self.fieldCentre());
        std::this_thread::sleep_for(300ms);
        xdotool({"type", "--delay", "30", "567"});
        waitFor([&] { return self.fieldTextCopy() == "567"; }, 5s);
    });
    EXPECT_TRUE(scratchSeen);
    EXPECT_EQ(frame.field.getText().toUtf8(), "567");
}

// Opens a drop-down by a click on its caption and clicks one of its items, fifty times;
// each click must run the item's command. What went wrong, click by click.
std::vector<std::string> clickFiftyItems(TillFrame& self, const std::function<native::Point()>& caption,
                                         const std::function<native::Point(int)>& item, int items)
{
    std::vector<std::string> failures;
    std::this_thread::sleep_for(300ms);
    int ran = 0;
    for (int i = 0; i < 50; ++i) {
        clickAt(caption());
        if (!waitFor([&] { return self.windowsShown.load() == 2; }, 3s)) {
            failures.push_back("click " + std::to_string(i + 1) + ": the drop-down did not open");
            continue;
        }
        clickAt(item(i % items));
        if (waitFor([&] { return self.commandCount.load() == ran + 1; }, 3s))
            ++ran;
        else
            failures.push_back("click " + std::to_string(i + 1) + ": the item's command did not run");
        if (!waitFor([&] { return self.windowsShown.load() == 1; }, 3s)) {
            xdotool({"key", "Escape"});
            waitFor([&] { return self.windowsShown.load() == 1; }, 3s);
        }
    }
    return failures;
}

TEST_F(OnXvfb, FiftyClicksOnMenuBarItemsEachRunTheirCommand)
{
    TillFrame frame;
    std::vector<std::string> failures;
    runDriven(frame, [&](TillFrame& self) {
        failures = clickFiftyItems(
            self, [&self] { return self.fileCaption(); }, [&self](int index) { return self.menuItem(index); }, 3);
    });
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i)
        expected.push_back(TillFrame::firstCommand + i % 3);
    EXPECT_EQ(frame.commands, expected);
}

TEST_F(OnXvfb, FiftyClicksOnAToolBarDropDownEachRunTheirCommand)
{
    TillFrame frame;
    std::vector<std::string> failures;
    runDriven(frame, [&](TillFrame& self) {
        failures = clickFiftyItems(
            self, [&self] { return self.clockButton(); }, [&self](int index) { return self.clockItem(index); }, 2);
    });
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i)
        expected.push_back(TillFrame::clockInCommand + i % 2);
    EXPECT_EQ(frame.commands, expected);
}

} // namespace
