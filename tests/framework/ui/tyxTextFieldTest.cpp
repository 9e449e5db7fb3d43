/*
 * Checks a single-line text field: editing, selection, clipboard, change and action events,
 * scrolling, mouse handling, suggestions and painting. Most tests call start(), which sets the
 * text, gives the field the focus and empties the event log, then send keys through the frame or
 * call the mouse methods directly. Results are read from the field's getters, from the recorded
 * events or from pixels painted on the test surface. Popup menus and suggestion lists are modal,
 * so their answers are queued before the input that opens them. Positions count UTF-16 units, and
 * a selection's end lies one behind its last character.
 */
#include "InputFieldFixture.h"

#include "framework/core/tyxTextUtils.h"
#include "framework/ui/KeyboardOpener.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxTextField.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// One field in a frame's content panel; keys and characters go through the frame's
// window procedure, so they are routed as the running program routes them.
class TextField : public InputFieldFixture {
protected:
    void SetUp() override
    {
        InputFieldFixture::SetUp();
        place(field, 10, 10, 200, 24); // no layout runs here: the bounds stay as set
        field.setDataChangeHandler(&changes);
        field.setActionHandler(&actions);
        place(neighbour, 10, 50, 200, 24);
    }

    // Focused, caret at the end, nothing selected, no events recorded yet.
    void start(const tyxString& text)
    {
        field.setText(text);
        // Table-driven tests call start() again while the field still has the focus. The id is
        // cleared first, so that setFocusTo starts from no focused component.
        theApplication().setFocusedComponentId(-1);
        frame->setFocusTo(&field); // selects all

        // End drops the selection made by the focus change; otherwise the first typed character
        // would replace the whole text.
        press(native::vk::end);
        changes.events.clear();
    }
    MouseEvent mouseAt(int x, int shift = 0)
    {
        MouseEvent event;
        event.x = x;
        // Halfway down the field, so that only x decides what is hit.
        event.y = field.getY() + field.getHeight() / 2;
        event.shiftDown = shift;
        return event;
    }
    // Width of the first count characters in the field's font.
    int widthOf(const tyxString& text, int count)
    {
        // This has to be the font the field paints with, because tests turn these widths into
        // click positions. A count beyond the text's length is allowed: the zero amount test
        // passes 20 for short texts to get their full width.
        drawable.setFont(u"Courier New", defaultFontSize(), 0, 0, 0);
        return count <= 0 ? 0 : drawable.getTextWidth(text.left(count));
    }
    std::string text() const { return field.getText().toUtf8(); }

    tyxTextField field;
    tyxTextField neighbour;
    ChangeLog changes;
    ActionRecorder actions;
};

// A key press, or characters typed (with Ctrl: each one as its control code).
struct Step {
    // Neither constructor is explicit, so the tables can write {home} or {"abc"}. The second value
    // differs in meaning: after a key, true is Shift and the third value is Ctrl.
    Step(int virtualKey, bool withShift = false, bool withCtrl = false)
        : key(virtualKey), shift(withShift), ctrl(withCtrl)
    {
    }
    // Here the second value is Ctrl, so {"a", true} is Ctrl+A while {left, true} is Shift+Left.
    // The key stays 0, which marks the step as characters.
    Step(const char* typed, bool withCtrl = false) : chars(typed), ctrl(withCtrl) {}
    int key = 0;
    std::string chars;
    bool shift = false;
    bool ctrl = false;
};

struct EditCase {
    const char* name;
    const char16_t* initial;
    // -1 sets no limit.
    int maxLength;
    std::vector<Step> steps;
    const char* text;
    int caret;
    int selectionStart; // -1: no selection
    int selectionEnd;
    int events;
};

TEST_F(TextField, KeysEditMoveAndSelect)
{
    using namespace native::vk;
    // The caret is the moving end of a selection and the other end stays put: Shift+End from 1 in
    // "hello" selects 1 to 5 with the caret at 5. Ctrl+Left from the end of "hello big world" goes
    // to 10, the start of "world", then to 6. In the last case Shift+Left and Shift+Right leave an
    // empty selection at 3; backspace removes "c", and the next Shift+Left must start from 2, not
    // from the old end at 3.
    const std::vector<EditCase> cases = {
        {"typing", u"", -1, {{"abc"}}, "abc", 3, -1, 0, 3},
        {"typing mid-text", u"hello", -1, {{home}, {right}, {right}, {"X"}}, "heXllo", 3, -1, 0, 1},
        {"backspace", u"hello", -1, {{back}}, "hell", 4, -1, 0, 1},
        {"backspace at 0", u"hello", -1, {{home}, {back}}, "hello", 0, -1, 0, 0},
        {"delete at the end", u"hello", -1, {{deleteKey}}, "hello", 5, -1, 0, 0},
        {"delete at 0", u"hello", -1, {{home}, {deleteKey}}, "ello", 0, -1, 0, 1},
        {"shift selects", u"hello", -1, {{home}, {right, true}, {right, true}}, "hello", 2, 0, 2, 0},
        {"typing replaces the selection", u"hello", -1, {{home}, {right, true}, {right, true}, {"J"}},
         "Jllo", 1, -1, 0, 1},
        {"shift+home then backspace", u"hello world", -1, {{home, true}, {back}}, "", 0, -1, 0, 1},
        {"shift+end from the middle", u"hello", -1, {{home}, {right}, {end, true}}, "hello", 5, 1, 5, 0},
        {"selection deleted by delete", u"abcdef", -1, {{left, true}, {left, true}, {deleteKey}}, "abcd", 4,
         -1, 0, 1},
        {"left without shift ends the selection", u"abc", -1, {{left, true}, {left, true}, {left}}, "abc", 0,
         -1, 0, 0},
        {"left at 0 ends a selection only", u"abc", -1, {{home, true}, {left}}, "abc", 0, -1, 0, 0},
        {"ctrl+left by words", u"hello big world", -1, {{left, false, true}}, "hello big world", 10, -1, 0, 0},
        {"ctrl+left twice", u"hello big world", -1, {{left, false, true}, {left, false, true}},
         "hello big world", 6, -1, 0, 0},
        {"ctrl+left over blanks", u"ab   cd", -1, {{left}, {left}, {left, false, true}}, "ab   cd", 0, -1, 0, 0},
        {"ctrl+right by words", u"hello big world", -1, {{home}, {right, false, true}}, "hello big world", 6, -1,
         0, 0},
        {"ctrl+right to the end", u"hello world", -1, {{home}, {right, false, true}, {right, false, true}},
         "hello world", 11, -1, 0, 0},
        {"up and down are ignored", u"abc", -1, {{home}, {down}, {up}, {next}}, "abc", 0, -1, 0, 0},
        {"ctrl+a selects all and reports", u"abc", -1, {{"a", true}}, "abc", 3, 0, 3, 1},
        {"ctrl+a on an empty field", u"", -1, {{"a", true}}, "", 0, -1, 0, 0},
        {"another ctrl letter is not typed", u"abc", -1, {{"s", true}}, "abc", 3, -1, 0, 0},
        {"full field drops typing", u"abc", 3, {{"d"}}, "abc", 3, -1, 0, 0},
        {"full field takes a replacement", u"abc", 3, {{left, true}, {"d"}}, "abd", 3, -1, 0, 1},
        {"limit stops mid-word", u"", 4, {{"abcdef"}}, "abcd", 4, -1, 0, 4},
        {"an empty selection ends with a backspace", u"abc", -1, {{left, true}, {right, true}, {back}, {left, true}},
         "ab", 1, 1, 2, 1},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one field, so the limit is set each time; a leftover limit would refuse
        // typing in the next case.
        field.setMaxLength(c.maxLength);
        start(c.initial);
        for (const Step& step : c.steps) {
            if (step.key != 0) {
                press(step.key, step.shift, step.ctrl);
                continue;
            }
            // Ctrl with a letter arrives as a control code: 'a' becomes 1 and 's' becomes 19. The
            // formula fits lowercase letters only.
            for (char ch : step.chars)
                send(character(step.ctrl ? ch - 'a' + 1 : ch, step.ctrl));
        }
        EXPECT_EQ(text(), c.text);
        EXPECT_EQ(field.getCaretPosition(), c.caret);
        // isSelecting() alone is not enough, since a selection may be active yet empty, for
        // instance after Shift+Left and Shift+Right.
        const bool selected = field.isSelecting() && field.getSelectionStart() < field.getSelectionEnd();
        EXPECT_EQ(selected, c.selectionStart >= 0);
        if (c.selectionStart >= 0) {
            EXPECT_EQ(field.getSelectionStart(), c.selectionStart);
            EXPECT_EQ(field.getSelectionEnd(), c.selectionEnd);
        }
        // Typing raises one event per accepted character: "abcdef" under a limit of 4 gives 4, not
        // 6. Keys that change nothing raise none, but Ctrl+A on a non-empty text counts as one.
        EXPECT_EQ(static_cast<int>(changes.events.size()), c.events);
    }
}

TEST_F(TextField, ASelectionAfterSetTextStaysWithinTheNewText)
{
    start(u"hello");
    // This selects 4 to 5 of "hello". Neither position exists in "ab", so after setText the next
    // Shift+Left has to begin a new selection at the end of the new text, giving 1 to 2.
    press(native::vk::left, true);
    field.setText(u"ab");
    press(native::vk::left, true);
    ASSERT_TRUE(field.isSelecting());
    EXPECT_EQ(field.getCaretPosition(), 1);
    EXPECT_EQ(field.getSelectionStart(), 1);
    EXPECT_EQ(field.getSelectionEnd(), 2);
}

TEST_F(TextField, EachEditRaisesAChangeAndEnterAnAction)
{
    start(u"ab");
    type("c");
    press(native::vk::back);
    ASSERT_EQ(changes.events.size(), 2u);
    const std::vector<std::string> seen = {changes.events[0].newText.toUtf8(), changes.events[1].newText.toUtf8()};
    EXPECT_EQ(seen, (std::vector<std::string>{"abc", "ab"}));
    for (const ChangeEvent& event : changes.events) {
        EXPECT_EQ(event.id, field.getId());
        EXPECT_EQ(event.sourceId, field.getId());
        // A listener gets only the new text from a typed edit; the old one is left empty.
        EXPECT_TRUE(event.oldText.isEmpty());
    }

    press(native::vk::returnKey);
    ASSERT_EQ(actions.count, 1);
    EXPECT_EQ(actions.last.id, field.getId());
    EXPECT_EQ(actions.last.sourceId, field.getId());
    EXPECT_EQ(actions.last.text.toUtf8(), "ab");
    EXPECT_EQ(changes.events.size(), 2u); // Enter is no edit

    // Focus loss commits the text; setText commits and raises nothing.
    EXPECT_EQ(field.getCommittedText().toUtf8(), "ab");
    type("x");
    frame->setFocusTo(&neighbour);
    EXPECT_EQ(field.getCommittedText().toUtf8(), "abx");
    // Counted after the focus has moved, so that the comparison below concerns setText alone.
    const std::size_t before = changes.events.size();
    field.setText(u"set");
    EXPECT_EQ(field.getCommittedText().toUtf8(), "set");
    EXPECT_EQ(changes.events.size(), before);
}

TEST_F(TextField, SetTextIgnoresTheMaximumLength)
{
    field.setMaxLength(3);
    start(u"abcdef");
    EXPECT_EQ(text(), "abcdef");
    // The text is already longer than the limit. Typing is refused, but the surplus characters are
    // not cut off.
    type("g");
    EXPECT_EQ(text(), "abcdef");
    EXPECT_TRUE(changes.events.empty());
}

TEST_F(TextField, ADisabledFieldIgnoresInput)
{
    start(u"abc");
    field.setEnabled(0);
    // The clipboard is filled so that a paste getting through would show up in the text.
    setClipboardText(u"pasted");
    type("xyz");
    for (int k : {native::vk::back, native::vk::deleteKey, native::vk::home, native::vk::returnKey})
        press(k);
    press(native::vk::insert, true);
    send(character(22, true)); // Ctrl+V
    KeyEvent direct = KeyEvent::typedCharacter(u'q', false, false);
    field.keyTyped(direct); // even when called past the window
    // The press lands at the left edge, where an enabled field would move the caret to 0; it has
    // to stay at 3.
    MouseEvent click = mouseAt(field.getTextRect().x);
    field.mousePressed(click);
    EXPECT_EQ(text(), "abc");
    EXPECT_EQ(field.getCaretPosition(), 3);
    EXPECT_TRUE(changes.events.empty());
    EXPECT_EQ(actions.count, 0);
}

TEST_F(TextField, CopyCutAndPasteKeepNonAsciiText)
{
    start(u"Grüße 日本");
    send(character(1, true)); // Ctrl+A
    send(character(3, true)); // Ctrl+C
    tyxString clipboard;
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "Grüße 日本");

    send(character(24, true)); // Ctrl+X
    EXPECT_EQ(text(), "");
    setClipboardText(u"€uro");
    send(character(22, true)); // Ctrl+V
    EXPECT_EQ(text(), "€uro");
    // Four UTF-16 units, although the same text takes six bytes in UTF-8.
    EXPECT_EQ(field.getCaretPosition(), 4);
    press(native::vk::home);
    press(native::vk::insert, true); // Shift+Insert pastes too
    EXPECT_EQ(text(), "€uro€uro");
    EXPECT_EQ(field.getCaretPosition(), 4);

    // The selection is just the last character, so the clipboard must change from "€uro" to "o"
    // for the check to pass.
    press(native::vk::end);
    press(native::vk::left, true);
    press(native::vk::insert, false, true); // Ctrl+Insert copies
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "o");
    EXPECT_EQ(changes.events.size(), 4u); // Ctrl+A reports too, then cut, paste, paste
}

// A character beyond U+FFFF is two UTF-16 units: keys and limits never split it.
TEST_F(TextField, KeysNeverSplitACharacterBeyondU16)
{
    const tyxString emoji(u"\U0001F600");
    start(u"");
    setClipboardText(u"a\U0001F600b");
    send(character(22, true)); // Ctrl+V
    // The pasted text has four units: a, the two of the pair, and b. The caret goes from 4 to 3,
    // then over the pair to 1.
    press(native::vk::left);
    press(native::vk::left);
    EXPECT_EQ(field.getCaretPosition(), 1) << "one step over the pair";
    press(native::vk::right);
    EXPECT_EQ(field.getCaretPosition(), 3);
    // From 3, backspace has to take both units; removing one would leave half a pair in the text.
    // Delete from the front of the pair is tested the same way below.
    press(native::vk::back);
    EXPECT_EQ(text(), "ab");
    setClipboardText(emoji);
    send(character(22, true));
    press(native::vk::left);
    press(native::vk::deleteKey);
    EXPECT_EQ(text(), "ab");
    press(native::vk::left, true);
    EXPECT_EQ(field.getSelectionStart(), 0);

    field.setMaxLength(3);
    start(u"ab");
    // "ab" leaves room for one unit and the pair needs two, so nothing is pasted. The clipboard
    // still holds the emoji from above.
    send(character(22, true));
    EXPECT_EQ(text(), "ab") << "the pair does not fit whole";
    field.setText(u"x\U0001F600");
    field.setMaxLength(-1);
    press(native::vk::end);
    // Shift+Left takes the whole pair into the selection, and the typed character then replaces
    // both units at once.
    press(native::vk::left, true);
    send(character('y'));
    EXPECT_EQ(text(), "xy");
}

TEST_F(TextField, PastingCleansAndLimitsTheText)
{
    struct Case {
        const char* name;
        const char16_t* initial;
        int maxLength;
        const char16_t* clipboard;
        const char* text;
        int caret;
    };
    // Line feeds are kept even in this one-line field. The limit applies to the final length:
    // "abc" with a limit of 5 takes "de" out of "defgh".
    const std::vector<Case> cases = {
        {"a tab becomes four blanks", u"", -1, u"a\tb", "a    b", 6},
        {"carriage returns vanish, line feeds stay", u"", -1, u"a\r\nb\r", "a\nb", 3},
        {"cut to the maximum length", u"abc", 5, u"defgh", "abcde", 5},
        {"a full field stays full", u"abc", 3, u"d", "abc", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.setMaxLength(c.maxLength);
        start(c.initial);
        ASSERT_TRUE(setClipboardText(c.clipboard));
        send(character(22, true));
        EXPECT_EQ(text(), c.text);
        EXPECT_EQ(field.getCaretPosition(), c.caret);
        // A paste reports one event however many characters it brings, and also when the full
        // field takes none of them; typing into a full field reports nothing.
        EXPECT_EQ(changes.events.size(), 1u);
    }
}

TEST_F(TextField, TheContextMenuCopiesAndPastes)
{
    start(u"abc");
    press(native::vk::left, true);
    // The click is at the left edge, away from the selected "c". Copy still finds the selection,
    // so a right click must leave it alone.
    MouseEvent right = mouseAt(field.getTextRect().x);
    // Answer 1 picks Copy and answer 2 Paste. It has to be queued before the click, because the
    // menu asks for it while rightMousePressed is still running.
    native::pushModalAnswer({1, {}});
    field.rightMousePressed(right);
    tyxString clipboard;
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "c");

    press(native::vk::home);
    native::pushModalAnswer({2, {}});
    field.rightMousePressed(right);
    EXPECT_EQ(text(), "cabc");
}

TEST_F(TextField, APasswordShowsStarsAndStaysOffTheClipboard)
{
    const tyxRect box(0, 0, 200, 24);
    // Paints a field and returns the pixels of its inner area, so two fields can be compared by
    // what they show.
    auto inkOf = [&](tyxTextField& target) {
        // The surface is shared. Clearing it keeps the previous field's pixels out of the
        // comparison.
        screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
        target.paint(&drawable, box);
        std::vector<native::Color> pixels;
        for (int y = 3; y < 21; ++y)
            for (int x = 3; x < 150; ++x)
                pixels.push_back(at(x, y));
        return pixels;
    };
    for (int enabled : {1, 0}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        tyxTextField secret;
        secret.setPasswordMode();
        // Four characters, to match the four stars of the field it is compared with.
        secret.setText(u"pw|W");
        secret.setEnabled(enabled);
        tyxTextField stars;
        stars.setText(u"****");
        stars.setEnabled(enabled);
        EXPECT_EQ(inkOf(secret), inkOf(stars));
        // Off again, the text itself is painted, and on once more the stars.
        tyxTextField plain;
        plain.setText(u"pw|W");
        plain.setEnabled(enabled);
        secret.setPasswordMode(false);
        EXPECT_EQ(secret.isPasswordMode(), 0);
        EXPECT_EQ(inkOf(secret), inkOf(plain));
        // Shows that the pixel comparison can tell text from stars; if nothing were painted, the
        // equal results would prove nothing.
        EXPECT_NE(inkOf(secret), inkOf(stars));
        secret.setPasswordMode(true);
        EXPECT_EQ(inkOf(secret), inkOf(stars));
    }

    // A marker: if Ctrl+C, Ctrl+Insert or Ctrl+X wrote anything, "before" would be gone.
    setClipboardText(u"before");
    field.setPasswordMode();
    start(u"secret");
    send(character(1, true));
    send(character(3, true));
    press(native::vk::insert, false, true);
    send(character(24, true)); // no cut either: it would only lose the password
    tyxString clipboard;
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "before");
    EXPECT_EQ(text(), "secret");

    // Revealed, it copies like any text.
    field.setPasswordMode(false);
    send(character(1, true));
    send(character(3, true));
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "secret");
}

TEST_F(TextField, ARequiredEmptyFieldIsMarkedAfterValidation)
{
    const tyxRect box(0, 0, 200, 24);
    const native::Color paleYellow{255, 255, 192};
    // Reads one pixel in the middle of the 200 by 24 box, well to the right of the short texts
    // used here, so it shows the background. Each call paints again, because the mark is visible
    // only once the field has been repainted.
    auto inside = [&](tyxTextField& target) {
        target.paint(&drawable, box);
        return at(100, 12);
    };
    struct Case {
        const char* name;
        int required;
        const char16_t* text;
        int valid;
        bool marked;
    };
    const std::vector<Case> cases = {
        {"required, empty", 1, u"", 0, true},
        {"required, blanks only", 1, u"   ", 0, true},
        {"required, filled", 1, u"x", 1, false},
        {"optional, empty", 0, u"", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxTextField target;
        target.setRequired(c.required);
        target.setText(c.text);
        EXPECT_FALSE(inside(target) == paleYellow); // not before validating
        EXPECT_EQ(target.validate(), c.valid);
        EXPECT_EQ(inside(target) == paleYellow, c.marked);
        // Setting the very same text is enough to remove the mark, even when that text would fail
        // validation again.
        target.setText(c.text); // setText clears the mark
        EXPECT_FALSE(inside(target) == paleYellow);
    }
}

TEST_F(TextField, ScrollingKeepsTheCaretVisible)
{
    field.setSize(80, 24); // a few characters wide
    start(u"");
    type("abcdefghijklmnopqrstuvwxyz");
    // The last visible index is inclusive, so a caret right behind that character, at last + 1,
    // still counts as visible.
    auto caretVisible = [&] {
        return field.getFirstVisible() <= field.getCaretPosition() &&
               field.getCaretPosition() <= field.getLastVisible() + 1;
    };
    EXPECT_GT(field.getFirstVisible(), 0);
    EXPECT_EQ(field.getLastVisible(), 25);
    EXPECT_TRUE(caretVisible());

    press(native::vk::home);
    EXPECT_EQ(field.getFirstVisible(), 0);
    EXPECT_LT(field.getLastVisible(), 25);
    // One step for each of the 26 letters, so the caret crosses the whole text and passes both
    // edges of the narrow view.
    for (int i = 0; i < 26; ++i) {
        press(native::vk::right);
        EXPECT_TRUE(caretVisible()) << "after right " << i;
    }
    for (int i = 0; i < 26; ++i) {
        press(native::vk::left);
        EXPECT_TRUE(caretVisible()) << "after left " << i;
    }
    press(native::vk::end);
    EXPECT_EQ(field.getLastVisible(), 25);
    for (int i = 0; i < 26; ++i) {
        press(native::vk::back);
        EXPECT_TRUE(caretVisible()) << "after backspace " << i;
    }
    EXPECT_EQ(text(), "");

    // A shorter text set while scrolled still shows from its start.
    type("abcdefghijklmnopqrstuvwxyz");
    field.setText(u"abc");
    // Painted before the range is read. The first visible index of the long text must not survive,
    // as it would lie behind all three characters of "abc".
    field.paintNow();
    EXPECT_EQ(field.getFirstVisible(), 0);
    EXPECT_EQ(field.getLastVisible(), 2);
}

TEST_F(TextField, AClickPutsTheCaretBeforeTheCharacterHit)
{
    const tyxString sample = u"abcdef";
    start(sample);
    const int left = field.getTextRect().x;
    for (int k = 0; k < 6; ++k) {
        const int from = left + widthOf(sample, k);
        const int to = left + widthOf(sample, k + 1) - 1;
        // First, middle and last pixel of a character give the same caret position. A hit on the
        // right half does not round up to the next character.
        for (int x : {from, (from + to) / 2, to}) {
            SCOPED_TRACE("character " + std::to_string(k) + " at x " + std::to_string(x));
            MouseEvent click = mouseAt(x);
            field.mousePressed(click);
            EXPECT_EQ(field.getCaretPosition(), k);
        }
    }
    MouseEvent behind = mouseAt(left + widthOf(sample, 6) + 20);
    field.mousePressed(behind);
    EXPECT_EQ(field.getCaretPosition(), 6);

    // Shift extends from the old caret; a drag with the button held selects too.
    MouseEvent first = mouseAt(left + widthOf(sample, 1));
    field.mousePressed(first);
    MouseEvent extend = mouseAt(left + widthOf(sample, 4), 1);
    field.mousePressed(extend);
    EXPECT_EQ(field.getSelectionStart(), 1);
    EXPECT_EQ(field.getSelectionEnd(), 4);
    // A press without Shift ends the selection from 1 to 4 and sets a new fixed end at 1 for the
    // drag.
    field.mousePressed(first);
    MouseEvent drag = mouseAt(left + widthOf(sample, 3));
    // The move event itself has to say that the button is held, since it is sent directly to the
    // field and not through the window.
    drag.leftButtonDown = 1;
    field.mouseMoved(drag);
    EXPECT_EQ(field.getSelectionStart(), 1);
    EXPECT_EQ(field.getSelectionEnd(), 3);
    EXPECT_EQ(field.getCaretPosition(), 3);
    EXPECT_TRUE(changes.events.empty());
}

// A zero amount is what a field shows before one is typed: a click anywhere in it selects
// it, so what is typed replaces it, in a plain field and in a numeric one (where a 5 after
// the two decimals of "0.00" was refused). Other texts keep the caret where clicked.
TEST_F(TextField, AClickIntoAZeroAmountSelectsItForTheTyping)
{
    struct Case {
        const char* name;
        const char16_t* shown;
        int decimals; // -1: a plain field
        std::string typedOver;
    } cases[] = {
        {"plain 0.00", u"0.00", -1, "5"},
        {"plain 0", u"0", -1, "5"},
        {"an amount is kept", u"1.00", -1, "1.005"},
        {"a text is kept", u"abc", -1, "abc5"},
        {"numeric 0.00", u"0.00", 2, "5"}, // last: a field stays numeric
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Numeric mode is only ever switched on here and carries over to later cases, so plain
        // cases have to stand before numeric ones.
        if (c.decimals >= 0)
            field.setNumeric(c.decimals, false);
        start(c.shown);
        // Ten pixels behind the text. In a field that keeps its text the caret lands at the end,
        // so the 5 is appended, as in "1.005"; a selected zero amount is replaced by it.
        MouseEvent click = mouseAt(field.getTextRect().x + widthOf(c.shown, 20) + 10);
        field.mousePressed(click);
        send(character(u'5'));
        EXPECT_EQ(text(), c.typedOver);
    }
}

TEST_F(TextField, DraggingPastTheRightEdgeScrollsWithEveryTick)
{
    field.setSize(80, 24); // a few characters wide
    native::setFocus(frame->getHandle()); // the window's own focus gain settled first
    drainQueue();
    start(u"abcdefghijklmnopqrstuvwxyz");
    press(native::vk::home);
    const int y = field.getY() + field.getHeight() / 2;
    // These events are posted to the frame, not handed to the field, so that the timer started by
    // the drag runs through the same message queue.
    post(*frame, mouse(native::MessageCode::leftButtonDown, field.getTextRect().x + 1, y));
    // 40 pixels past the right edge: from there no further mouse move is needed, as the timer
    // alone goes on extending the selection.
    native::Message drag = mouse(native::MessageCode::mouseMove, field.getX() + field.getWidth() + 40, y);
    drag.leftButtonDown = true;
    post(*frame, drag);
    drainQueue();
    const int atEdge = field.getCaretPosition();
    // Leaves room for the five ticks: from 19 at most the caret reaches 24 of 26, so the end of
    // the text cannot stop it early.
    ASSERT_LT(atEdge, 20);

    // Only the timer is left: the virtual clock jumps to each tick.
    for (int tick = 1; tick <= 5; ++tick) {
        // Each tick is taken by hand and moves the caret by exactly one character.
        native::Message message;
        ASSERT_EQ(native::getMessage(message), 1);
        native::dispatchMessage(message);
    }
    frame->paintPending(); // as the loop does once nothing waits: the view follows the caret
    EXPECT_EQ(field.getCaretPosition(), atEdge + 5);
    EXPECT_EQ(field.getSelectionStart(), 0);
    EXPECT_EQ(field.getSelectionEnd(), atEdge + 5);
    EXPECT_GT(field.getFirstVisible(), 0);
    EXPECT_GE(field.getLastVisible() + 1, field.getCaretPosition());

    // The release stops it: nothing is left to arrive.
    post(*frame, mouse(native::MessageCode::leftButtonUp, field.getX() + field.getWidth() + 40, y));
    drainQueue();
    native::Message none;
    // -1 means that no message is waiting and no timer is left to produce one. A timer still
    // running would return 1 here, as in the loop above.
    EXPECT_EQ(native::getMessage(none), -1);
}

TEST_F(TextField, TheKeyboardIconTakesItsRoomOnlyWhenSwitchedOn)
{
    struct Case {
        const char* name;
        int switchedOn;
        bool iconFlag;
        bool opener;
        int textWidth;
    };
    // The icon needs three things at once: the global switch, the field's own flag and an
    // installed opener. Each of the other cases lacks one of them and gets the full text width,
    // 200 - 3 = 197 instead of 200 - 28 = 172.
    const std::vector<Case> cases = {
        {"switch on", 1, true, true, 200 - 28},
        {"switch on without an opener", 1, true, false, 200 - 3},
        {"switch off", 0, true, true, 200 - 3},
        {"icon hidden", 1, false, true, 200 - 3},
    };
    const tyxString sample = u"abcdefghijklmnopq";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The opener holds a reference to this counter, which lives for one pass of the loop. The
        // next pass therefore replaces or removes the opener before it clicks.
        int opened = 0;
        if (c.opener)
            setKeyboardOpener([&](const KeyboardRequest&, tyxString&) { return ++opened, false; });
        else
            setKeyboardOpener({});
        theApplication().setOnScreenKeyboardEnabled(c.switchedOn);
        field.setKeyboardIconVisible(c.iconFlag);
        start(sample);
        EXPECT_EQ(field.getTextRect().width, c.textWidth);
        // A click near the right edge: on the icon it opens the keyboard (the caret stays
        // at 0), else it places the caret behind the text.
        press(native::vk::home);
        // Five pixels from the edge lies within the 28 reserved for the icon and behind the end of
        // the 17 characters, so one click position serves both outcomes.
        MouseEvent edge = mouseAt(field.getX() + field.getWidth() - 5);
        field.mousePressed(edge);
        const bool onIcon = c.textWidth == 200 - 28;
        EXPECT_EQ(field.getCaretPosition(), onIcon ? 0 : sample.length());
        EXPECT_EQ(opened, onIcon ? 1 : 0);
    }
    // The opener is set globally, not per field, and would otherwise outlast this test with a
    // reference to a counter that is gone.
    setKeyboardOpener({});
}

TEST_F(TextField, ADoubleClickSelectsAWordOrTheWholeText)
{
    const tyxString sample = u"foo bar!!";
    struct Case {
        int character; // the character hit; -1 behind the text
        int start;
        int end;
    };
    // A double click takes the run of like characters around the hit: 1 gives "foo", 4 gives
    // "bar", 7 gives "!!", and 3 gives the single blank. Behind the text the whole of it, 0 to 9,
    // is selected.
    const std::vector<Case> cases = {{1, 0, 3}, {4, 4, 7}, {3, 3, 4}, {7, 7, 9}, {-1, 0, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        start(sample);
        const int left = field.getTextRect().x;
        // One pixel into the character, clear of the border with the one before it.
        MouseEvent click = mouseAt(c.character < 0 ? left + widthOf(sample, 9) + 10 : left + widthOf(sample, c.character) + 1);
        field.mouseDoubleClicked(click);
        EXPECT_EQ(field.getSelectionStart(), c.start);
        EXPECT_EQ(field.getSelectionEnd(), c.end);
        EXPECT_EQ(field.getCaretPosition(), c.end);
    }
}

// Offers the same two entries for whatever text is typed, and records both the texts it was asked
// about and the key chosen in the end.
class FixedSuggestions : public tyxTextFieldSuggestionProvider {
public:
    void suggest(const tyxString& text, std::vector<tyxProperty>& items) override
    {
        asked.push_back(text.toUtf8());
        for (const char16_t* name : {u"C1", u"C2"}) {
            tyxProperty item;
            // The name is the key reported back on a choice, while the value is what goes into the
            // field: choosing C2 puts "Customer C2" there.
            item.name = name;
            item.value = tyxString(u"Customer ") + name;
            items.push_back(item);
        }
    }
    void suggestionChosen(const tyxString& key) override { chosen = key.toUtf8(); }
    std::vector<std::string> asked;
    std::string chosen;
};

TEST_F(TextField, AChosenSuggestionBecomesTheText)
{
    FixedSuggestions provider;
    field.setSuggestionProvider(&provider);
    start(u"");
    native::pushModalAnswer({0, {}}); // the list dismissed: the typed text stays
    type("c");
    EXPECT_EQ(text(), "c");
    // Answers count from 1, so 2 picks the second entry; 0 above dismissed the list. Each typed
    // character opens a list of its own and uses up one answer.
    native::pushModalAnswer({2, {}});
    type("u");
    EXPECT_EQ(provider.asked, (std::vector<std::string>{"c", "cu"}));
    EXPECT_EQ(text(), "Customer C2");
    EXPECT_EQ(provider.chosen, "C2");
    EXPECT_EQ(field.getChosenSuggestionKey().toUtf8(), "C2");
    // One event for each typed character; filling in the chosen entry does not add a third.
    ASSERT_EQ(changes.events.size(), 2u);
    EXPECT_EQ(changes.events[1].newText.toUtf8(), "Customer C2"); // the event follows the list
}

TEST_F(TextField, AnEmptyFieldShowsItsHint)
{
    const tyxRect box(0, 0, 200, 24);
    // Counts the pixels with a red value below 200, starting 3 pixels inside the box. The empty
    // field has to give 0, so whatever is counted later comes from the hint.
    auto ink = [&] {
        int found = 0;
        for (int y = 3; y < 21; ++y)
            for (int x = 3; x < 170; ++x)
                found += at(x, y).red < 200 ? 1 : 0;
        return found;
    };
    tyxTextField target;
    target.paint(&drawable, box);
    EXPECT_EQ(ink(), 0);
    target.setHint(u"Search");
    target.paint(&drawable, box);
    EXPECT_GT(ink(), 20);
}

// A provider or handler may close the dialog holding the field; the field then touches
// nothing of itself.
TEST_F(TextField, AFieldDestroyedBySuggestionsOrItsMenuIsLeftAlone)
{
    // Owns the field that asks it for suggestions and destroys it in the middle of that call, so
    // suggest() returns into a method of a field that no longer exists.
    struct Doomer : public tyxTextFieldSuggestionProvider {
        void suggest(const tyxString&, std::vector<tyxProperty>&) override { doomed.reset(); }
        void suggestionChosen(const tyxString&) override {}
        std::unique_ptr<tyxTextField> doomed;
    };
    Doomer provider;
    provider.doomed = std::make_unique<tyxTextField>();
    provider.doomed->setParent(frame->getContentPanel());
    provider.doomed->setSuggestionProvider(&provider);
    provider.doomed->setText(u"ab");
    // Starts the suggestion lookup directly, without the window or a key press.
    provider.doomed->notifyChanged();
    EXPECT_EQ(provider.doomed, nullptr);

    auto doomed = std::make_unique<tyxTextField>();
    doomed->setParent(frame->getContentPanel());
    doomed->setText(u"ab");
    struct Closer : public tyxDataChangeHandler {
        void dataChanged(ChangeEvent&) override { target.reset(); }
        // A reference to the test's own pointer, so reset() destroys the field and also leaves
        // that pointer null for the check at the end.
        std::unique_ptr<tyxTextField>& target;
        explicit Closer(std::unique_ptr<tyxTextField>& t) : target(t) {}
    } closer(doomed);
    doomed->setDataChangeHandler(&closer);
    setClipboardText(u"x");
    native::pushModalAnswer({2, {}}); // Paste
    MouseEvent event;
    // The paste raises the change event, whose handler destroys the field while rightMousePressed
    // is still running. Code that runs after the event must not use the field's members.
    doomed->rightMousePressed(event);
    EXPECT_EQ(doomed, nullptr);
}

} // namespace
