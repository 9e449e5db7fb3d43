/*
 * Checks the values that freshly made events start with, and how the two factory functions turn a
 * raw menu command and a typed character into events.
 */
#include "framework/core/Event.h"

#include <gtest/gtest.h>

namespace {

TEST(EventTest, FreshEventsHaveNoSource)
{
    const MouseEvent mouse;
    EXPECT_EQ(mouse.getId(), 0);
    EXPECT_EQ(mouse.getSourceId(), -1);
    EXPECT_EQ(mouse.clickCount, 0);
    EXPECT_EQ(mouse.window, native::noWindow);
    EXPECT_TRUE(mouse.text.isEmpty());

    const ChangeEvent change;
    EXPECT_EQ(change.row, 0);
    EXPECT_TRUE(change.oldText.isEmpty());
    const DragDropEvent drag;
    EXPECT_TRUE(drag.dragText.isEmpty());

    ActionEvent action;
    action.setId(55000);
    // Bit 40 lies beyond a 32-bit integer, so a narrower source id would lose it.
    action.setSourceId(1LL << 40);
    EXPECT_EQ(action.getId(), 55000);
    EXPECT_EQ(action.getSourceId(), 1LL << 40);
}

TEST(EventTest, MenuCommandKeepsTheLowWordAndNoSource)
{
    // Only the low 16 bits are the command: 0x00012345 keeps 0x2345.
    const ActionEvent e = ActionEvent::menuCommand(0x0001'2345ull, native::WindowHandle{7}, true, false);
    EXPECT_EQ(e.getId(), 0x2345);
    EXPECT_EQ(e.getSourceId(), -1);
    EXPECT_EQ(e.window, native::WindowHandle{7});
    EXPECT_EQ(e.ctrlDown, 1);
    EXPECT_EQ(e.shiftDown, 0);
}

TEST(EventTest, TypedCharacterWithControl)
{
    struct Case {
        int code;
        bool ctrl;
        int keyCode;
    };
    // With Control down, the codes for letters arrive as small numbers and get 64 added: 3 + 64 =
    // 67, the letter C. "@" is already 64, a printable character, so it must not be shifted.
    const Case cases[] = {
        {3, true, 67},     // Ctrl+C
        {1, true, 65},     // Ctrl+A
        {u'c', false, u'c'},
        {u'@', true, u'@'}, // AltGr reports Control; the character stays
        {0x00E9, false, 0x00E9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " ctrl " << c.ctrl);
        const KeyEvent e = KeyEvent::typedCharacter(c.code, c.ctrl, false);
        EXPECT_EQ(e.keyCode, c.keyCode);
        EXPECT_EQ(e.keyChar, static_cast<char16_t>(c.keyCode));
        EXPECT_EQ(e.ctrlDown, c.ctrl ? 1 : 0);
    }
}

} // namespace
