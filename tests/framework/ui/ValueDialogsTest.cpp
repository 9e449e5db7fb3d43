/*
 * Drives the prompts for text, numbers, amounts, notes and several strings while their modal loops
 * block the test. run() creates a frame, queues the steps, starts a timer on the frame and calls
 * the prompt; tick() then applies one step at a time to the active window. The queue and the
 * current frame are shared statics, as the timer callback is a plain function. Tests that need the
 * dialog object afterwards repeat this set-up by hand, and likewise stop the timer and clear the
 * frame at the end.
 */
#include "WindowFixture.h"

#include "framework/core/tyxTextUtils.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/Timers.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxGetAmountOrPercentageDialog.h"
#include "framework/ui/tyxGetNoteDialog.h"
#include "framework/ui/tyxGetNumberDialog.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "framework/ui/tyxMultipleInputDialog.h"

#include <deque>
#include <functional>

namespace {

// The ask functions build their dialogs themselves: each step runs on a timer tick of
// the frame while the dialog's loop runs and finds the dialog through its window.
class ValueDialogs : public WindowFixture {
protected:
    using Step = std::function<void(tyxWindow& dialog, native::WindowHandle handle)>;

    // A function-local static, since tick gets no pointer to the fixture. It outlives a single
    // test, so run empties it when it is done.
    static std::deque<Step>& steps()
    {
        static std::deque<Step> queue;
        return queue;
    }

    // Runs at most one step per timer tick. While the frame itself or a window without user data
    // is active it leaves the queue alone, so the first step waits until the dialog has come up.
    static void tick(native::WindowHandle, std::uint64_t, std::uint64_t)
    {
        const native::WindowHandle handle = native::getActiveWindow();
        auto* window = static_cast<tyxWindow*>(native::getUserData(handle));
        if (steps().empty() || window == nullptr || window == frame())
            return;
        // Taken off the queue before it runs: should the step let messages through, another tick
        // finds the following step and not this one again.
        Step step = std::move(steps().front());
        steps().pop_front();
        step(*window, handle);
    }

    // Returns a reference to the pointer, so it can be set by assignment. It is reset to null
    // before the frame it points to is destroyed.
    static tyxFrame*& frame()
    {
        static tyxFrame* current = nullptr;
        return current;
    }

    // Returns what ask answered. ask blocks until the dialog closes, so a script has to end with a
    // step that closes it.
    template <typename Ask>
    bool run(std::vector<Step> script, Ask ask)
    {
        tyxFrame main;
        frame() = &main;
        steps().assign(script.begin(), script.end());
        // The timer belongs to the frame because the dialog is created inside ask and has no
        // handle yet.
        native::setTimer(main.getHandle(), 1, 10, &tick);
        const bool answer = ask();
        native::killTimer(main.getHandle(), 1);
        EXPECT_TRUE(steps().empty()) << "steps left: the dialog closed early";
        steps().clear();
        frame() = nullptr;
        return answer;
    }

    // Press and release are queued, not handled on the spot: the button acts once the step has
    // returned to the dialog's loop. Checks on what a click did therefore belong in a later step.
    static void clickAt(native::WindowHandle handle, const tyxRect& r)
    {
        native::postInput(handle, mouse(native::MessageCode::leftButtonDown, r.x + r.width / 2, r.y + r.height / 2));
        native::postInput(handle, mouse(native::MessageCode::leftButtonUp, r.x + r.width / 2, r.y + r.height / 2));
    }
    // Tries the two dialog classes in turn, each with its own getOkButton. On any other window the
    // step is used up without a click.
    static Step clickOk()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            if (auto* value = dynamic_cast<tyxValueDialog*>(&w))
                clickAt(h, value->getOkButton().getBounds());
            else if (auto* multiple = dynamic_cast<tyxMultipleInputDialog*>(&w))
                clickAt(h, multiple->getOkButton().getBounds());
        };
    }
    static Step clickCancel()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            if (auto* value = dynamic_cast<tyxValueDialog*>(&w))
                clickAt(h, value->getCancelButton().getBounds());
            else if (auto* multiple = dynamic_cast<tyxMultipleInputDialog*>(&w))
                clickAt(h, multiple->getCancelButton().getBounds());
        };
    }
    // The key is queued and also passed to translateMessage, for keys that take effect as
    // characters. type below posts the characters themselves and skips this.
    static Step pressKey(int virtualKey)
    {
        return [virtualKey](tyxWindow&, native::WindowHandle h) {
            const native::Message message = key(virtualKey);
            native::postInput(h, message);
            native::translateMessage(message);
        };
    }
    static Step closeBox()
    {
        return [](tyxWindow&, native::WindowHandle h) {
            native::Message close;
            close.code = native::MessageCode::close;
            native::postMessage(h, close);
        };
    }
    // Posts one message per UTF-16 unit from its own copy of the text. An empty text posts
    // nothing, which the paste cases further down rely on.
    static Step type(const std::u16string& text)
    {
        return [text](tyxWindow&, native::WindowHandle h) {
            for (char16_t c : text)
                native::postInput(h, character(c));
        };
    }
    template <typename Dialog>
    static Step with(std::function<void(Dialog&)> action)
    {
        return [action](tyxWindow& w, native::WindowHandle) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr);
            action(*dialog);
        };
    }
};

// Three ways out times six prompts make 18 runs. Each ask sets up its own values and returns true
// if the prompt answered true or a value changed, so one EXPECT_FALSE covers both.
TEST_F(ValueDialogs, CancelEscapeAndTheCloseBoxChangeNoValue)
{
    const std::vector<std::pair<const char*, Step>> endings = {
        {"Cancel", clickCancel()}, {"Escape", pressKey(native::vk::escape)}, {"close box", closeBox()}};
    for (const auto& [name, ending] : endings) {
        const std::vector<std::pair<const char*, std::function<bool()>>> asks = {
            {"askString", [] {
                 tyxString value = u"kept";
                 const int password = 0;
                 const bool answer = askString(nullptr, u"Name:", value, password, u"Name", -1);
                 return answer || value != u"kept";
             }},
            {"askNumber", [] {
                 tyxString value = u"5";
                 const bool answer = askNumber(nullptr, 1, 9, 2, u"Count:", value, u"Count");
                 return answer || value != u"5";
             }},
            {"askAmountOrPercentage", [] {
                 double amount = 7;
                 int flag = 0;
                 const bool answer = askAmountOrPercentage(nullptr, 0, 100, 2, u"Discount:", amount, flag, u"D");
                 return answer || amount != 7 || flag != 0;
             }},
            {"askMaskedInput", [] {
                 tyxString value = u"AB12";
                 const bool answer = askMaskedInput(nullptr, u"Code:", value, u"", u"Code");
                 return answer || value != u"AB12";
             }},
            {"askNote", [] {
                 tyxString text = u"old note";
                 const bool answer = askNote(nullptr, u"Note:", text, u"Note");
                 return answer || text != u"old note";
             }},
            {"askThreeStrings", [] {
                 tyxString a = u"1", b = u"2", c = u"3";
                 const bool answer = askThreeStrings(nullptr, u"A", a, u"B", b, u"C", c, u"T", -1, -1, -1);
                 return answer || a != u"1" || b != u"2" || c != u"3";
             }},
        };
        for (const auto& [askName, ask] : asks) {
            // Edits a field before leaving, so a prompt that wrote back on cancel would be caught.
            // Dialogs of neither type are left as they opened.
            Step edit = [](tyxWindow& w, native::WindowHandle) {
                if (auto* s = dynamic_cast<tyxGetStringDialog*>(&w))
                    s->getField().setText(u"typed");
                if (auto* m = dynamic_cast<tyxMultipleInputDialog*>(&w))
                    m->getRow(0)->field.setText(u"typed");
            };
            EXPECT_FALSE(run({edit, ending}, ask)) << askName << " ended by " << name;
        }
    }
}

TEST_F(ValueDialogs, StringTypedOrPasswordAndTheFieldSpan)
{
    for (int password : {0, 1}) {
        tyxString value = u"x";
        int passwordShown = -1;
        Step check = with<tyxGetStringDialog>([&](tyxGetStringDialog& d) { passwordShown = d.getField().isPasswordMode(); });
        // Backspace removes the x the field opens with; otherwise it would remain beside the typed
        // text.
        EXPECT_TRUE(run({check, pressKey(native::vk::back), type(u"s3cret"), pressKey(native::vk::returnKey)},
                        [&] { return askString(nullptr, u"Password:", value, password, u"Login", 2); }));
        EXPECT_EQ(value, u"s3cret") << "password " << password;
        EXPECT_EQ(passwordShown, password);
    }
    // Span 2 covers two 70-pixel columns; 0 and 9 the whole row.
    struct {
        int span;
        int minWidth, maxWidth;
    } cases[] = {{2, 139, 145}, {0, 440, 470}, {9, 440, 470}, {5, 300, 470}};
    // The width is read in a step, while the dialog is open and laid out. Span 5 would be 5 * 70 =
    // 350, well inside its loose limits.
    for (const auto& c : cases) {
        int width = -1;
        tyxString value;
        const int password = 0;
        run({with<tyxGetStringDialog>([&](tyxGetStringDialog& d) { width = d.getField().getWidth(); }), clickOk()},
            [&] { return askString(nullptr, u"Name:", value, password, u"Name", c.span); });
        EXPECT_GE(width, c.minWidth) << "span " << c.span;
        EXPECT_LE(width, c.maxWidth) << "span " << c.span;
    }
}

TEST_F(ValueDialogs, NumberWithinItsLimits)
{
    // An empty field is no number: refused and kept open; then the limits pass.
    for (const char16_t* typed : {u"1", u"9999"}) {
        // Answers the box for the first OK, pressed on the empty field. The second OK must pass: 1
        // and 9999 are the limits themselves and belong to the range.
        native::pushModalAnswer({3, ""}); // ": Please enter a number"
        tyxString value;
        EXPECT_TRUE(run({clickOk(), with<tyxGetNumberDialog>([&](tyxGetNumberDialog& d) { d.getField().setText(typed); }),
                         clickOk()},
                        [&] { return askNumber(nullptr, 1, 9999, 0, u"Quantity:", value, u"Quantity"); }));
        EXPECT_EQ(value.toDouble(), tyxString(typed).toDouble());
    }
    tyxGetNumberDialog upsideDown;
    // A minimum above the maximum is not taken as a range: the limits fall back to plus and minus
    // 1999999999 and the range text stays empty.
    upsideDown.setAllowedRange(10, 1, 2);
    EXPECT_TRUE(upsideDown.getRangeText().isEmpty());
    EXPECT_EQ(upsideDown.getMinimum(), -1999999999);
    EXPECT_EQ(upsideDown.getMaximum(), 1999999999);
    tyxGetNumberDialog normal;
    normal.setAllowedRange(1, 9999, 0);
    EXPECT_EQ(normal.getRangeText(), u"[Min Value = 1.00]  [Max Value = 9999.00]");
}

TEST_F(ValueDialogs, NumberPromptsTakeOnlyNumbersTypedOrPasted)
{
    // Typed keys (or a paste, Ctrl+V) into the prompt's field, then Enter: what the field
    // took, and whether the prompt answered or refused with its box and stayed open.
    struct Case {
        const char16_t* typed;
        const char16_t* pasted;
        int decimals;
        bool negative;
        // The text in the field after Enter. An accepted prompt returns exactly this. A lone point
        // or minus can be typed, but is refused as a number.
        const char16_t* field;
        bool refused;
    };
    // The field filters character by character instead of rejecting the whole entry. 7.125 loses
    // its third decimal and becomes 7.12, with no rounding; 1.2.3 loses the second point; with 0
    // decimals the point itself is dropped, so 3.5 becomes 35. A minus is taken once, at the
    // front, and only if negative is set.
    const Case cases[] = {
        {u"x5 %", nullptr, 2, false, u"5", false},
        {u"12.50", nullptr, 2, false, u"12.50", false},
        {u"7.125", nullptr, 2, false, u"7.12", false},
        {u"1.2.3", nullptr, 2, false, u"1.23", false},
        {u"3.5", nullptr, 0, false, u"35", false},
        {u"-4.25", nullptr, 2, true, u"-4.25", false},
        {u"-4.25", nullptr, 2, false, u"4.25", false},
        {u"5-", nullptr, 2, true, u"5", false},
        {u"--1", nullptr, 2, true, u"-1", false},
        {u"xy", nullptr, 0, false, u"", true},
        {u".", nullptr, 2, false, u".", true},
        {u"-", nullptr, 2, true, u"-", true},
        {u"", u"ab12.3x45", 2, false, u"12.34", false},
        {u"", u"-8e2", 0, true, u"-82", false},
        {u"", u"letters", 2, true, u"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.pasted != nullptr ? c.pasted : c.typed).toUtf8());
        std::vector<std::string> boxes;
        // Collects the box texts instead of failing on them. The lambda refers to the local boxes,
        // so the failing handler is put back before boxes goes out of scope.
        native::setUnexpectedBoxHandler([&boxes](const std::string& text) { boxes.push_back(text); });
        tyxString value = u"kept";
        tyxString seen;
        std::vector<Step> script = {with<tyxGetStringDialog>([](tyxGetStringDialog& d) { d.getField().setText(u""); })};
        // Pasted text passes the same filter: ab12.3x45 without its letters is 12.345, and
        // dropping the third decimal leaves 12.34.
        if (c.pasted != nullptr) {
            setClipboardText(c.pasted);
            script.push_back(
                [](tyxWindow&, native::WindowHandle h) { native::postInput(h, character(u'v', true)); });
        }
        script.push_back(type(c.typed));
        script.push_back(pressKey(native::vk::returnKey));
        if (c.refused) {
            // A later step than Enter, so it reads what the refusal left in the field. The cancel
            // then ends the dialog, and value must be unchanged.
            script.push_back(with<tyxGetStringDialog>([&seen](tyxGetStringDialog& d) { seen = d.getField().getText(); }));
            script.push_back(clickCancel());
        }
        const bool answered = run(script, [&] {
            return askNumberText(nullptr, u"Amount:", value, u"Amount", 2, c.decimals, c.negative);
        });
        native::setUnexpectedBoxHandler([](const std::string& text) { ADD_FAILURE() << "unexpected box: " << text; });
        EXPECT_EQ(answered, !c.refused);
        if (c.refused) {
            EXPECT_EQ(boxes, std::vector<std::string>{": Please enter a number"});
            EXPECT_EQ(seen, tyxString(c.field)) << "the refused text stays in the field";
            EXPECT_EQ(value, u"kept");
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(value, tyxString(c.field));
        }
    }
    // The number prompt refuses what is no number before it checks the limits.
    std::vector<std::string> boxes;
    native::setUnexpectedBoxHandler([&boxes](const std::string& text) { boxes.push_back(text); });
    tyxString value = u"5";
    // 0 lies within the limits 0 to 10, so a point read as 0 would pass them; the box shows it was
    // refused for not being a number.
    EXPECT_FALSE(run({with<tyxGetNumberDialog>([](tyxGetNumberDialog& d) { d.getField().setText(u"."); }), clickOk(),
                      clickCancel()},
                     [&] { return askNumber(nullptr, 0, 10, 2, u"Refund Amount", value, u""); }));
    native::setUnexpectedBoxHandler([](const std::string& text) { ADD_FAILURE() << "unexpected box: " << text; });
    EXPECT_EQ(boxes, std::vector<std::string>{": Please enter a number"});
    EXPECT_EQ(value, u"5");
}

TEST_F(ValueDialogs, AmountOrPercentage)
{
    using Dialog = tyxGetAmountOrPercentageDialog;
    {
        native::pushModalAnswer({3, ""}); // "Too many entries."
        double amount = 5;
        int flag = 0;
        // The preset 5 fills the amount field and the step puts 10 in the spinner as well. With
        // both filled OK is refused, and the cancel leaves amount at 5.
        EXPECT_FALSE(run({with<Dialog>([](Dialog& d) { d.getSpinner().setText(u"10"); }), clickOk(), clickCancel()},
                         [&] { return askAmountOrPercentage(nullptr, 0, 1000, 2, u"Off:", amount, flag, u"D"); }));
        EXPECT_EQ(amount, 5);
    }
    {
        double amount = 0;
        int flag = 0;
        // With the amount field empty the spinner counts: amount takes its 10, and flag becomes 1
        // to mark a percentage.
        EXPECT_TRUE(run({with<Dialog>([](Dialog& d) {
                             d.getAmountField().setText(u"");
                             d.getSpinner().setText(u"10");
                         }),
                         clickOk()},
                        [&] { return askAmountOrPercentage(nullptr, 0, 1000, 2, u"Off:", amount, flag, u"D"); }));
        EXPECT_EQ(amount, 10);
        EXPECT_EQ(flag, 1);
    }
    {
        double amount = 0.01;
        int flag = 0;
        // The script has no cancel, so this one OK must close the dialog. A caller therefore can't
        // take every false for a cancel.
        EXPECT_FALSE(run({clickOk()},
                         [&] { return askAmountOrPercentage(nullptr, 0, 1000, 2, u"Off:", amount, flag, u"D"); }))
            << "an accepted 0.01 answers false";
        EXPECT_EQ(flag, 0);
    }
    {
        double amount = 150;
        int flag = 1;
        tyxString spinner, field;
        run({with<Dialog>([&](Dialog& d) {
                 spinner = d.getSpinner().getText();
                 field = d.getAmountField().getText();
             }),
             clickCancel()},
            [&] { return askAmountOrPercentage(nullptr, 0, 1000, 2, u"Off:", amount, flag, u"D"); });
        EXPECT_EQ(field.toDouble(), 150) << "a preset above 100 goes into the amount field";
        EXPECT_NE(spinner.toLong(), 150);
    }
}

TEST_F(ValueDialogs, NoteKeepsEnterForNewLines)
{
    tyxString text = u"first";
    bool stillOpen = false;
    // End puts the caret behind "first", so the line break and "second" follow it. Visibility is
    // checked in a later step, once Enter has been handled.
    EXPECT_TRUE(run({pressKey(native::vk::end), pressKey(native::vk::returnKey), type(u"second"),
                     [&](tyxWindow& w, native::WindowHandle h) { stillOpen = native::isWindowVisible(h); (void)w; },
                     clickOk()},
                    [&] { return askNote(nullptr, u"Note:", text, u"Note"); }));
    EXPECT_TRUE(stillOpen) << "Enter does not close the note";
    EXPECT_EQ(text, u"first\r\nsecond");

    tyxString code = u"";
    EXPECT_TRUE(run({type(u"free text"), clickOk()},
                    [&] { return askMaskedInput(nullptr, u"Code:", code, u"", u"Code"); }));
    EXPECT_EQ(code, u"free text") << "an empty mask is a plain field";
}

TEST_F(ValueDialogs, MultipleInputRowsAndRequiredOnes)
{
    // Codes 3 and 6 are column counts and are taken as they are. From 70 up a code is a width in
    // pixels, divided by 70 and rounded down, with 6 as the most: 139 gives 1, 140 gives 2, 419
    // gives 5 and 1000 gives 6 rather than 14. The others here, 0, -1 and 69, give the full 6.
    struct {
        int code;
        int span;
    } spans[] = {{0, 6}, {-1, 6}, {69, 6}, {3, 3}, {70, 1}, {139, 1}, {140, 2}, {419, 5}, {420, 6}, {1000, 6}, {6, 6}};
    for (const auto& s : spans)
        EXPECT_EQ(tyxMultipleInputDialog::spanFor(s.code), s.span) << s.code;

    {
        tyxFrame main;
        frame() = &main;
        tyxMultipleInputDialog dialog;
        native::Rect bounds{};
        steps().assign({[&](tyxWindow&, native::WindowHandle h) { native::getWindowRect(h, bounds); }, clickOk()});
        native::setTimer(main.getHandle(), 1, 10, &tick);
        dialog.showModal(&main);
        native::killTimer(main.getHandle(), 1);
        EXPECT_EQ(dialog.accepted, 1) << "no rows: OK accepts at once";
        EXPECT_EQ(bounds.right - bounds.left, 500);
        EXPECT_EQ(bounds.bottom - bounds.top, 120);
        frame() = nullptr;
    }
    {
        tyxFrame main;
        frame() = &main;
        tyxMultipleInputDialog dialog;
        dialog.addField(u"First\nName:", u"   ", 1, -1);
        dialog.addField(u"Last Name:", u"", 1, -1);
        dialog.addField(u"Phone:", u"\t", 1, 2);
        dialog.addField(u"Note:", u"  padded  ", 0, 3);
        native::pushModalAnswer({3, ""}); // the missing rows' box
        // Spaces do not fill a required row, but a tab does: after the refusal just the two names
        // are filled in, Phone still holds its tab, and the second OK passes.
        steps().assign({clickOk(), with<tyxMultipleInputDialog>([](tyxMultipleInputDialog& d) {
                            d.getRow(0)->field.setText(u"Ann");
                            d.getRow(1)->field.setText(u"Lee");
                        }),
                        clickOk()});
        native::setTimer(main.getHandle(), 1, 10, &tick);
        dialog.showModal(&main);
        native::killTimer(main.getHandle(), 1);
        EXPECT_EQ(dialog.accepted, 1);
        EXPECT_EQ(dialog.getValue(3), u"  padded  ") << "values come back as typed";
        // An index below 0 or past the last row, here 3, gives an empty string.
        EXPECT_EQ(dialog.getValue(-1), u"");
        EXPECT_EQ(dialog.getValue(4), u"");
        EXPECT_EQ(dialog.getRow(0)->label.getText(), u"First Name:") << "line breaks become blanks";
        frame() = nullptr;
    }
}

TEST_F(ValueDialogs, AMultipleInputPromptWiderThanTheDialogWidensItUpToTheScreen)
{
    const std::u16string sentence = u"Prefix: (In case the carrier requires a specific prefix to be pre-pended to the "
                                    u"cell phone number)";
    // Once, the sentence fits after the dialog has grown past its usual 500 pixels. Three times
    // over it needs more than the screen is wide, so the dialog stops growing and the label ends
    // up narrower than its prompt.
    struct Case {
        std::u16string prompt;
        bool whole; // the label holds the prompt at its own size
    } cases[] = {{sentence, true}, {sentence + u" " + sentence + u" " + sentence, false}};
    for (const Case& c : cases) {
        tyxFrame main;
        frame() = &main;
        tyxMultipleInputDialog dialog;
        dialog.addField(u"Name:", u"", 0, -1);
        dialog.addField(tyxString(c.prompt), u"", 0, 2);
        native::Rect bounds{};
        int labelWidth = 0, promptWidth = 0;
        steps().assign({[&](tyxWindow& w, native::WindowHandle h) {
                            native::getWindowRect(h, bounds);
                            tyxDrawable* drawable = w.getDrawable(&w);
                            // The measured width depends on the drawable's font, so the default
                            // font is set first.
                            drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
                            promptWidth = drawable->getTextWidth(tyxString(c.prompt));
                            labelWidth = dialog.getRow(1)->label.getWidth();
                        },
                        clickCancel()});
        native::setTimer(main.getHandle(), 1, 10, &tick);
        dialog.showModal(&main);
        native::killTimer(main.getHandle(), 1);
        EXPECT_GT(bounds.right - bounds.left, 500);
        EXPECT_LE(bounds.right - bounds.left, native::getScreenWidth());
        EXPECT_EQ(labelWidth >= promptWidth, c.whole) << labelWidth << " for " << promptWidth;
        frame() = nullptr;
    }
}

TEST_F(ValueDialogs, RequiredRowsAreListed)
{
    tyxFrame main;
    frame() = &main;
    tyxMultipleInputDialog dialog;
    dialog.addField(u"First Name:", u" ", 1, -1);
    dialog.addField(u"Last Name:", u"", 1, -1);
    dialog.addField(u"Tab:", u"\t", 1, -1);
    std::string seen;
    // No answer is queued here, so the box's text arrives in this handler. It stays in place for
    // the rest of the test, and the loop at the end reads seen again.
    native::setUnexpectedBoxHandler([&](const std::string& text) { seen = text; });
    steps().assign({clickOk(), clickCancel()});
    native::setTimer(main.getHandle(), 1, 10, &tick);
    dialog.showModal(&main);
    native::killTimer(main.getHandle(), 1);
    // The rows holding a space or nothing are listed; the one holding a tab counts as filled.
    EXPECT_EQ(seen, "Required Data is Missing: The following fields are required:\nFirst Name:\nLast Name:");
    EXPECT_EQ(dialog.accepted, 0);
    frame() = nullptr;

    tyxString a = u"a", b = u"b";
    // Rows follow the order of the arguments: an edit in row 1 changes b, while a comes back as it
    // went in.
    EXPECT_TRUE(run({with<tyxMultipleInputDialog>([](tyxMultipleInputDialog& d) { d.getRow(1)->field.setText(u"B2"); }),
                     clickOk()},
                    [&] { return askTwoStrings(nullptr, u"One:", a, u"Two:", b, u"Two values", -1, 2); }));
    EXPECT_EQ(a, u"a");
    EXPECT_EQ(b, u"B2");
    tyxString c1 = u"1", c2 = u"2", c3 = u"3", c4 = u"4";
    EXPECT_TRUE(run({with<tyxMultipleInputDialog>([](tyxMultipleInputDialog& d) {
                         EXPECT_EQ(d.getRowCount(), 4);
                         d.getRow(3)->field.setText(u"four");
                     }),
                     pressKey(native::vk::returnKey)},
                    [&] {
                        return askFourStrings(nullptr, u"1", c1, u"2", c2, u"3", c3, u"4", c4, u"Four", -1, -1, -1, -1);
                    }));
    EXPECT_EQ(c4, u"four");

    // Three values, required: a blank one keeps the prompt open, and without the flag it is taken.
    for (bool required : {true, false}) {
        // Cleared each round, so an empty seen in the second one proves that no box came up.
        seen.clear();
        tyxString d1 = u"Salt", d2 = u" ", d3 = u"1";
        // If required, this first OK is refused over the blank Quantity, and two more steps fill
        // it in and press OK again. Without the flag it is the whole script, and the blank comes
        // back as it was.
        std::vector<Step> script = {clickOk()};
        if (required) {
            script.push_back(
                with<tyxMultipleInputDialog>([](tyxMultipleInputDialog& d) { d.getRow(1)->field.setText(u"2"); }));
            script.push_back(clickOk());
        }
        EXPECT_TRUE(run(std::move(script), [&] {
            return askThreeStrings(nullptr, u"Description:", d1, u"Quantity:", d2, u"Cost:", d3, u"Line", -1, 2, 2,
                                   required);
        }));
        EXPECT_EQ(seen, required ? "Required Data is Missing: The following fields are required:\nQuantity:" : "");
        EXPECT_EQ(d2, required ? u"2" : u" ");
    }
}

} // namespace
