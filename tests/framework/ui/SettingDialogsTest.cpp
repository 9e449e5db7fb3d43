/*
 * Runs the drive, colour and font prompts by clicking their buttons and compares what the caller's
 * variables hold afterwards. Each test gives DialogScript::run a list of steps and a lambda that
 * opens the prompt; the steps act on the dialog while it is open. An accepted prompt writes its
 * result back, a cancelled one must leave the variables alone. Where OK is to be refused, an
 * answer for the warning box is queued beforehand, and a cancel step ends the dialog, which has
 * stayed open.
 */
#include "DialogScript.h"
#include "InputFieldFixture.h"

#include "framework/ui/SettingDialogs.h"
#include "framework/ui/tyxDropdownList.h"
#include "framework/ui/tyxGetColorDialog.h"
#include "framework/ui/tyxGetDriveDialog.h"
#include "framework/ui/tyxGetFontDialog.h"

namespace {

using Step = DialogScript::Step;

class SettingDialogs : public InputFieldFixture {
protected:
    // Turns an action on one dialog type into a step. The caller has to name Dialog, as it cannot
    // be deduced from a lambda. If another window is open, the step fails the test and the action
    // does not run.
    template <typename Dialog>
    static Step with(std::function<void(Dialog&, native::WindowHandle)> action)
    {
        return [action](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr);
            action(*dialog, h);
        };
    }
    // The bounds are looked up when the step runs, since the dialog does not exist yet when the
    // script is put together. A window of another type makes the reference cast throw
    // std::bad_cast.
    static Step ok()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            DialogScript::clickCentre(h, dynamic_cast<tyxValueDialog&>(w).getOkButton().getBounds());
        };
    }
    static Step cancel()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            DialogScript::clickCentre(h, dynamic_cast<tyxValueDialog&>(w).getCancelButton().getBounds());
        };
    }
    // The three colour fields, as if typed (the field raises its change as typing does).
    static Step colourFields(std::array<const char16_t*, 3> texts)
    {
        // The lambda copies the pointers, not the texts, so these must outlive the script; string
        // literals do.
        return with<tyxGetColorDialog>([texts](tyxGetColorDialog& d, native::WindowHandle) {
            for (int i = 0; i < 3; ++i) {
                d.getField(i).setText(texts[static_cast<std::size_t>(i)]);
                ChangeEvent change;
                d.dataChanged(change);
            }
        });
    }
    static std::vector<int> rgb(const tyxColor& c) { return {c.red, c.green, c.blue}; }
};

} // namespace

TEST_F(SettingDialogs, DriveByPathAndNoneChosenWarns)
{
    tyxString drive = u"kept";
    native::pushModalAnswer({3, ""}); // the warning
    // OK with no drive chosen brings the warning and leaves the dialog open, so the second step is
    // needed to end it.
    DialogScript::run(*frame, {ok(), cancel()}, [&] { EXPECT_FALSE(askDrive(nullptr, drive, u"Backup")); });
    EXPECT_EQ(drive, u"kept");

    DialogScript::run(*frame,
                      {with<tyxGetDriveDialog>([](tyxGetDriveDialog& d, native::WindowHandle h) {
                          EXPECT_GE(d.getBox().getItemCount(), 1);
                          EXPECT_EQ(d.getTitle(), u"Backup");
                          ASSERT_TRUE(d.getBox().setSelectedText(u"/"));
                          DialogScript::clickCentre(h, d.getOkButton().getBounds());
                      })},
                      [&] { EXPECT_TRUE(askDrive(nullptr, drive, u"Backup")); });
    EXPECT_EQ(drive, u"/");
}

TEST_F(SettingDialogs, ColourByPaletteOrNumbers)
{
    // A palette pick fills the fields and the preview.
    tyxColor color(9, 9, 9);
    DialogScript::run(*frame,
                      {with<tyxGetColorDialog>([](tyxGetColorDialog& d, native::WindowHandle h) {
                           // The click and the checks are separate steps, so the pick has been
                           // handled before the fields are read.
                           DialogScript::clickCentre(h, d.getChart().getSwatchRect(2));
                       }),
                       with<tyxGetColorDialog>([](tyxGetColorDialog& d, native::WindowHandle h) {
                           EXPECT_EQ(d.getField(0).getText(), u"255");
                           EXPECT_EQ(d.getField(1).getText(), u"255");
                           EXPECT_EQ(d.getField(2).getText(), u"0");
                           EXPECT_EQ(rgb(d.getPreview().getBackground()), (std::vector<int>{255, 255, 0}));
                           DialogScript::clickCentre(h, d.getOkButton().getBounds());
                       })},
                      [&] { EXPECT_TRUE(askColor(frame.get(), color)); });
    EXPECT_EQ(rgb(color), (std::vector<int>{255, 255, 0}));

    struct Case {
        const char* name;
        std::array<const char16_t*, 3> fields;
        bool accepted;
        std::vector<int> preview;
    };
    // The preview shows a colour even for refused input: 300 counts as 255, while -1, letters and
    // empty fields count as 0. Acceptance is stricter: three empty fields look as black as three
    // zeros, but are refused.
    for (const Case& c : {Case{"300 clamped in the preview, refused", {u"300", u"10", u"20"}, false, {255, 10, 20}},
                          Case{"all zero is black", {u"0", u"0", u"0"}, true, {0, 0, 0}},
                          Case{"all empty", {u"", u"", u""}, false, {0, 0, 0}},
                          Case{"letters beside numbers", {u"abc", u"5", u"5"}, false, {0, 5, 5}},
                          Case{"a sign", {u"-1", u"5", u"5"}, false, {0, 5, 5}}}) {
        SCOPED_TRACE(c.name);
        // Set anew each round, as an accepted colour overwrites it. No case uses 9, 9, 9, so an
        // untouched value can be told apart.
        color = tyxColor(9, 9, 9);
        if (!c.accepted)
            native::pushModalAnswer({3, ""}); // "No color selected"
        const std::vector<int> preview = c.preview;
        std::vector<Step> steps = {colourFields(c.fields),
                                   with<tyxGetColorDialog>([preview](tyxGetColorDialog& d, native::WindowHandle h) {
                                       EXPECT_EQ(rgb(d.getPreview().getBackground()), preview);
                                       DialogScript::clickCentre(h, d.getOkButton().getBounds());
                                   })};
        if (!c.accepted)
            steps.push_back(cancel());
        DialogScript::run(*frame, steps, [&] { EXPECT_EQ(askColor(frame.get(), color), c.accepted); });
        EXPECT_EQ(rgb(color), c.accepted ? c.preview : (std::vector<int>{9, 9, 9}));
    }
}

TEST_F(SettingDialogs, FontSizeStylesAndFace)
{
    const std::vector<tyxString>& installed = loadFontNames();
    ASSERT_FALSE(installed.empty());
    const tyxString face = installed.front();

    // As a typed size, 7 is refused and 8 taken. A preset that is too small is replaced on opening
    // instead: 6 shows as 10, and OK returns 10 with nothing typed. For refused cases result is
    // not read.
    struct Case {
        const char* name;
        tyxString face;
        double size;
        const char16_t* typed; // null: leave the size field as opened
        const char16_t* opened;
        bool accepted;
        double result;
    };
    for (const Case& c : {Case{"6 opens as 10", face, 6, nullptr, u"10", true, 10},
                          Case{"7 refused", face, 12, u"7", u"12", false, 0},
                          Case{"8 passes", face, 12, u"8", u"12", true, 8},
                          Case{"a face not installed", u"No Such Face 1234", 12, nullptr, u"12", false, 0}}) {
        SCOPED_TRACE(c.name);
        tyxString chosenFace = c.face;
        double size = c.size;
        // underlined alone starts at 1, so a mix-up with another style would show as soon as the
        // dialog opens.
        int bold = 0, italic = 0, underlined = 1;
        if (!c.accepted)
            native::pushModalAnswer({3, ""});
        const Case current = c;
        std::vector<Step> steps = {with<tyxGetFontDialog>([current](tyxGetFontDialog& d, native::WindowHandle h) {
            EXPECT_EQ(d.getSizeField().getText(), current.opened);
            EXPECT_EQ(d.getUnderlinedBox().isChecked(), 1);
            EXPECT_EQ(d.getItalicBox().isChecked(), 0);
            EXPECT_EQ(d.getBoldBox().isChecked(), 0);
            if (current.typed != nullptr)
                d.getSizeField().setText(current.typed);
            // Ticked in every case to make the write-back visible: bold returns as 1 when accepted
            // and stays 0 after a refusal and cancel.
            d.getBoldBox().setChecked(true);
            DialogScript::clickCentre(h, d.getOkButton().getBounds());
        })};
        if (!c.accepted)
            steps.push_back(cancel());
        DialogScript::run(*frame, steps, [&] {
            EXPECT_EQ(askFont(frame.get(), chosenFace, &size, &bold, &italic, &underlined), c.accepted);
        });
        if (c.accepted) {
            EXPECT_EQ(chosenFace, face);
            EXPECT_EQ(size, c.result);
            EXPECT_EQ(bold, 1);
            EXPECT_EQ(underlined, 1);
        } else {
            EXPECT_EQ(size, c.size);
            EXPECT_EQ(bold, 0);
        }
    }
}
