/*
 * Opens the on-screen keyboard dialog, presses its keys by script and checks the text it hands
 * back. The dialog runs modally, so a test first builds a list of steps and then passes run() the
 * call that opens the dialog. The first tests create the dialog themselves and read its result;
 * the last two open it from a text field or a masked field and check that an accepted text reaches
 * the field with a single change event.
 */
#include "DialogScriptFixture.h"

#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxKeyboardDialog.h"

namespace {

class KeyboardDialog : public DialogScriptFixture {
protected:
    // Presses the keys (captions; the pad is found by looking in both) and then OK.
    static std::vector<Step> press(const std::vector<std::u16string>& keys, Step ending = clickOk())
    {
        std::vector<Step> script;
        // One step per key. The name is captured by value because the steps run later, while the
        // dialog is open and this function has long returned.
        for (const std::u16string& name : keys)
            script.push_back(with<tyxKeyboardDialog>([name](tyxKeyboardDialog& d, native::WindowHandle h) {
                const auto& numbers = d.getNumberPad().getButtons();
                // Compares the first caption line only. A key that is on both pads is pressed on
                // the number pad.
                const bool onNumbers = std::any_of(numbers.begin(), numbers.end(), [&](const ButtonGridItem& item) {
                    return item.captionLines[0] == name.c_str();
                });
                pressButton(h, onNumbers ? d.getNumberPad() : d.getLetterPad(), name);
            }));
        script.push_back(std::move(ending));
        return script;
    }
    // The button's bounds are read when the step runs, so the script can be built before there is
    // a dialog.
    static Step clickOk()
    {
        return with<tyxKeyboardDialog>(
            [](tyxKeyboardDialog& d, native::WindowHandle h) { clickRect(h, d.getOkButton().getBounds()); });
    }
    static Step clickCancel()
    {
        return with<tyxKeyboardDialog>(
            [](tyxKeyboardDialog& d, native::WindowHandle h) { clickRect(h, d.getCancelButton().getBounds()); });
    }

    // What a text field shows, as pixels.
    std::vector<native::Color> inkOf(tyxTextField& field)
    {
        // The canvas is created on the first call and kept, so both fields of a comparison are
        // drawn on the same surface.
        if (canvas.width() == 0) {
            EXPECT_TRUE(canvas.create(1000, 900));
            canvasDrawable.getNativeGraphic()->attachDC(&canvas);
        }
        // Wiped to white first, or ink left by the field drawn before could show up in this one's
        // pixels.
        canvas.fillRect(native::Rect{0, 0, 400, 40}, native::Color{255, 255, 255});
        field.setLocation(0, 0);
        field.setSize(300, 25);
        field.paint(&canvasDrawable, field.getBounds());
        std::vector<native::Color> pixels;
        // Reads 19 lines of 197 pixels inside the 300 x 25 field, leaving out the outermost 3
        // pixels where a border would be.
        for (int y = 3; y < 22; ++y)
            for (int x = 3; x < 200; ++x)
                pixels.push_back(canvas.pixel(x, y));
        return pixels;
    }
};

TEST_F(KeyboardDialog, KeysTypeIntoTheControlOfTheKind)
{
    struct Case {
        const char* name;
        int kind;
        const char16_t* mask;
        int decimals;
        const char16_t* preset;
        std::vector<std::u16string> keys;
        const char* result;
        // Whether the dialog is expected to use its masked input for this kind, rather than the
        // plain text input.
        bool masked;
    };
    // For "edit keys", A B C and two LEFT put the caret behind A; DEL removes B, BACK removes A,
    // RIGHT passes C and D is appended, giving "CD". A date of eight digits comes back with the
    // year first, 12252024 as 20241225, while the three digits 122 come back as typed.
    const std::vector<Case> cases = {
        {"date typed month, day, year", 7, u"", 2, u"", {u"1", u"2", u"2", u"5", u"2", u"0", u"2", u"4"}, "20241225", true},
        {"date of neither 8 nor 10 characters", 7, u"", 2, u"", {u"1", u"2", u"2"}, "122", true},
        {"blank, SPACE and the ampersand", 1, u"", 2, u"", {u"A", u" ", u"SPACE", u"&", u"B"}, "A  &B", false},
        {"the colon key types what it shows", 1, u"", 2, u"", {u"A", u":"}, "A:", false},
        {"edit keys", 1, u"", 2, u"", {u"A", u"B", u"C", u"LEFT", u"LEFT", u"DEL", u"BACK", u"RIGHT", u"D"}, "CD", false},
        {"typing goes on after the preset", 1, u"", 2, u"ab", {u"C"}, "abC", false},
        {"a kind of no layout is plain text", 2, u"", 2, u"", {u"Q", u"1"}, "Q1", false},
        {"password gives the plain text", 15, u"", 2, u"", {u"P", u"W", u"9"}, "PW9", false},
        {"number", 6, u"", 2, u"", {u"4", u"2"}, "42", true},
        {"custom mask drops its literals", 3, u"##-##", 2, u"", {u"1", u"2", u"3", u"4"}, "1234", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxKeyboardDialog dialog(c.kind, c.mask, 0, c.decimals);
        // Set before the dialog is shown; typing then continues behind it, so "ab" and the key C
        // give "abC".
        dialog.setInitialText(c.preset);
        run(press(c.keys), [&] { return dialog.showModal(frame.get()); });
        EXPECT_EQ(dialog.accepted, 1);
        EXPECT_EQ(dialog.getTitle().toUtf8(), "Keyboard");
        EXPECT_EQ(dialog.usesMaskedInput(), c.masked);
        EXPECT_EQ(dialog.getResultText().toUtf8(), c.result);
    }
}

// The result of a password is plain text, so the stars can only be seen in the drawing. Three keys
// must look exactly like a plain field holding "***".
TEST_F(KeyboardDialog, APasswordShowsStars)
{
    tyxKeyboardDialog dialog(15, u"", 0, 2);
    run(press({u"P", u"W", u"9"}), [&] { return dialog.showModal(frame.get()); });
    tyxTextField stars;
    stars.setText(u"***");
    // Both fields go through inkOf, which gives them the same place and size; otherwise the pixels
    // could differ for reasons other than the text.
    EXPECT_EQ(inkOf(dialog.getTextInput()), inkOf(stars));
}

// Both ways out are tried after a key was pressed, so there is an edit that must not count as
// accepted.
TEST_F(KeyboardDialog, CancelAndTheCloseBoxLeaveItUnaccepted)
{
    for (bool useCloseBox : {false, true}) {
        SCOPED_TRACE(useCloseBox ? "close box" : "Cancel");
        tyxKeyboardDialog dialog(1, u"", 0, 2);
        dialog.setInitialText(u"kept");
        run(press({u"X"}, useCloseBox ? closeBox() : clickCancel()), [&] { return dialog.showModal(frame.get()); });
        EXPECT_EQ(dialog.accepted, 0);
    }
}

TEST_F(KeyboardDialog, TheFieldsOpenItFromTheirIconAndTakeTheAcceptedText)
{
    theApplication().setOnScreenKeyboardEnabled(1);

    // A text field shows the icon; the dialog carries its title, and OK hands the text
    // over with one change notification.
    tyxTextField field;
    showAlone(field, 400, 60);
    field.setTitle(u"Customer name");
    field.setText(u"");
    ChangeLog changes;
    field.setDataChangeHandler(&changes);
    // The field is painted and the queue emptied before the icon's rectangle is read. The check
    // below stops the test if there is no icon, as the press would then have nothing to hit.
    frame->paintNow();
    drainQueue();
    ASSERT_GT(field.getKeyboardIconRect().width, 1) << "no keyboard icon";
    std::string title;
    // The title is read in a step of its own ahead of the keys, while the dialog is still open.
    std::vector<Step> script = {with<tyxKeyboardDialog>(
        [&](tyxKeyboardDialog& d, native::WindowHandle) { title = d.getTitle().toUtf8(); })};
    for (Step& step : press({u"4", u"2"}))
        script.push_back(std::move(step));
    run(script, [&] {
        pressIn(field.getKeyboardIconRect());
        return 0;
    });
    EXPECT_EQ(title, "Customer name");
    EXPECT_EQ(field.getText().toUtf8(), "42");
    // Two keys were pressed, but the field changes once, when OK hands over the finished text.
    EXPECT_EQ(changes.events.size(), 1u);

    // Cancelled: nothing changes.
    changes.events.clear();
    run(press({u"7"}, clickCancel()), [&] {
        pressIn(field.getKeyboardIconRect());
        return 0;
    });
    EXPECT_EQ(field.getText().toUtf8(), "42");
    EXPECT_TRUE(changes.events.empty());
}

// A masked field has a shown form and a value, such as "12-34" and "1234". The change event must
// carry the shown form for both the old and the new text, while getText gives the value.
TEST_F(KeyboardDialog, AMaskedFieldKeepsItsShownFormAndRaisesOneChange)
{
    theApplication().setOnScreenKeyboardEnabled(1);
    struct Case {
        const char* name;
        std::function<void(tyxMaskedField&)> kind;
        const char16_t* before; // the field's text
        std::vector<std::u16string> keys;
        const char* oldShown;
        const char* shown;
        const char* value;
    };
    // The date's eight digits overwrite the preset from the start. The number case instead removes
    // the preset 5 with BACK and then types 42, which is shown without added decimals.
    const std::vector<Case> cases = {
        {"custom mask", [](tyxMaskedField& f) { f.setMask(u"##-##"); }, u"", {u"1", u"2", u"3", u"4"}, "__-__", "12-34",
         "1234"},
        {"date",
         [](tyxMaskedField& f) { f.setDateMask(); },
         u"20240101",
         {u"1", u"2", u"2", u"5", u"2", u"0", u"2", u"4"}, // over the preset
         "01/01/2024",
         "12/25/2024",
         "20241225"},
        {"number", [](tyxMaskedField& f) { f.setNumericMask(2); }, u"5", {u"BACK", u"4", u"2"}, "5", "42", "42"},
    };
    // All placed at once, one row each: the panel keeps its children to the end.
    std::vector<std::unique_ptr<tyxMaskedField>> fields;
    tyxTablePanel* panel = frame->getContentPanel();
    panel->addColumn(300);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        fields.push_back(std::make_unique<tyxMaskedField>());
        panel->addRow(30);
        fields[i]->setParent(panel);
        panel->add(fields[i].get(), 0, static_cast<int>(i));
    }
    native::moveWindow(frame->getHandle(), native::Rect{0, 0, 400, 200}, false);
    native::showWindow(frame->getHandle(), native::ShowCommand::show);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        tyxMaskedField& field = *fields[i];
        // The mask is set before the text, so that the text is taken in under it: 20240101 shows
        // as 01/01/2024.
        c.kind(field);
        field.setText(c.before);
        ChangeLog changes;
        // Attached only after the starting text is set, so that setting it cannot add to the one
        // expected event.
        field.setDataChangeHandler(&changes);
        frame->paintNow();
        drainQueue();
        run(press(c.keys), [&] {
            pressAt(field.getKeyboardTarget().x, field.getKeyboardTarget().y);
            return 0;
        });
        EXPECT_EQ(field.getDisplayedText().toUtf8(), c.shown);
        EXPECT_EQ(field.getText().toUtf8(), c.value);
        ASSERT_EQ(changes.events.size(), 1u);
        EXPECT_EQ(changes.events[0].oldText.toUtf8(), c.oldShown);
        EXPECT_EQ(changes.events[0].newText.toUtf8(), c.shown);
        EXPECT_EQ(changes.events[0].sourceId, field.getId());
        // The recorder lives for one round of the loop but the field lives on, so the field must
        // let go of it before it is destroyed.
        field.setDataChangeHandler(nullptr);
    }
}

} // namespace
