/*
 * Runs the window functions on the headless platform and checks the messages, handles and surfaces
 * they leave behind. The fixture's window procedure records what it receives, so a test clears
 * that record after its setup and then looks only at the messages of the call under test. Sent
 * messages appear in the record at once, while posted ones wait in the queue until peekMessage
 * takes them. Ownership between windows decides the order of destruction and which window gets the
 * display's events.
 */
#include "HeadlessFixture.h"

#include "framework/platform/Desktop.h"
#include "framework/platform/Surface.h"
#include "framework/platform/detail/WindowSystem.h"

using namespace native;

using WindowTest = HeadlessFixture;

TEST_F(WindowTest, ClassesRegisterOnceAndUnknownClassesFail)
{
    EXPECT_TRUE(isClassRegistered("Recorder"));
    // The name is already taken by the fixture's class, so a second registration is refused and
    // not treated as a replacement.
    EXPECT_FALSE(registerClass({"Recorder", &record, 0}));
    EXPECT_FALSE(registerClass({"NoProcedure", nullptr, 0}));
    EXPECT_EQ(createWindow("Missing", "x", 0, noWindow, {0, 0, 10, 10}), noWindow);
    EXPECT_NE(getLastErrorText().find("Missing"), std::string::npos);
}

TEST_F(WindowTest, CreateSendsCreateBeforeReturningAndKeepsItsState)
{
    WindowHandle window = makeWindow();
    ASSERT_NE(window, noWindow);
    ASSERT_FALSE(received().empty());
    // The message already carries the handle that createWindow returns later, so a procedure can
    // use its window while handling create.
    EXPECT_EQ(received().front().code, MessageCode::create);
    EXPECT_EQ(received().front().window, window);
    EXPECT_FALSE(isWindowVisible(window));
    EXPECT_EQ(getWindowText(window), "Test");

    int object = 7;
    EXPECT_EQ(getUserData(window), nullptr);
    EXPECT_TRUE(setUserData(window, &object));
    EXPECT_EQ(getUserData(window), &object);

    Rect client;
    ASSERT_TRUE(getClientRect(window, client));
    EXPECT_EQ(client, (Rect{0, 0, 300, 200}));
    Point point{5, 6};
    ASSERT_TRUE(clientToScreen(window, point));
    // The client area begins at (100, 100) on the screen, so (5, 6) becomes (105, 106).
    // screenToClient subtracts the same offset.
    EXPECT_EQ(point, (Point{105, 106}));
    ASSERT_TRUE(screenToClient(window, point));
    EXPECT_EQ(point, (Point{5, 6}));

    Surface* surface = getWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->width(), 300);
    EXPECT_EQ(surface->height(), 200);
}

TEST_F(WindowTest, MoveResizesTheSurfaceAndSendsSizeOnlyWhenTheSizeChanges)
{
    WindowHandle window = makeWindow();
    received().clear();
    // 310 - 10 and 210 - 10 give 300 by 200 again. A move alone sends nothing to the window.
    ASSERT_TRUE(moveWindow(window, {10, 10, 310, 210}, false)); // same size, new place
    EXPECT_TRUE(codesFor(window).empty());
    ASSERT_TRUE(moveWindow(window, {0, 0, 640, 480}, false));
    ASSERT_EQ(codesFor(window), std::vector<MessageCode>{MessageCode::size});
    EXPECT_EQ(received().back().width, 640);
    EXPECT_EQ(received().back().height, 480);
    // The surface is asked for again after the move, and it already has the new width when
    // moveWindow returns.
    EXPECT_EQ(getWindowSurface(window)->width(), 640);
}

TEST_F(WindowTest, DestroyTakesOwnedWindowsFirstAndLeavesStaleHandlesInvalid)
{
    WindowHandle owner = makeWindow();
    WindowHandle dialog = makeWindow(owner);
    // The windows form a chain: the popup is owned by the dialog and the dialog by the owner, so
    // destroying the owner has to reach two levels down.
    WindowHandle popup = makeWindow(dialog);
    EXPECT_EQ(listWindows(), (std::vector<WindowHandle>{owner, dialog, popup}));
    // This message is left in the queue on purpose, to see that it disappears together with its
    // window.
    ASSERT_TRUE(postMessage(dialog, MessageCode::user));
    received().clear();

    ASSERT_TRUE(destroyWindow(owner));
    std::vector<WindowHandle> order;
    for (const Message& message : received())
        if (message.code == MessageCode::destroy)
            order.push_back(message.window);
    // The innermost window goes first, so a window's owner still exists while its own destroy
    // message is handled.
    EXPECT_EQ(order, (std::vector<WindowHandle>{popup, dialog, owner}));
    for (WindowHandle window : {owner, dialog, popup}) {
        // Old handles may still be passed in: the queries answer false or null for them.
        EXPECT_FALSE(isWindow(window));
        EXPECT_EQ(getUserData(window), nullptr);
        EXPECT_EQ(getWindowSurface(window), nullptr);
    }
    EXPECT_TRUE(listWindows().empty());
    Message message;
    EXPECT_FALSE(peekMessage(message, PeekMode::remove)) << "messages of a destroyed window are dropped";
    // Handles are not reused.
    EXPECT_NE(makeWindow(), popup);
}

TEST_F(WindowTest, FocusMovesWithKillAndSetAndShowActivates)
{
    WindowHandle first = makeWindow();
    WindowHandle second = makeWindow();
    received().clear();
    ASSERT_TRUE(showWindow(first, ShowCommand::show));
    EXPECT_EQ(getFocus(), first);
    EXPECT_EQ(getActiveWindow(), first);
    received().clear();
    // The result is the window that had the focus before. The second window was never shown, which
    // does not keep it from taking the focus.
    EXPECT_EQ(setFocus(second), first);
    // Exactly two messages are expected, and the loser is told before the winner.
    ASSERT_EQ(received().size(), 2u);
    EXPECT_EQ(received()[0].window, first);
    EXPECT_EQ(received()[0].code, MessageCode::killFocus);
    EXPECT_EQ(received()[1].window, second);
    EXPECT_EQ(received()[1].code, MessageCode::setFocus);
}

TEST_F(WindowTest, MaximisedWindowsCoverTheScreen)
{
    setHeadlessScreenSize(1024, 768);
    WindowHandle window = makeWindow();
    ASSERT_TRUE(showWindow(window, ShowCommand::showMaximized));
    Rect bounds;
    ASSERT_TRUE(getWindowRect(window, bounds));
    // The window takes the whole screen size set above, in place of the 300 by 200 it was created
    // with.
    EXPECT_EQ(bounds, (Rect{0, 0, 1024, 768}));
    EXPECT_TRUE(isWindowMaximized(window));
}

TEST_F(WindowTest, WritesItsSurfaceAsPng)
{
    WindowHandle window = makeWindow();
    getWindowSurface(window)->fillRect({0, 0, 300, 200}, Color{10, 200, 30});
    std::string path = (folder / "window.png").string();
    ASSERT_TRUE(writeWindowPng(window, path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    // The folder is missing and is not created; the failure comes back as false.
    EXPECT_FALSE(writeWindowPng(window, (folder / "missing" / "window.png").string()));
}

TEST_F(WindowTest, DisplayEventsForAWindowBehindAModalOneGoToTheModalOne)
{
    WindowHandle frame = makeWindow();
    WindowHandle dialog = makeWindow(frame);
    WindowHandle inner = makeWindow(dialog);
    // Shown without activation, so the focus found later can come only from the display event.
    for (WindowHandle window : {frame, dialog, inner})
        showWindow(window, ShowCommand::showNoActivate);
    // Disabling both owners leaves the inner window as the only one that accepts input, as when
    // two modal windows are open on top of each other.
    enableWindow(frame, false);
    enableWindow(dialog, false);

    // As the display reports a click on the frame's title and its close box.
    auto& display = detail::WindowSystem::instance();
    // The event names the frame, but the frame and the dialog are both disabled, so activation
    // passes down the chain to the inner window.
    display.windowActivated(frame, true);
    EXPECT_EQ(getFocus(), inner);
    EXPECT_EQ(getActiveWindow(), inner);
    display.closeRequested(frame);
    display.closeRequested(inner);
    Message message;
    std::vector<WindowHandle> closes;
    while (peekMessage(message, PeekMode::remove))
        if (message.code == MessageCode::close)
            closes.push_back(message.window);
    // Two requests were made and a single close message arrives, for the inner window. The
    // disabled frame must not get one.
    EXPECT_EQ(closes, std::vector<WindowHandle>{inner});
}

namespace {
int destroyedDuringShutdown = 0;
std::int64_t postsQuitWhenDestroyed(const Message& message)
{
    if (message.code == MessageCode::destroy) {
        ++destroyedDuringShutdown;
        postQuitMessage(0); // a frame does this; the platform must still be there
        // While a window handling destroy still counts as a window, the window list must not be
        // empty already.
        EXPECT_FALSE(isWindow(message.window) && listWindows().empty());
    }
    return defaultWindowProcedure(message);
}
} // namespace

TEST_F(WindowTest, ShutdownDestroysEveryWindowThroughItsProcedure)
{
    ASSERT_TRUE(registerClass({"Frame", &postsQuitWhenDestroyed, 0}));
    // The counter keeps its value between tests in one process, so it starts from zero here.
    destroyedDuringShutdown = 0;
    WindowHandle frame = createWindow("Frame", "", 0, noWindow, {0, 0, 10, 10});
    // Owned by the first frame, so shutdown meets a window that goes with its owner as well as one
    // without an owner. Both must get exactly one destroy message.
    createWindow("Frame", "", 0, frame, {0, 0, 10, 10});
    shutdown();
    EXPECT_EQ(destroyedDuringShutdown, 2);
    EXPECT_TRUE(listWindows().empty()) << "a later call starts a fresh headless platform";
}
