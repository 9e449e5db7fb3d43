/*
 * Checks the order and routing of posted messages, input, paint and quit. Tests put messages in
 * with postMessage or postInput, take them out with getMessage or peekMessage, and read received()
 * to see what reached a window procedure. The result of getMessage tells three cases apart: 1 for
 * a message, 0 for quit and -1 when there is nothing to wait for. Input, unlike a posted message,
 * can be refused, sent to another window or altered on the way.
 */
#include "HeadlessFixture.h"

#include "framework/platform/Input.h"
#include "framework/platform/VirtualKey.h"

using namespace native;

using MessageQueueTest = HeadlessFixture;

TEST_F(MessageQueueTest, PostedMessagesComeInOrderThenQuitOnceThenNothing)
{
    WindowHandle window = makeWindow();
    ASSERT_TRUE(postMessage(window, MessageCode::user, 1));
    postQuitMessage(3);
    // Posted after the quit request yet delivered before it: quit waits until the posted messages
    // are gone.
    ASSERT_TRUE(postMessage(noWindow, MessageCode::user, 2)); // a message for the loop itself

    Message message;
    // Keep leaves the message in the queue, so the getMessage below returns the same one.
    ASSERT_TRUE(peekMessage(message, PeekMode::keep));
    EXPECT_EQ(message.param1, 1u);
    ASSERT_EQ(getMessage(message), 1);
    EXPECT_EQ(message.window, window);
    EXPECT_EQ(message.param1, 1u);
    ASSERT_EQ(getMessage(message), 1);
    EXPECT_EQ(message.window, noWindow);
    EXPECT_EQ(message.param1, 2u);
    EXPECT_EQ(getMessage(message), 0);
    EXPECT_EQ(message.exitCode, 3);
    EXPECT_FALSE(peekMessage(message, PeekMode::remove)) << "quit is taken once";
    EXPECT_EQ(getMessage(message), -1) << "headless with nothing to wait for must not hang";
    EXPECT_FALSE(postMessage(WindowHandle{999}, MessageCode::user));
}

TEST_F(MessageQueueTest, SendCallsTheProcedureNowAndDispatchSkipsDeadWindows)
{
    WindowHandle window = makeWindow();
    // Making the window may already have called the procedure; emptying the list lets the size
    // check count the send alone.
    received().clear();
    Message message;
    message.code = MessageCode::command;
    message.commandId = 42;
    sendMessage(window, message);
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].commandId, 42u);

    ASSERT_TRUE(postMessage(window, MessageCode::user));
    // The message is taken while the window lives and dispatched after it is destroyed, so
    // dispatchMessage is given a handle that no longer names a window.
    ASSERT_EQ(getMessage(message), 1);
    ASSERT_TRUE(destroyWindow(window));
    received().clear();
    EXPECT_EQ(dispatchMessage(message), 0);
    EXPECT_TRUE(received().empty());
}

TEST_F(MessageQueueTest, TranslatePutsTheCharacterOfAKeyDownFirst)
{
    WindowHandle window = makeWindow();
    Message key;
    key.code = MessageCode::keyDown;
    // 'S' - 'A' is 18, which added to the key code of A gives S. Control characters count from 1
    // at A, hence 19 below.
    key.keyCode = vk::letterA + ('S' - 'A');
    key.ctrlDown = true;
    key.character = 19; // Ctrl+S
    ASSERT_TRUE(postInput(window, key));
    // Queued before the key is translated, so the character arrives first only if translateMessage
    // puts it ahead of waiting messages.
    ASSERT_TRUE(postMessage(window, MessageCode::user));

    Message message;
    ASSERT_EQ(getMessage(message), 1);
    EXPECT_TRUE(translateMessage(message));
    ASSERT_EQ(getMessage(message), 1);
    EXPECT_EQ(message.code, MessageCode::character);
    EXPECT_EQ(message.keyCode, 19);
    EXPECT_TRUE(message.ctrlDown);
    EXPECT_TRUE(isKeyDown(vk::control));
    ASSERT_EQ(getMessage(message), 1);
    EXPECT_EQ(message.code, MessageCode::user);
    EXPECT_FALSE(translateMessage(message));
}

TEST_F(MessageQueueTest, InputReachesOnlyEnabledWindows)
{
    WindowHandle frame = makeWindow();
    WindowHandle dialog = makeWindow(frame);
    ASSERT_TRUE(enableWindow(frame, false));
    Message press;
    press.code = MessageCode::leftButtonDown;
    press.x = 3;
    press.y = 4;
    EXPECT_FALSE(postInput(frame, press));
    EXPECT_TRUE(postInput(dialog, press));
    // A program's own posted message still arrives, as on every desktop.
    EXPECT_TRUE(postMessage(frame, MessageCode::user));

    Message message;
    ASSERT_EQ(getMessage(message), 1);
    EXPECT_EQ(message.window, dialog);
    // The press was at 3, 4 in the client area; adding the window's corner at 100, 100 gives 103,
    // 104 on the screen.
    EXPECT_EQ(message.screenX, 103);
    EXPECT_EQ(message.screenY, 104);
    ASSERT_EQ(getMessage(message), 1);
    EXPECT_EQ(message.window, frame);
    EXPECT_EQ(message.code, MessageCode::user);
}

TEST_F(MessageQueueTest, CaptureTakesTheMouseAndDoubleClicksNeedTheClassStyle)
{
    // Style 0 leaves out double clicks, so the double click posted below has to arrive as a plain
    // press with a click count of 1.
    ASSERT_TRUE(registerClass({"Plain", &record, 0}));
    WindowHandle plain = createWindow("Plain", "", 0, noWindow, {0, 0, 50, 50});
    WindowHandle captor = makeWindow(); // at 100, 100

    Message click;
    click.code = MessageCode::leftButtonDoubleClick;
    click.clickCount = 2;
    ASSERT_TRUE(postInput(plain, click));
    Message message;
    ASSERT_EQ(getMessage(message), 1);
    EXPECT_EQ(message.code, MessageCode::leftButtonDown);
    EXPECT_EQ(message.clickCount, 1);

    setCapture(captor);
    Message move;
    move.code = MessageCode::mouseMove;
    move.x = 10;
    move.y = 20;
    move.leftButtonDown = true;
    ASSERT_TRUE(postInput(plain, move));
    ASSERT_EQ(getMessage(message), 1);
    EXPECT_EQ(message.window, captor);
    // Position 10, 20 in a window at 0, 0 is the same on the screen; measured from the captor at
    // 100, 100 it becomes 10 - 100 = -90 and 20 - 100 = -80.
    EXPECT_EQ(message.x, -90) << "left of the captor's client area";
    EXPECT_EQ(message.y, -80);
    EXPECT_TRUE(isKeyDown(vk::leftButton));
    releaseCapture();
    EXPECT_EQ(getCapture(), noWindow);
}

TEST_F(MessageQueueTest, PaintComesAfterPostedMessagesOnceForVisibleWindows)
{
    WindowHandle shown = makeWindow();
    WindowHandle hidden = makeWindow();
    ASSERT_TRUE(showWindow(shown, ShowCommand::showNoActivate));
    invalidateWindow(hidden);
    ASSERT_TRUE(postMessage(shown, MessageCode::user));

    Message message;
    ASSERT_EQ(getMessage(message), 1);
    EXPECT_EQ(message.code, MessageCode::user);
    ASSERT_EQ(getMessage(message), 1);
    EXPECT_EQ(message.code, MessageCode::paint);
    EXPECT_EQ(message.window, shown);
    // The hidden window was invalidated too but yields no paint, and taking the paint message is
    // enough to keep it from coming again.
    EXPECT_FALSE(peekMessage(message, PeekMode::remove));

    invalidateWindow(shown);
    received().clear();
    // The procedure is called directly, so the paint shows up in received() and none is left in
    // the queue.
    ASSERT_TRUE(updateWindow(shown));
    EXPECT_EQ(codesFor(shown), std::vector<MessageCode>{MessageCode::paint});
    EXPECT_FALSE(peekMessage(message, PeekMode::remove));
}

TEST_F(MessageQueueTest, KeysGoToTheFocusedWindow)
{
    WindowHandle frame = makeWindow();
    WindowHandle dialog = makeWindow(frame);
    setFocus(dialog);
    Message key;
    key.code = MessageCode::keyDown;
    key.keyCode = vk::f1;
    // Posted to the frame, but the focus decides where a key goes, so the dialog gets it.
    ASSERT_TRUE(postInput(frame, key));
    Message message;
    ASSERT_EQ(getMessage(message), 1);
    EXPECT_EQ(message.window, dialog);
}
