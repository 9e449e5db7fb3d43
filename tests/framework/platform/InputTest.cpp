/*
 * Checks the caret and the key state through the platform's public functions. The caret has one
 * owner window, and calls naming another window are refused; key state changes when getMessage
 * takes a message, not when it is posted.
 */
#include "HeadlessFixture.h"

#include "framework/platform/Input.h"
#include "framework/platform/VirtualKey.h"

using namespace native;

using InputTest = HeadlessFixture;

TEST_F(InputTest, TheCaretBelongsToOneWindowAndHidesOnlyWhenShown)
{
    WindowHandle first = makeWindow();
    WindowHandle second = makeWindow();
    EXPECT_FALSE(hideCaret(first)) << "no caret yet";
    ASSERT_TRUE(createCaret(first, 1, 14));
    EXPECT_FALSE(hideCaret(first)) << "created hidden";
    EXPECT_FALSE(showCaret(second));
    ASSERT_TRUE(showCaret(first));
    EXPECT_FALSE(hideCaret(second));
    EXPECT_TRUE(hideCaret(first));
    EXPECT_FALSE(hideCaret(first));
    ASSERT_TRUE(destroyWindow(first));
    EXPECT_EQ(getCaretOwner(), noWindow) << "the caret goes with its window";
    // The caret already went with its window, so nothing is left to destroy.
    EXPECT_FALSE(destroyCaret());
}

TEST_F(InputTest, KeyStateFollowsTheMessagesTakenFromTheQueue)
{
    WindowHandle window = makeWindow();
    // Both messages are for F5, but only the first has shift set, so the pair checks the key and
    // the modifier flag separately.
    Message down;
    down.code = MessageCode::keyDown;
    down.keyCode = vk::f5;
    down.shiftDown = true;
    Message up = down;
    up.code = MessageCode::keyUp;
    up.shiftDown = false;
    postInput(window, down);
    postInput(window, up);
    EXPECT_FALSE(isKeyDown(vk::shift)) << "nothing taken yet";
    Message message;
    getMessage(message);
    EXPECT_TRUE(isKeyDown(vk::shift));
    EXPECT_TRUE(isKeyDown(vk::f5));
    getMessage(message);
    EXPECT_FALSE(isKeyDown(vk::shift));
    EXPECT_FALSE(isKeyDown(vk::f5));
}
