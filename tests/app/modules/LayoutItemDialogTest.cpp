/*
 * Runs the dialog for one floor layout tile modally and checks what it shows and what it leaves
 * behind. A case may preset the dialog's values; runTile then shows it, plays the scripted steps
 * while it is open, and flattens the result into one string after it closes. One test reads the
 * controls and their layout, the other goes through the ways to leave the form and the messages
 * shown on the way.
 */
#include "ModulesFixture.h"

#include "app/modules/restaurant/LayoutItemDialog.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxLabel.h"

#include <string>
#include <vector>

namespace {

using Tile = LayoutItemDialog;

class FloorLayoutDesignerTile : public ModulesFixture {
protected:
    struct Outcome {
        // Starts at neither 0 (cancelled) nor 1 (saved), so a run that did not reach the end of
        // the dialog cannot pass for a cancel.
        int saved = -1;
        std::string values; // name|action|picture|column span x row span|background|foreground
    };
    // Reads the dialog's own values, not its controls, so typed text shows up here once the dialog
    // has taken it over.
    static std::string valuesOf(const Tile& d)
    {
        return utf8(d.name) + "|" + utf8(d.actionName) + "|" + utf8(d.imagePath) + "|" + std::to_string(d.columnSpan) +
               "x" + std::to_string(d.rowSpan) + "|" + utf8(d.backgroundColor.toString()) + "|" +
               utf8(d.foregroundColor.toString());
    }
    Outcome runTile(std::vector<Step> script, const std::function<void(Tile&)>& preset = {})
    {
        Outcome outcome;
        run(std::move(script), [&](tyxFrame& main) {
            Tile dialog;
            // Presets have to be in place before showModal, because the script's steps already run
            // inside that call.
            if (preset)
                preset(dialog);
            dialog.showModal(&main);
            // Copied here because the dialog is destroyed when this lambda ends.
            outcome = {dialog.saved, valuesOf(dialog)};
        });
        return outcome;
    }
    // Fills the controls directly instead of through key presses, which also lets a case try spans
    // such as 0 and -4. The strings are captured by copy because the step runs after this function
    // has returned.
    static Step type(std::u16string name, std::u16string action, std::u16string picture, int columnSpan, int rowSpan)
    {
        return with<Tile>([=](Tile& d) {
            d.getNameField().setText(tyxString(name));
            d.getActionNameField().setText(tyxString(action));
            d.getImagePathField().setText(tyxString(picture));
            d.getColumnSpanSpinner().setValue(columnSpan);
            d.getRowSpanSpinner().setValue(rowSpan);
        });
    }
    static Step press(const tyxButton& (Tile::*button)() const)
    {
        return click<Tile>([button](Tile& d) -> const tyxButton& { return (d.*button)(); });
    }
    static Step key(int virtualKey)
    {
        return [virtualKey](tyxWindow&, native::WindowHandle h) {
            // The inherited key is named with its class because this function hides it:
            // unqualified, the name would find this one, which gives a Step and not a message.
            const native::Message message = DialogScriptOver::key(virtualKey);
            native::postInput(h, message);
            native::translateMessage(message);
        };
    }
};

// The form: its size, the captions beside their controls, the spinners' range, and the
// values it was given shown in the controls (white on black text and spans of 1 unless
// preset).
TEST_F(FloorLayoutDesignerTile, ShowsItsValuesInTheForm)
{
    struct Case {
        const char* name;
        std::function<void(Tile&)> preset;
        std::vector<std::string> controls; // name, action, picture, background, foreground, spans
    };
    const Case cases[] = {
        {"new", {}, {"", "", "", "255,255,255", "0,0,0", "1", "1"}},
        {"preset",
         [](Tile& d) {
             d.name = u"Table 8";
             d.actionName = u"TABLE";
             // The leading blank checks that a given path is shown untrimmed.
             d.imagePath = u" pictures/t8.png";
             d.backgroundColor = tyxColor(10, 20, 30);
             d.foregroundColor = tyxColor(200, 210, 220);
             d.columnSpan = 3;
             d.rowSpan = 2;
         },
         {"Table 8", "TABLE", " pictures/t8.png", "10,20,30", "200,210,220", "3", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> expected = c.controls;
        // Capturing expected by reference works because runTile returns after the dialog has
        // closed, while expected is still alive.
        runTile({with<Tile>([&expected](Tile& d) {
                     EXPECT_EQ(d.getWidth(), 450 + 1);
                     EXPECT_EQ(d.getHeight(), 320 + 1);
                     const std::vector<std::string> controls{
                         utf8(d.getNameField().getText()),
                         utf8(d.getActionNameField().getText()),
                         utf8(d.getImagePathField().getText()),
                         utf8(d.getBackgroundChooser().getColor().toString()),
                         utf8(d.getForegroundChooser().getColor().toString()),
                         utf8(d.getColumnSpanSpinner().getText()),
                         utf8(d.getRowSpanSpinner().getText())};
                     EXPECT_EQ(controls, expected);
                     // Listed from top to bottom, since the loop below requires each control to
                     // lie lower than the one before it.
                     const std::vector<std::pair<const tyxComponent*, const char*>> captions{
                         {&d.getNameField(), "Name:"},
                         {&d.getActionNameField(), "Action Name:"},
                         {&d.getImagePathField(), "Image Path:"},
                         {&d.getBackgroundChooser(), "Background Color:"},
                         {&d.getForegroundChooser(), "Foreground Color:"},
                         {&d.getColumnSpanSpinner(), "Column Span:"},
                         {&d.getRowSpanSpinner(), "Row Span:"}};
                     int lastY = -1;
                     for (const auto& [control, caption] : captions) {
                         const tyxLabel* label = d.getForm().captionOf(control);
                         // The label is dereferenced right after this, so a missing caption has to
                         // end the step here.
                         ASSERT_NE(label, nullptr) << caption;
                         EXPECT_EQ(utf8(label->getText()), caption);
                         // A caption starts at the same height as its control and ends to the left
                         // of it, without touching or overlapping.
                         EXPECT_EQ(label->getBounds().y, control->getBounds().y) << caption;
                         EXPECT_LT(label->getBounds().getRight(), control->getBounds().x) << caption;
                         EXPECT_GT(control->getBounds().y, lastY) << caption;
                         lastY = control->getBounds().y;
                     }
                     for (const tyxSpinner* spinner : {&d.getColumnSpanSpinner(), &d.getRowSpanSpinner()}) {
                         EXPECT_EQ(spinner->getMinimum(), 1);
                         EXPECT_EQ(spinner->getMaximum(), 20);
                         EXPECT_EQ(spinner->getStep(), 1);
                     }
                     EXPECT_EQ(d.getNameField().getMaxLength(), 30);
                     EXPECT_EQ(d.getActionNameField().getMaxLength(), 30);
                     EXPECT_EQ(d.getImagePathField().getMaxLength(), 255);
                     // After the loop lastY is the top of the row span spinner, the lowest
                     // control, so OK has to start further down.
                     EXPECT_GT(d.getOkButton().getBounds().y, lastY);
                 }),
                 snapshot(std::string("floor-tile-") + c.name), press(&Tile::getCancelButton)},
                c.preset);
    }
}

// OK's checks in order: a name, then an action name, both trimmed; a refusal keeps the
// form open with what was typed. The picture path is kept as typed and a span below 1 is 1.
// Cancel keeps the values given; Enter does nothing and Escape is Cancel.
TEST_F(FloorLayoutDesignerTile, OkChecksTheEntry)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Outcome outcome;
        std::vector<std::string> shown;
    };
    // Used after a press that must not close the form: saved is still 0, and the name box holds
    // the text exactly as typed, blanks included.
    const auto stays = [](std::string name) {
        return with<Tile>([name](Tile& d) {
            EXPECT_EQ(d.saved, 0);
            EXPECT_EQ(utf8(d.getNameField().getText()), name);
        });
    };
    // Built member by member: GCC 12 at -O3 takes the strings of a braced Case
    // for uninitialised.
    const auto make = [](const char* name, std::vector<Step> steps, int saved, std::string values,
                         std::vector<std::string> boxes) {
        Case c;
        c.name = name;
        c.steps = std::move(steps);
        c.outcome.saved = saved;
        c.outcome.values = std::move(values);
        c.shown = std::move(boxes);
        return c;
    };
    std::vector<Case> cases;
    // Cancel is needed to end the run after a refusal. The expected values are the defaults, so
    // the typed "TABLE" was not taken over.
    cases.push_back(
        make("no name",
             {type(u"", u"TABLE", u"", 1, 1), press(&Tile::getOkButton), stays(""), press(&Tile::getCancelButton)}, 0,
             "|||1x1|255,255,255|0,0,0", {": Please enter a name"}));
    // Three blanks count as no name, yet the box keeps them: the check trims a copy, not the
    // control.
    cases.push_back(make(
        "blank name",
        {type(u"   ", u"TABLE", u"", 1, 1), press(&Tile::getOkButton), stays("   "), press(&Tile::getCancelButton)}, 0,
        "|||1x1|255,255,255|0,0,0", {": Please enter a name"}));
    // The name is valid here and still missing from the values, so nothing is taken over until
    // both checks have passed.
    cases.push_back(make("blank action name",
                         {type(u"Table 1", u"  ", u"", 1, 1), press(&Tile::getOkButton), stays("Table 1"),
                          press(&Tile::getCancelButton)},
                         0, "|||1x1|255,255,255|0,0,0", {": Please enter the action name"}));
    // A column span of 20 is the spinner's maximum and passes unchanged. The color is set through
    // the chooser and arrives as 1,2,3, while the untouched foreground stays black.
    cases.push_back(make("trimmed, the picture as typed, spans kept",
                         {type(u"  Table 1 ", u" TABLE  ", u" pictures/a b.png ", 20, 3),
                          with<Tile>([](Tile& d) { d.getBackgroundChooser().setColor(tyxColor(1, 2, 3)); }),
                          press(&Tile::getOkButton)},
                         1, "Table 1|TABLE| pictures/a b.png |20x3|1,2,3|0,0,0", {}));
    // Both numbers lie below the spinners' minimum of 1, and the saved tile reads 1x1.
    cases.push_back(make("spans of 0 and below are 1",
                         {type(u"Table 2", u"TABLE", u"", 0, -4), press(&Tile::getOkButton)}, 1,
                         "Table 2|TABLE||1x1|255,255,255|0,0,0", {}));
    // The step after Enter finds the form still open and unsaved. Cancel then drops the picture
    // and the 2x2 spans along with the texts.
    cases.push_back(make("Enter does nothing, Cancel keeps the values",
                         {type(u"Table 3", u"TABLE", u"x.png", 2, 2), key(native::vk::returnKey), stays("Table 3"),
                          press(&Tile::getCancelButton)},
                         0, "|||1x1|255,255,255|0,0,0", {}));
    // No button press follows, so Escape itself has to close the form, with saved left at 0.
    cases.push_back(make("Escape is Cancel", {type(u"Table 4", u"TABLE", u"x.png", 2, 2), key(native::vk::escape)}, 0,
                         "|||1x1|255,255,255|0,0,0", {}));
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The messages of all runs gather in this one list, so without clearing it a refusal from
        // an earlier case would show up in the next.
        shown.clear();
        // Just the steps are moved out of the case; its expected outcome and messages are still
        // read below.
        const Outcome outcome = runTile(std::move(c.steps));
        EXPECT_EQ(outcome.saved, c.outcome.saved);
        EXPECT_EQ(outcome.values, c.outcome.values);
        EXPECT_EQ(shown, c.shown);
    }
}

} // namespace
