/*
 * Drives a masked field with keys, clicks, pastes and menu choices and compares what it shows, the
 * value it returns and the change events it raises. The kind of mask decides which characters are
 * taken, and the shown text may carry literals and blanks that the value leaves out. Most tests
 * call start, which puts the text in, gives the field focus and clears the recorded events, so
 * that counts cover the user's input alone. A second field takes the focus away where a test needs
 * the commit at focus loss.
 */
#include "InputFieldFixture.h"

#include "framework/core/tyxTextUtils.h"
#include "framework/ui/tyxMaskedField.h"

#include <functional>

namespace {

class MaskedField : public InputFieldFixture {
protected:
    void SetUp() override
    {
        InputFieldFixture::SetUp();
        place(field, 10, 10, 220, 24);
        place(neighbour, 10, 50, 220, 24);
        field.setDataChangeHandler(&changes);
        field.setActionHandler(&actions);
    }
    // Focused (the whole text selected), no events recorded yet.
    void start(const tyxString& text)
    {
        // Setting the text and the focus may raise events or set the frame's flag, so both records
        // are cleared last.
        field.setText(text);
        focusAfresh(field);
        changes.events.clear();
        frame->setDataChanged(0);
    }
    std::string shown() const { return field.getDisplayedText().toUtf8(); }

    tyxMaskedField field;
    tyxMaskedField neighbour;
    ChangeLog changes;
    ActionRecorder actions;
};

// One step of input, either a key or a run of characters; a key of 0 means characters. The
// implicit constructors let a table mix {back} and {"1234"}.
struct Step {
    Step(int virtualKey) : key(virtualKey) {}
    Step(const char* typed) : chars(typed) {}
    int key = 0;
    std::string chars;
};

// kind sets the mask, shown is the text with its literals and blanks, value is what getText
// returns, and events counts the changes raised by all steps together.
struct KindCase {
    const char* name;
    std::function<void(tyxMaskedField&)> kind;
    const char16_t* initial;
    std::vector<Step> steps;
    const char* shown;
    const char* value;
    int events;
};

TEST_F(MaskedField, TypingFollowsTheKindsRules)
{
    using namespace native::vk;
    auto custom = [](tyxMaskedField& f) { f.setMask(u"##-##"); };
    auto twoDecimals = [](tyxMaskedField& f) { f.setNumericMask(2); };
    auto email = [](tyxMaskedField& f) { f.setEmailMask(); };
    auto phone = [](tyxMaskedField& f) { f.setPhoneMask(); };
    auto plain = [](tyxMaskedField& f) { f.setPlainMask(); };
    // An accepted character or deletion raises one event, a refused one or a caret move none.
    // Three backspaces on 12-34 give 12-3_, then 12-__, then pass over the dash to 1_-__, so 4 + 3
    // = 7 events. A point after the 1 of 1234 would leave three decimals and is refused, which
    // keeps the count at 4.
    const std::vector<KindCase> cases = {
        {"digits fill the mask", custom, u"", {{"1234"}}, "12-34", "1234", 4},
        {"a letter at a digit place changes nothing", custom, u"", {{"1a"}}, "1_-__", "1", 1},
        {"a full mask takes nothing more", custom, u"", {{"12345"}}, "12-34", "1234", 4},
        {"backspace blanks the last place", custom, u"", {{"1234"}, {back}}, "12-3_", "123", 5},
        {"backspace skips a literal", custom, u"", {{"1234"}, {back}, {back}, {back}}, "1_-__", "1", 7},
        {"delete resets the mask", custom, u"", {{"1234"}, {deleteKey}}, "__-__", "", 5},
        {"focus then a digit blanks the rest", custom, u"12-34", {{"5"}}, "5_-__", "5", 1},
        {"two decimals", twoDecimals, u"", {{"12.34"}}, "12.34", "12.34", 5},
        {"a third decimal is refused", twoDecimals, u"", {{"12.345"}}, "12.34", "12.34", 5},
        {"a second point is refused", twoDecimals, u"", {{"12.3.4"}}, "12.34", "12.34", 5},
        {"a digit before the point is taken", twoDecimals, u"", {{"2.34"}, {home}, {"1"}}, "12.34", "12.34", 5},
        {"a point leaving three decimals is refused", twoDecimals, u"", {{"1234"}, {home}, {right}, {"."}}, "1234",
         "1234", 4},
        {"letters are refused in a number", twoDecimals, u"", {{"1a"}}, "1", "1", 1},
        {"one at sign", email, u"", {{"a@b@c"}}, "a@bc", "a@bc", 4},
        {"no point first", email, u"", {{".a"}}, "a", "a", 1},
        {"no point after a point", email, u"", {{"a..b"}}, "a.b", "a.b", 3},
        {"no point before a point", email, u"", {{"a.b"}, {left}, {left}, {"."}}, "a.b", "a.b", 3},
        {"no other punctuation", email, u"", {{"a+b"}}, "ab", "ab", 2},
        {"ten digits fill the phone mask", phone, u"", {{"5551234567"}}, "(555) 123-4567", "5551234567", 10},
        {"delete resets the phone mask", phone, u"", {{"5551234567"}, {deleteKey}}, "(___) ___-____", "", 11},
        {"focus then a character replaces plain text", plain, u"hello", {{"5"}}, "5", "5", 1},
        {"backspace at the start changes nothing", plain, u"ab", {{home}, {back}}, "ab", "ab", 0},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The mask is set before the text, so the text is taken under the new kind. One field
        // serves all cases, so each sets both afresh.
        c.kind(field);
        start(c.initial);
        for (const Step& step : c.steps) {
            if (step.key != 0)
                press(step.key);
            else
                type(step.chars);
        }
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(field.getText().toUtf8(), c.value);
        EXPECT_EQ(static_cast<int>(changes.events.size()), c.events);
        EXPECT_EQ(frame->isDataChanged(), c.events > 0 ? 1 : 0);
    }
}

TEST_F(MaskedField, PasteKeepsOnlyWhatTypingWouldTake)
{
    struct Case {
        const char* name;
        std::function<void(tyxMaskedField&)> kind;
        const char16_t* clipboard;
        const char* shown;
    };
    // For the number, 12a.3.4 loses the letter and the second point and gives 12.34; the custom
    // mask takes just the four digits and supplies its own dash.
    const std::vector<Case> cases = {
        {"number", [](tyxMaskedField& f) { f.setNumericMask(2); }, u"12a.3.4", "12.34"},
        {"custom mask", [](tyxMaskedField& f) { f.setMask(u"##-##"); }, u"12a.3.4", "12-34"},
        {"e-mail", [](tyxMaskedField& f) { f.setEmailMask(); }, u"x@y@z!", "x@yz"},
        {"telephone with its literals", [](tyxMaskedField& f) { f.setPhoneMask(); }, u"(555) 123-4567",
         "(555) 123-4567"},
        {"plain text drops control characters", [](tyxMaskedField& f) { f.setPlainMask(); }, u"a\tb\r\n", "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.kind(field);
        // Ctrl+V, Shift+Insert and the menu's Paste all apply the kind's rules.
        for (int way = 0; way < 3; ++way) {
            start(u"");
            setClipboardText(c.clipboard);
            if (way == 0) {
                typeCtrl('v');
            } else if (way == 1) {
                press(native::vk::insert, true);
            } else {
                native::pushModalAnswer({tyxTextFieldHelper::pasteCommand, {}});
                MouseEvent event;
                field.rightMousePressed(event);
            }
            EXPECT_EQ(shown(), c.shown) << "way " << way;
            // A paste raises one event, however many characters it brings.
            EXPECT_EQ(changes.events.size(), 1u);
        }
    }
}

TEST_F(MaskedField, CopyAndCutPutTheWholeTextOnTheClipboard)
{
    start(u"1234.5");
    // A marker: finding it replaced shows that the copy really wrote to the clipboard.
    setClipboardText(u"old");
    typeCtrl('c');
    tyxString clipboard;
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "1234.5");
    EXPECT_TRUE(changes.events.empty());

    setClipboardText(u"old");
    native::pushModalAnswer({tyxTextFieldHelper::cutCommand, {}});
    MouseEvent event;
    field.rightMousePressed(event);
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "1234.5"); // nothing is lost by a cut
    EXPECT_EQ(shown(), "");
    ASSERT_EQ(changes.events.size(), 1u);
    EXPECT_EQ(changes.events[0].oldText.toUtf8(), "1234.5");

    start(u"again");
    setClipboardText(u"old");
    typeCtrl('x');
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "again");
    EXPECT_EQ(shown(), "");

    // A password is never copied or cut, and has no menu.
    field.setPasswordMask();
    // Focus selects the whole text, so the keys below would have something to copy or cut.
    start(u"secret");
    setClipboardText(u"old");
    typeCtrl('c');
    typeCtrl('x');
    press(native::vk::insert, false, true);
    field.rightMousePressed(event); // no answer queued: a menu would fail the test
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "old");
    EXPECT_EQ(shown(), "secret");
}

TEST_F(MaskedField, FocusLossRaisesOneEventAfterRealEditsOnly)
{
    struct Case {
        const char* name;
        const char* typed;
        int expected; // events at focus loss
    };
    const std::vector<Case> cases = {
        {"after edits", "xyz", 1},
        {"without edits", "", 0},
        {"for a change of case only", "ABC", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(u"abc");
        // The first character replaces the selected abc, so the field then holds just what was
        // typed.
        type(c.typed);
        // Typing has raised its own events by now; the difference leaves those of the focus loss.
        const std::size_t before = changes.events.size();
        focus(neighbour);
        ASSERT_EQ(changes.events.size() - before, static_cast<std::size_t>(c.expected));
        if (c.expected == 1) {
            EXPECT_EQ(changes.events.back().oldText.toUtf8(), "abc");
            EXPECT_EQ(changes.events.back().newText.toUtf8(), c.typed);
        }
        // The committed text moves on only with an event, so abc stays after ABC was typed.
        EXPECT_EQ(field.getCommittedText().toUtf8(), c.expected ? c.typed : "abc");
    }

    // A masked value set in its short form raises nothing either.
    field.setMask(u"##-##");
    // 1234 is shown as 12-34; that difference in form must not count as an edit.
    start(u"1234");
    focus(neighbour);
    EXPECT_TRUE(changes.events.empty());
}

TEST_F(MaskedField, EnterActsOnlyWithText)
{
    start(u"");
    press(native::vk::returnKey);
    EXPECT_EQ(actions.count, 0);
    type("42");
    press(native::vk::returnKey);
    ASSERT_EQ(actions.count, 1);
    EXPECT_EQ(actions.last.text.toUtf8(), "42");
    EXPECT_EQ(actions.last.sourceId, field.getId());
}

TEST_F(MaskedField, DateKindGivesTheStoredForm)
{
    field.setDateMask();
    field.setText(u"20240315");
    EXPECT_EQ(field.getText().toUtf8(), "20240315");
    start(u"");
    // Typed as month, day and year; read back as year, month and day.
    type("03152024");
    EXPECT_EQ(field.getText().toUtf8(), "20240315");
}

TEST_F(MaskedField, AClickPlacesTheCaret)
{
    start(u"12345");
    MouseEvent click;
    // The field ends at x = 230, so this click is far past it and the caret goes behind the last
    // of the five characters.
    click.x = 400; // beyond the text
    click.y = 20;
    field.mousePressed(click);
    EXPECT_EQ(field.getEngine().getCaret(), 5);
    // One pixel into the edit box, close to the first character's left edge, so the caret goes
    // before it.
    click.x = field.getEngine().getEditBox().x + 1;
    field.mousePressed(click);
    EXPECT_EQ(field.getEngine().getCaret(), 0);
}

TEST_F(MaskedField, AHandlerThatDestroysTheFieldAfterTheMenuIsSafe)
{
    auto doomed = std::make_unique<tyxMaskedField>();
    doomed->setParent(frame->getContentPanel()); // not listed by the panel: it may go any time
    doomed->setText(u"abc");
    ChangeLog closing;
    // Destroys the field while its own rightMousePressed is still running, so after raising the
    // event the field must not touch its members. closing stays alive, and its list can still be
    // read afterwards.
    closing.onChange = [&](ChangeEvent&) { doomed.reset(); };
    doomed->setDataChangeHandler(&closing);
    native::pushModalAnswer({tyxTextFieldHelper::cutCommand, {}});
    MouseEvent event;
    doomed->rightMousePressed(event);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(closing.events.size(), 1u);
}

} // namespace
