/*
 * Drives the dialog that adds, edits or deletes one modifier, and compares three things: what the
 * dialog hands its opener, which boxes it shows, and what the Modifier table holds afterwards.
 * Each test walks a table of cases; runDetail opens a fresh dialog per case, plays the script and
 * copies the results out before the dialog is gone. The cases in a table share one database, so
 * their order matters where one of them changes a row.
 */
#include "ModifierFixture.h"

#include "app/modules/restaurant/App_ModifierDetailDialog.h"
#include "framework/platform/VirtualKey.h"

#include <string>
#include <vector>

namespace {

using Detail = App_ModifierDetailDialog;

class ModifierDetail : public ModifierFixture {
protected:
    struct Outcome {
        // Both flags start at -1, a value no case expects, so a run that never reached the end of
        // the dialog cannot pass for a cancelled one.
        int saved = -1;
        int deleted = -1;
        tyxString key;
        tyxString name;
        tyxString price;
    };
    Outcome runDetail(const tyxString& categoryKey, const tyxString& modifierKey, std::vector<Step> script)
    {
        Outcome out;
        run(std::move(script), [&](tyxFrame& main) {
            Detail dialog(categoryKey, modifierKey);
            dialog.showModal(&main);
            // Read after showModal returns and while the dialog still exists, as it ends with this
            // callback.
            out = {dialog.saved, dialog.deleted, dialog.modifierKey, dialog.getNameText(), dialog.getPriceText()};
        });
        return out;
    }
    static Step on(std::function<void(Detail&)> action) { return with<Detail>(std::move(action)); }
    static Step press(const tyxButton& (Detail::*button)() const)
    {
        return click<Detail>([button](Detail& d) -> const tyxComponent& { return (d.*button)(); });
    }
    // The strings are taken by value and copied into the step, so callers may pass temporaries.
    static Step fill(std::u16string name, std::u16string price)
    {
        return on([=](Detail& d) {
            d.getNameField().setText(tyxString(name));
            d.getPriceField().setText(tyxString(price));
        });
    }
};

// OK with each kind of entry: refusals keep the dialog open with the typed text in place,
// a save closes it with the row's key; the stored name is trimmed.
TEST_F(ModifierDetail, OkStoresTheTrimmedNameOrSaysWhyNot)
{
    const tyxString sauces = category(u"Sauces");
    const tyxString mayo = modifier(sauces, u"Mayo", 0.5);
    const tyxString gone = modifier(sauces, u"Ketchup", 0.25);
    // Leaves a key that was once valid, so the "row gone" case behaves like an edit of a row that
    // was removed in the meantime.
    exec("DELETE FROM Modifier WHERE tyxuid = '" + utf8(gone) + "'");
    struct {
        const char* what;
        tyxString key;
        const char16_t* name;
        const char16_t* price;
        std::string box;  // the refusal, empty when it saved
        // Carries on from case to case: the third adds "Garlic dip" and the fourth renames "Mayo",
        // which the fifth then expects.
        std::string rows; // every Modifier row afterwards
        double priceAfter;
        bool byEnter = false; // Enter in the name field instead of a click on OK
    } cases[] = {
        {"empty name", tyxString(), u"", u"1.00", "Error: Please enter the modifier name", "Mayo|" , 0},
        {"blanks", tyxString(), u"   ", u"1.00", "Error: Modifier Name is not set", "Mayo|", 0},
        {"new, no price", tyxString(), u"  Garlic dip ", u"", "", "Mayo|;Garlic dip|", 0, true},
        {"edit", mayo, u"Vegan mayo ", u"0.75", "", "Vegan mayo|;Garlic dip|", 0.75},
        {"row gone", gone, u"Ketchup", u"0.25",
         ": Error retrieving the original modifier record in order to update it", "Vegan mayo|;Garlic dip|", 0},
    };
    // An empty name and one of blanks are refused with different messages, so both are needed. An
    // empty price is no refusal and is stored as 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        std::vector<Step> script = {fill(c.name, c.price),
                                    c.byEnter ? pressKey(native::vk::returnKey) : press(&Detail::getOkButton)};
        // A refusal leaves the dialog open, so this extra step checks the box and the typed name,
        // then cancels to end the run. After a save the dialog has closed itself and the step
        // would find none.
        if (!c.box.empty())
            script.push_back(on([&c, this](Detail& d) {
                EXPECT_EQ(shown, std::vector<std::string>{c.box}) << c.what;
                EXPECT_EQ(d.getNameField().getText(), tyxString(c.name)) << "the entry stays";
                d.cancel();
            }));
        const Outcome out = runDetail(sauces, c.key, std::move(script));
        EXPECT_EQ(out.saved, c.box.empty() ? 1 : 0) << c.what;
        EXPECT_EQ(out.deleted, 0) << c.what;
        std::string names;
        for (const std::string& row : rows("SELECT Name FROM Modifier WHERE isactive <> 'N' AND CategoryID = '" +
                                           utf8(sauces) + "' ORDER BY NativeID"))
            names += (names.empty() ? "" : ";") + row + "|";
        EXPECT_EQ(names, c.rows) << c.what;
        if (c.box.empty()) {
            // Only the stored name is trimmed: the opener sees "  Garlic dip " while the table
            // holds "Garlic dip".
            EXPECT_EQ(out.name, tyxString(c.name)) << "the opener gets the name as typed";
            EXPECT_FALSE(out.key.isEmpty());
            if (!c.key.isEmpty()) {
                EXPECT_EQ(out.key, c.key) << "an edit keeps its row";
            }
            EXPECT_DOUBLE_EQ(storedPrice(out.key), c.priceAfter) << c.what;
        }
    }
    // Counts inactive rows too. Mayo and the new Garlic dip remain, so the edit changed its row in
    // place and the refusals added nothing.
    EXPECT_EQ(single("SELECT COUNT(*) FROM Modifier"), "2");
}

// Opening shows the stored row only when both its key and its category match; a new
// modifier has no "Delete".
TEST_F(ModifierDetail, OpeningLooksUpTheRowByKeyAndCategory)
{
    const tyxString sauces = category(u"Sauces");
    const tyxString sides = category(u"Sides");
    const tyxString mayo = modifier(sauces, u"Mayo", 0.5);
    struct {
        tyxString categoryKey;
        tyxString modifierKey;
        const char16_t* name;
        const char16_t* price;
        // Depends on a key having been passed and not on the row being found: a wrong category or
        // an unknown key leaves the fields empty but still shows the button.
        bool deleteShown;
    } cases[] = {
        {sauces, mayo, u"Mayo", u"0.50", true},
        {sides, mayo, u"", u"", true},
        {sauces, u"no-such-key", u"", u"", true},
        {sauces, tyxString(), u"", u"", false},
    };
    for (const auto& c : cases) {
        runDetail(c.categoryKey, c.modifierKey, {on([&c](Detail& d) {
                      EXPECT_EQ(d.getTitle(), u"Modifier");
                      EXPECT_EQ(d.getNameField().getText(), tyxString(c.name));
                      EXPECT_EQ(d.getPriceField().getText(), tyxString(c.price));
                      // A button that was never put into the dialog has no parent.
                      EXPECT_EQ(d.getDeleteButton().getParent() != nullptr, c.deleteShown);
                      EXPECT_GT(d.getOkButton().getBounds().width, 0);
                  }),
                                                 press(&Detail::getCancelButton)});
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Cancel, Escape and Delete: nothing is stored but a confirmed deletion.
TEST_F(ModifierDetail, CancelEscapeAndDelete)
{
    const tyxString sauces = category(u"Sauces");
    const tyxString mayo = modifier(sauces, u"Mayo", 0.5);
    struct {
        const char* what;
        std::vector<Step> script;
        int saved, deleted;
        // A box answered from the queue leaves no entry here. With nothing queued the confirmation
        // is recorded and counts as a no.
        std::vector<std::string> boxes;
        std::string active;
    } cases[] = {
        {"cancel", {fill(u"Aioli", u"2"), press(&Detail::getCancelButton)}, 0, 0, {}, "Y"},
        {"escape", {fill(u"Aioli", u"2"), pressKey(native::vk::escape)}, 0, 0, {}, "Y"},
        {"delete, no",
         {queue(no), press(&Detail::getDeleteButton), on([](Detail& d) { d.cancel(); })},
         0,
         0,
         {},
         "Y"},
        {"delete, closed box", {press(&Detail::getDeleteButton), on([](Detail& d) { d.cancel(); })}, 0, 0,
         {"Confirm Deletion: Are you sure you want to delete this modifier?"}, "Y"},
        {"delete, yes", {queue(yes), press(&Detail::getDeleteButton)}, 0, 1, {}, "N"},
    };
    // Not const, since each script is moved out of its case.
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        const Outcome out = runDetail(sauces, mayo, std::move(c.script));
        EXPECT_EQ(out.saved, c.saved) << c.what;
        EXPECT_EQ(out.deleted, c.deleted) << c.what;
        EXPECT_EQ(shown, c.boxes) << c.what;
        EXPECT_EQ(single("SELECT isactive FROM Modifier WHERE tyxuid = '" + utf8(mayo) + "'"), c.active) << c.what;
        EXPECT_EQ(single("SELECT Name FROM Modifier WHERE tyxuid = '" + utf8(mayo) + "'"), "Mayo") << c.what;
    }
}

} // namespace
