/*
 * Drives the gratuity dialog modally with scripted steps and checks which entries it accepts,
 * which it warns about and which employees it lists. The fixture opens the shop database and
 * stores three employees first, so a dialog built inside the run callback can list them. The steps
 * act on the dialog while showModal is running, and the results are read once it returns. Box
 * texts are compared through shown, which has to be cleared between cases that share a test.
 */
#include "DialogScript.h"

#include "app/records/EmployeeRecord.h"
#include "app/sales/App_GratuityDialog.h"

namespace {

using Gratuity = App_GratuityDialog;

class GratuityDialog : public DialogScript {
protected:
    void SetUp() override
    {
        DialogScript::SetUp();
        // A fatal assertion in the base setup only leaves that function, so without this check the
        // inserts would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        openShopDatabase();
        ASSERT_EQ(EmployeeRecord::createTable(database.get()), 1);
        char* message = nullptr;
        // Stored as Zed, Ann, Bob: a list kept in insertion order, or sorted by last name (Ames,
        // Cole, Lee), would fail the order check below.
        ASSERT_EQ(sqlite3_exec(raw(),
                               "INSERT INTO Employee (tyxuid, FirstName, LastName) VALUES ('E3','Zed','Ames'),"
                               " ('E1','Ann','Lee'), ('E2','Bob','Cole')",
                               nullptr, nullptr, &message),
                  SQLITE_OK)
            << (message ? message : "");
    }
};

TEST_F(GratuityDialog, EntriesAreCheckedAgainstEachOtherAndTheRange)
{
    const std::string tooMany = "Too many entries.: Please enter an amount or a ratio, but not both.";
    const std::string outside = "Please enter a new amount.: Amount is outside of the allowed range.";
    // With a percent of 10, an amount of 5.00 counts as a second entry, while 0 and 0.01 do not.
    // The range rows sit at its edges: -1 and 10000000 are refused, 9999999 itself passes.
    struct {
        const char16_t* amount;
        const char16_t* percent;
        bool sale; // the sale screen's range 0 to 9999999
        int key;
        int accepted;
        std::string warning;
    } cases[] = {
        {u"5.00", u"10", true, native::vk::returnKey, 0, tooMany},
        {u"0", u"10", true, native::vk::returnKey, 1, ""},
        {u"0.01", u"10", true, native::vk::returnKey, 1, ""}, // the percent then wins
        {u"-1", u"0", true, native::vk::returnKey, 0, outside},
        {u"10000000", u"0", true, native::vk::returnKey, 0, outside},
        {u"9999999", u"0", true, native::vk::returnKey, 1, ""},
        {u"-1", u"0", false, native::vk::returnKey, 1, ""}, // no range set: the wide default
        {u"12.50", u"0", true, native::vk::escape, 0, ""},
    };
    for (const auto& c : cases) {
        shown.clear();
        // Starts at -1 so that a callback that never got this far cannot pass for accepted or
        // refused.
        int accepted = -1;
        std::string amount, percent;
        std::vector<Step> script = {with<Gratuity>([&c](Gratuity& d) {
                                        d.getAmountField().setText(c.amount);
                                        d.getPercentSpinner().setText(c.percent);
                                    }),
                                    pressKey(c.key)};
        if (!c.warning.empty())
            script.push_back(pressKey(native::vk::escape)); // the refused dialog is still open
        run(std::move(script),
            [&](tyxFrame& main) {
                Gratuity dialog;
                if (c.sale)
                    dialog.setAllowedRange(0, 9999999, 2);
                dialog.setTitle(u"Set Gratuity");
                dialog.showModal(&main);
                accepted = dialog.isAccepted();
                // Copied out here because the dialog is destroyed when the callback ends.
                amount = dialog.getAmountField().getText().toUtf8();
                percent = dialog.getPercentSpinner().getText().toUtf8();
            });
        const std::string name = tyxString(c.amount).toUtf8() + " / " + tyxString(c.percent).toUtf8();
        EXPECT_EQ(accepted, c.accepted) << name;
        EXPECT_EQ(shown, c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning}) << name;
        // Compared as numbers, so a field that reformats 5.00 as 5 still passes.
        EXPECT_DOUBLE_EQ(utf8ToWide(percent).toDouble(), tyxString(c.percent).toDouble())
            << "entries kept after a warning: " << name;
        EXPECT_DOUBLE_EQ(utf8ToWide(amount).toDouble(), tyxString(c.amount).toDouble()) << name;
    }
}

TEST_F(GratuityDialog, EmployeesSortedAndRangeRules)
{
    std::string chosen;
    run({with<Gratuity>([](Gratuity& d) {
             std::vector<std::string> names;
             for (int i = 0; i < static_cast<int>(d.getEmployeeList().getItemCount()); ++i) {
                 tyxString text, value;
                 d.getEmployeeList().getItem(i, text, value);
                 names.push_back(text.toUtf8() + "=" + value.toUtf8());
             }
             EXPECT_EQ(names, (std::vector<std::string>{"Ann Lee=E1", "Bob Cole=E2", "Zed Ames=E3"}));
             EXPECT_EQ(d.getPercentSpinner().getMaximum(), 100);
             EXPECT_EQ(d.getPercentSpinner().getMinimum(), 0);
             d.getEmployeeList().setSelectedValue(u"E2");
         }),
         snapshot("gratuity"), pressKey(native::vk::returnKey)},
        [&](tyxFrame& main) {
            Gratuity dialog;
            EXPECT_EQ(dialog.getMinAmount(), -1999999999);
            EXPECT_EQ(dialog.getMaxAmount(), 1999999999);
            // A refused call changes nothing at all: the 3 decimals are dropped along with the
            // limits, which is why 2 is expected next.
            dialog.setAllowedRange(5, 1, 3);
            EXPECT_EQ(dialog.getMinAmount(), -1999999999) << "a max below the min is ignored";
            EXPECT_EQ(dialog.getDecimals(), 2);
            dialog.setAllowedRange(0, 50, 3);
            EXPECT_EQ(dialog.getMaxAmount(), 50);
            EXPECT_EQ(dialog.getDecimals(), 3);
            dialog.showModal(&main);
            EXPECT_EQ(dialog.isAccepted(), 1);
            chosen = dialog.getEmployeeList().getSelectedValue().toUtf8();
        });
    EXPECT_EQ(chosen, "E2");
    EXPECT_TRUE(shown.empty());
}

} // namespace
