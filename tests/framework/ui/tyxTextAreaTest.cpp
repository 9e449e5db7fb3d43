/*
 * Drives a multi-line text area with keys, typed characters, clipboard shortcuts and wheel events,
 * then compares its text and caret with expected values. The fixture places one area, and start()
 * gives it a text, the focus and a caret position before the keys of a case follow. Text is
 * compared as UTF-8 with \r\n between lines, the form getText returns whatever breaks went in.
 * Lines and columns count from 0.
 */
#include "InputFieldFixture.h"

#include "framework/core/tyxTextUtils.h"
#include "framework/ui/tyxTextArea.h"

namespace {

class TextArea : public InputFieldFixture {
protected:
    void SetUp() override
    {
        InputFieldFixture::SetUp();
        place(area, 10, 10, 300, 150);
    }
    // Focused with the caret at the given line and column.
    void start(const tyxString& text, int line = 0, int column = 0)
    {
        area.setText(text);
        focusAfresh(area);
        for (int i = 0; i < line; ++i)
            press(native::vk::down);
        for (int i = 0; i < column; ++i)
            press(native::vk::right);
    }
    std::string text() const { return area.getText().toUtf8(); }

    tyxTextArea area;
};

TEST_F(TextArea, TextComesBackAsWritten)
{
    struct Case {
        const char* name;
        const char16_t* given;
        const char* back;
        int lines;
    };
    // \r\n counts as one break, a lone \r or \n as one each. "a\r\n\nb\r\rc" therefore has four
    // breaks and five lines: a, blank, b, blank, c. An empty text still has one line.
    const std::vector<Case> cases = {
        {"empty", u"", "", 1},
        {"two lines", u"ab\r\ncd", "ab\r\ncd", 2},
        {"a blank line is kept", u"ab\r\n\r\ncd", "ab\r\n\r\ncd", 3},
        {"a trailing break is kept", u"ab\r\n", "ab\r\n", 2},
        {"lone line feeds", u"ab\ncd\nef", "ab\r\ncd\r\nef", 3},
        {"lone carriage returns", u"ab\rcd\ref", "ab\r\ncd\r\nef", 3},
        {"mixed breaks", u"a\r\n\nb\r\rc", "a\r\n\r\nb\r\n\r\nc", 5},
        {"a tab is four blanks", u"a\tb", "a    b", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area.setText(c.given);
        EXPECT_EQ(text(), c.back);
        EXPECT_EQ(area.getLineCount(), c.lines);
    }
}

TEST_F(TextArea, KeysEditTheLines)
{
    using namespace native::vk;
    struct Case {
        const char* name;
        const char16_t* initial;
        int line;
        int column;
        std::vector<int> keys; // virtual keys, or characters as negatives
        const char* result;
        int caretLine;
        int caretColumn;
    };
    // Joining lines leaves the caret at the seam: backspace at the start of "cd" gives "abcd" with
    // the caret at column 2. Enter over a selection uses up the key: with "b" selected in "abcd"
    // the result is "acd", and no line is added.
    const std::vector<Case> cases = {
        {"delete a selection inside a line", u"abcd", 0, 1, {right + 1000, right + 1000, deleteKey}, "ad", 0, 1},
        {"backspace at the very start", u"ab\r\ncd", 0, 0, {back}, "ab\r\ncd", 0, 0},
        {"delete at the very end", u"ab\r\ncd", 1, 2, {deleteKey}, "ab\r\ncd", 1, 2},
        {"backspace joins lines", u"ab\r\ncd", 1, 0, {back}, "abcd", 0, 2},
        {"delete joins lines", u"ab\r\ncd", 0, 2, {deleteKey}, "abcd", 0, 2},
        {"enter splits", u"abcd", 0, 2, {returnKey}, "ab\r\ncd", 1, 0},
        {"enter with a selection only deletes it", u"abcd", 0, 1, {right + 1000, returnKey}, "acd", 0, 1},
        {"left at column 0 goes to the previous line's end", u"abc\r\nde", 1, 0, {left}, "abc\r\nde", 0, 3},
        {"shift+left at column 0 too", u"abc\r\nde", 1, 0, {left + 1000}, "abc\r\nde", 0, 3},
        {"typing", u"ac", 0, 1, {-'b'}, "abc", 0, 2},
        {"typing on a blank line", u"a\r\n\r\nb", 1, 0, {-'x'}, "a\r\nx\r\nb", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.initial, c.line, c.column);
        for (int k : c.keys) {
            // One int carries three kinds of input: below 0 a character to type, above 1000 a key
            // pressed with Shift, otherwise a plain key. This holds only while the key codes
            // themselves stay at or below 1000.
            if (k < 0)
                type(std::string(1, static_cast<char>(-k)));
            else if (k > 1000)
                press(k - 1000, true);
            else
                press(k);
        }
        EXPECT_EQ(text(), c.result);
        EXPECT_EQ(area.getCaret().line, c.caretLine);
        EXPECT_EQ(area.getCaret().column, c.caretColumn);
    }
}

TEST_F(TextArea, CopyAndPaste)
{
    start(u"abcd", 0, 1);
    press(native::vk::right, true);
    press(native::vk::right, true);
    typeCtrl('c');
    tyxString clipboard;
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "bc"); // no line break

    start(u"one\r\ntwo\r\nthree", 0, 1);
    // Shift+down keeps column 1, so the selection runs from behind "o" in the first line to behind
    // "t" in the third and takes both breaks along.
    press(native::vk::down, true);
    press(native::vk::down, true);
    typeCtrl('c');
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "ne\r\ntwo\r\nt");

    setClipboardText(u"X\nY\r\n\r\nZ");
    start(u"ab", 0, 1);
    typeCtrl('v');
    EXPECT_EQ(text(), "aX\r\nY\r\n\r\nZb");
}

TEST_F(TextArea, TheMaximumLengthHoldsForTypingPastingAndBreaks)
{
    area.setMaxLength(5);
    start(u"abc", 0, 3);
    type("defg");
    EXPECT_EQ(text(), "abcde");
    press(native::vk::returnKey);
    EXPECT_EQ(text(), "abcde");

    start(u"ab", 0, 2);
    setClipboardText(u"1234567");
    typeCtrl('v');
    EXPECT_EQ(text(), "ab123");
    start(u"ab", 0, 2);
    // A break counts as two characters. "ab12" leaves room for one, so the break is dropped, and
    // the 3 behind it is not pulled forward into the free place.
    setClipboardText(u"12\r\n3");
    typeCtrl('v'); // the break would be cut in half: it is left out
    EXPECT_EQ(text(), "ab12");
}

TEST_F(TextArea, TheWheelSendsOneMoreDownThanItsNotches)
{
    tyxString many;
    for (int i = 0; i < 30; ++i)
        many.append(u"line\r\n");
    // Thirty lines leave the caret room to move, so the end of the text cannot cut the wheel steps
    // short.
    start(many);
    MouseEvent wheel;
    wheel.wheelDelta = -240; // two notches toward the user
    area.mouseWheel(wheel);
    // Two notches down move 2 + 1 = 3 lines; the single notch up below moves exactly one, from 3
    // to 2.
    EXPECT_EQ(area.getCaret().line, 3);
    wheel.wheelDelta = 120;
    area.mouseWheel(wheel);
    EXPECT_EQ(area.getCaret().line, 2);
}

TEST_F(TextArea, RequiredBlanksFailValidation)
{
    area.setRequired(1);
    // A text of blanks alone counts as missing, just like an empty one.
    area.setText(u"   ");
    EXPECT_EQ(area.validate(), 0);
    area.setText(u"x");
    EXPECT_EQ(area.validate(), 1);
}

} // namespace
