// What the X server shows of a frame painted straight into its window's surface, before, over
// and after a modal dialog: the screen is read back with ImageMagick's import, so what is
// compared is what a user would see, not our own pixels.
#include "XvfbFixture.h"

#include "framework/core/tyxApplication.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

constexpr int screenWidth = 1280;
constexpr int screenHeight = 1024;

bool commandFound(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (::access((folders.substr(start, end - start) + "/" + name).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// The whole screen as the X server shows it: raw RGB bytes, row by row; empty on failure.
std::vector<unsigned char> screen(const std::filesystem::path& folder)
{
    const std::string file = (folder / "screen.rgb").string();
    std::filesystem::remove(file);
    std::vector<std::string> arguments{"import", "-window", "root", "-depth", "8", "rgb:" + file};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, "import", nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    std::ifstream in(file, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Handles what has come (paints, exposures, activations) until nothing more comes for a while.
void settle()
{
    auto quietSince = std::chrono::steady_clock::now();
    const auto limit = quietSince + 5s;
    while (std::chrono::steady_clock::now() < limit && std::chrono::steady_clock::now() - quietSince < 300ms) {
        native::Message message;
        bool any = false;
        while (native::peekMessage(message, native::PeekMode::remove)) {
            if (message.code == native::MessageCode::quit)
                break;
            native::translateMessage(message);
            native::dispatchMessage(message);
            any = true;
        }
        if (any)
            quietSince = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(10ms);
    }
}

// Pixels that differ between two screens, and whether any of them lies outside the area.
struct Difference {
    int pixels = 0;
    int outside = 0;
    native::Rect outsideBox{screenWidth, screenHeight, 0, 0}; // what holds the ones outside
};
Difference differenceOf(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b,
                        const native::Rect& area)
{
    Difference difference;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * screenWidth + x) * 3;
            if (a[at] == b[at] && a[at + 1] == b[at + 1] && a[at + 2] == b[at + 2])
                continue;
            ++difference.pixels;
            if (x < area.left || x >= area.right || y < area.top || y >= area.bottom) {
                ++difference.outside;
                native::Rect& box = difference.outsideBox;
                box = native::Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                   std::max(box.bottom, y + 1)};
            }
        }
    return difference;
}

// A till-like frame: labels of several colours and texts, so that a stale or missing part
// shows in the pixels. Nothing in it takes the keyboard: a focused field looks otherwise
// once a dialog takes the focus, which is no fault.
class ShopFrame : public tyxFrame {
public:
    ShopFrame()
    {
        tyxTablePanel* panel = getContentPanel();
        panel->addColumn(200);
        panel->addColumn(-1);
        for (int i = 0; i < 6; ++i) {
            panel->addRow(60);
            labels[i].setText(tyxString(u"Row ") + tyxString::fromLong(i + 1));
            labels[i].setBackground(tyxColor(40 * i, 200 - 30 * i, 120));
            panel->add(&labels[i], 0, i);
        }
        panel->addRow(30);
        total.setText(u"1 x Coffee 2.50");
        panel->add(&total, 1, 6);
    }

    tyxLabel labels[6];
    tyxLabel total;
};

class ModalOverFrame : public XvfbFixture {
protected:
    void SetUp() override
    {
        if (!commandFound("import"))
            GTEST_SKIP() << "ImageMagick's import is not installed: the screen cannot be read back";
        XvfbFixture::SetUp();
    }
};

// A quantity box: a coloured label over the whole of it.
class WatchedDialog : public tyxDialog {
public:
    WatchedDialog()
    {
        tyxTablePanel* panel = getContentPanel();
        panel->addColumn(-1);
        panel->addRow(-1);
        question.setText(u"How many?");
        question.setBackground(tyxColor(250, 220, 60));
        panel->add(&question, 0, 0);
    }
    void windowActivated(WindowEvent&) override
    {
        if (onShown)
            onShown(*this);
    }
    std::function<void(WatchedDialog&)> onShown;
    tyxLabel question;
};

// Over a frame the dialog shows, and nothing else changes; once it closes the screen is the
// frame's again, pixel for pixel what a fresh paint of the whole frame shows. Twice: the
// second dialog opens over a frame the first one left.
TEST_F(ModalOverFrame, AfterAModalClosesTheScreenIsAFreshPaintOfTheFrame)
{
    ShopFrame frame;
    native::setUserData(frame.getHandle(), static_cast<tyxWindow*>(&frame));
    native::moveWindow(frame.getHandle(), native::Rect{0, 0, screenWidth, screenHeight}, false);
    native::showWindow(frame.getHandle(), native::ShowCommand::show);
    settle();
    const std::vector<unsigned char> before = screen(folder);
    ASSERT_EQ(before.size(), static_cast<std::size_t>(screenWidth) * screenHeight * 3);

    for (int round = 0; round < 2; ++round) {
        std::vector<unsigned char> over;
        native::Rect dialogArea;
        WatchedDialog dialog;
        dialog.setTitle(u"Quantity");
        dialog.setCentered(1);
        dialog.setSize(500, 400);
        dialog.onShown = [&](WatchedDialog& self) {
            settle();
            native::getWindowRect(self.getHandle(), dialogArea);
            over = screen(folder);
            self.dismiss();
        };
        ASSERT_EQ(dialog.showModal(&frame), 1);
        settle();
        const std::vector<unsigned char> after = screen(folder);
        ASSERT_EQ(over.size(), before.size()) << "round " << round;
        ASSERT_EQ(after.size(), before.size()) << "round " << round;

        ASSERT_FALSE(dialogArea.isEmpty()) << "round " << round;
        const Difference underDialog = differenceOf(before, over, dialogArea);
        EXPECT_GT(underDialog.pixels, 0) << "round " << round << ": the dialog did not show";
        EXPECT_EQ(underDialog.outside, 0) << "round " << round << ": the frame changed beside the dialog, within "
                                          << underDialog.outsideBox.left << "," << underDialog.outsideBox.top << " - "
                                          << underDialog.outsideBox.right << "," << underDialog.outsideBox.bottom
                                          << " (the dialog at " << dialogArea.left << "," << dialogArea.top << " - "
                                          << dialogArea.right << "," << dialogArea.bottom << ")";
        EXPECT_EQ(differenceOf(before, after, dialogArea).pixels, 0)
            << "round " << round << ": the frame is not whole again once the dialog closed";
    }

    frame.repaint();
    settle();
    const std::vector<unsigned char> fresh = screen(folder);
    ASSERT_EQ(fresh.size(), before.size());
    EXPECT_EQ(differenceOf(before, fresh, native::Rect{}).pixels, 0) << "a fresh paint shows another frame";
}

} // namespace
