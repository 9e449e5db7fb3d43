/*
 * Runs a main frame's message loop without a real screen and checks the ways it can end: an
 * allowed close, the close-all timer, a termination signal and a lost display. run() blocks until
 * the frame has closed, so a test hangs its actions on onActivated beforehand and checks counters
 * and logs afterwards. Dialogs opened from that callback nest further modal loops inside the
 * first, and these have to unwind from the innermost outwards. Signal handlers belong to the whole
 * process and are taken down again after each test.
 */
#include "WindowFixture.h"

#include "framework/core/DataFolders.h"
#include "framework/platform/Timers.h"
#include "framework/platform/detail/XConnectionLoss.h"
#include "framework/ui/ApplicationWindows.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/TerminationSignals.h"
#include "framework/ui/WindowProcedure.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

// Counts the window events and passes activation and the close question to optional callbacks.
// With no onMayClose set, a close is allowed (1).
class ScriptedFrame : public tyxFrame {
public:
    void windowOpened(WindowEvent&) override { ++opened; }
    void windowActivated(WindowEvent&) override
    {
        // Counted before the callback, which may open a modal dialog and return much later.
        ++activated;
        if (onActivated)
            onActivated(*this);
    }
    int mayClose(WindowEvent&) override
    {
        ++mayCloseAsked;
        return onMayClose ? onMayClose() : 1;
    }
    void windowClosed(WindowEvent&) override { ++closed; }

    std::function<void(ScriptedFrame&)> onActivated;
    std::function<int()> onMayClose;
    int opened = 0, activated = 0, mayCloseAsked = 0, closed = 0;
};

class Frame : public WindowFixture {
protected:
    void TearDown() override
    {
        // Also reached when a failed ASSERT left a test early, so the next test doesn't start with
        // these handlers installed.
        removeTerminationHandlers();
        WindowFixture::TearDown();
    }

    // The close is queued, not handled on the spot, so a callback can post it and still finish its
    // own work.
    static void postClose(const tyxWindow& window) { native::postMessage(window.getHandle(), native::MessageCode::close); }

    // A death test forks: a font library thread still starting up in the parent would leave
    // its locks held in the child, which then hangs. Listing the fonts waits for that start.
    static void awaitOneThread()
    {
        (void)native::listFontFamilies();
        // The limit keeps the test from waiting forever on a thread that stays.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        auto threads = [] {
            return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                 std::filesystem::directory_iterator{});
        };
        while (threads() > 1 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

TEST_F(Frame, RunsUntilItsCloseIsAllowed)
{
    ScriptedFrame frame;
    EXPECT_EQ(theApplication().getMainFrame(), &frame);
    frame.onActivated = [](ScriptedFrame& self) {
        postClose(self);
        postClose(self);
    };
    int refusals = 0;
    // Answers 0 to the first of the two posted closes and 1 to the second.
    frame.onMayClose = [&] { return refusals++ == 0 ? 0 : 1; };
    EXPECT_EQ(frame.run(), 1);
    EXPECT_EQ(frame.opened, 1);
    EXPECT_EQ(frame.activated, 1);
    EXPECT_EQ(frame.mayCloseAsked, 2) << "the first close was refused and the frame kept running";
    EXPECT_EQ(frame.closed, 1);
    EXPECT_FALSE(native::isWindow(frame.getHandle()));
    EXPECT_EQ(frame.run(), 0) << "no native window any more";
}

TEST_F(Frame, IsPlacedMaximisedOverTheScreenLessTheTaskbar)
{
    ScriptedFrame frame;
    frame.onActivated = [&](ScriptedFrame& self) {
        EXPECT_TRUE(native::isWindowMaximized(self.getHandle()));
        EXPECT_EQ(self.getWidth(), self.getClientWidth());
        postClose(self);
    };
    EXPECT_EQ(frame.run(), 1);
}

TEST_F(Frame, WarnsOnceOnASmallScreenAndOpensAllTheSame)
{
    native::setHeadlessScreenSize(800, 600);
    std::vector<std::string> boxes;
    // Set before the frame is constructed, because the constructor itself brings up the warning.
    native::setUnexpectedBoxHandler([&](const std::string& text) { boxes.push_back(text); });
    ScriptedFrame frame;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Low resolution warning!: This application is best run in 1024x768 resolution.\nPlease "
                        "change your monitor settings to at least 1024x768.");
    EXPECT_TRUE(native::isWindow(frame.getHandle()));
    frame.onActivated = [](ScriptedFrame& self) { postClose(self); };
    EXPECT_EQ(frame.run(), 1);
    EXPECT_EQ(boxes.size(), 1u);
}

// A frame with a dialog open over it and a second one over that.
class NestedScreens {
public:
    // The frame's activation opens outer, outer's opens inner, and inner's runs the action.
    // showModal returns once its dialog has closed, so the entries in order record how the loops
    // unwind. The callbacks keep this, so the object must stay where it is while the frame runs.
    explicit NestedScreens(ScriptedFrame& frame, std::function<void()> whenInnermostOpen)
    {
        frame.onActivated = [this, &frame](ScriptedFrame&) {
            outer.onActivated = [this](ScriptedDialog& self) {
                inner.onActivated = [this](ScriptedDialog&) { action(); };
                inner.showModal(&self);
                order.push_back("inner returned");
            };
            outer.showModal(&frame);
            order.push_back("outer returned");
        };
        action = std::move(whenInnermostOpen);
    }

    ScriptedDialog outer;
    ScriptedDialog inner;
    std::vector<std::string> order;
    std::function<void()> action;
};

TEST_F(Frame, TheCloseAllTimerClosesEveryWindowFromTheInsideOut)
{
    ScriptedFrame frame;
    // The timer belongs to the frame but starts when both dialogs are open, so it goes off inside
    // the nested loops.
    NestedScreens screens(frame, [&] { native::setTimer(frame.getHandle(), closeAllTimerId, 10); });
    EXPECT_EQ(frame.run(), 1);
    EXPECT_EQ(screens.inner.closed, 1);
    EXPECT_EQ(screens.outer.closed, 1);
    EXPECT_EQ(frame.closed, 1);
    EXPECT_EQ(screens.order, (std::vector<std::string>{"inner returned", "outer returned"}));
}

TEST_F(Frame, CloseAllWindowsWithoutAFrameDoesNothing)
{
    ASSERT_EQ(theApplication().getMainFrame(), nullptr);
    ScriptedDialog loose; // no frame: nothing may be asked to close
    closeAllWindows();
    native::Message message;
    // The keep mode leaves a message in the queue; finding none shows that no close was posted.
    EXPECT_FALSE(native::peekMessage(message, native::PeekMode::keep));
}

TEST_F(Frame, TerminationSignalsEndTheProgramCleanly)
{
    // The second round also shows that the first left no request behind.
    for (int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        installTerminationHandlers();
        ScriptedFrame frame;
        // std::raise runs the handler in this thread before it returns, here with both dialogs
        // open.
        NestedScreens screens(frame, [signalNumber] { std::raise(signalNumber); });
        EXPECT_EQ(frame.run(), 1);
        EXPECT_EQ(screens.inner.closed, 1);
        EXPECT_EQ(screens.outer.closed, 1);
        EXPECT_EQ(frame.closed, 1);
        EXPECT_FALSE(terminationRequested());
        removeTerminationHandlers();
    }
}

// A request to end waits for nobody: a box asked for meanwhile is not shown (its text goes
// to the log) and a window that still refuses to close is ended with the loop a second on.
TEST_F(Frame, ARequestToEndAsksNothingAndEndsAWindowThatRefusesToClose)
{
    theApplication().initFolders(utf8ToWide(folder.string()), u"", u"");
    native::useVirtualClock(true);
    std::vector<std::string> boxes;
    native::setUnexpectedBoxHandler([&](const std::string& text) { boxes.push_back(text); });
    installTerminationHandlers();
    ScriptedFrame frame;
    frame.onActivated = [](ScriptedFrame&) { std::raise(SIGTERM); };
    int answer = -1;
    // Refuses with 0 each time, after asking a question that comes back as AnswerCancel without a
    // box.
    frame.onMayClose = [&] {
        answer = questionBox(nullptr, u"Save changes?", u"Confirm", 5);
        return 0;
    };
    const std::uint64_t before = native::tickCount();
    EXPECT_EQ(frame.run(), 1);
    const std::uint64_t took = native::tickCount() - before;
    native::useVirtualClock(false);
    EXPECT_TRUE(endingOnRequest());
    // boxes.front() is evaluated only when the check fails, so it isn't called on an empty list.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(answer, AnswerCancel);
    EXPECT_GE(took, forcedEndAfterMs);
    EXPECT_LT(took, forcedEndAfterMs + 500);
    std::ifstream log(theApplication().getLogPath().toUtf8());
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    for (const char* line : {"The program was asked to end (SIGTERM): every window closes without asking.",
                             "Not shown while the program ends: Confirm: Save changes?",
                             "The windows were not all closed a second after the request to end; the program ends now."})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // answer is declared after frame and so is destroyed before it; without this the frame could
    // still hold a lambda that refers to it.
    frame.onMayClose = nullptr;
}

TEST_F(Frame, ALostDisplayEndsTheProgramAfterTheStepsThatNeedNoDisplay)
{
    theApplication().initFolders(utf8ToWide(folder.string()), u"", u"");
    installTerminationHandlers();
    ScriptedFrame frame;
    const std::string scratch = privateTemporaryFolderPath();
    ASSERT_FALSE(scratch.empty());
    const std::string marker = scratch + "/left.db";
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // fork.
    std::ofstream(marker) << "x";
    awaitOneThread();
    // What Xlib's I/O error handler runs when the server is gone.
    EXPECT_EXIT(native::detail::endAfterLostXConnection(), testing::ExitedWithCode(1),
                "connection to the display was lost");
    EXPECT_FALSE(std::filesystem::exists(scratch)) << "the scratch files are removed";
    std::ifstream log(theApplication().getLogPath().toUtf8());
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("The connection to the display was lost"), std::string::npos) << text;
}

} // namespace
