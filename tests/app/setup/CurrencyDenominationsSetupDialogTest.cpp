/*
 * Drives the currency denominations dialog through scripted steps and checks its twelve fields,
 * its message boxes and the CurrencyDenominations table. The static helpers only build steps; the
 * steps run while runDialog() has the dialog open modally, so a script has to end with one that
 * closes it. The result flag is 1 after a stored save and 0 after Cancel, and it is compared
 * together with the table, so a dialog that closes without writing does not pass.
 */
#include "StoreListsFixture.h"

#include "app/records/CurrencyDenominationsRecord.h"
#include "app/setup/CurrencyDenominationsSetupDialog.h"
#include "framework/ui/tyxLabel.h"

#include <string>
#include <vector>

namespace {

using Denominations = CurrencyDenominationsSetupDialog;

// These are compared as text, both in the fields and in the stored row, so "20.0" with its single
// decimal has to match exactly as it stands.
const char* const defaults[] = {"0.01", "0.05", "0.10", "0.25",  "0.50",  "1.00",
                                "2.00", "5.00", "10.00", "20.0", "50.00", "100.00"};

class CurrencyDenominationsDialog : public StoreListsFixture {
protected:
    // Opens the dialog, runs the script, and gives the dialog's result flag.
    int runDialog(std::vector<Step> script)
    {
        // Starts at a value that is neither the 1 of a save nor the 0 of a cancel, so a run in
        // which the result is never read matches no expectation.
        int result = -1;
        run(std::move(script), [&result](tyxFrame& main) {
            Denominations dialog;
            dialog.showModal(&main);
            result = dialog.getResult();
        });
        return result;
    }
    static Step clickSave()
    {
        return click<Denominations>([](Denominations& d) -> const tyxComponent& { return d.getSaveButton(); });
    }
    static Step clickCancel()
    {
        return click<Denominations>([](Denominations& d) -> const tyxComponent& { return d.getCancelButton(); });
    }
    // Fills the leading fields only: a list of one text changes the first field and leaves the
    // other eleven as they were. More than twelve texts would ask for fields past the last one.
    static Step setFields(std::vector<std::u16string> texts)
    {
        return with<Denominations>([texts](Denominations& d) {
            for (std::size_t n = 0; n < texts.size(); ++n)
                d.getField(static_cast<int>(n)).setText(tyxString(texts[n]));
        });
    }
    // Checks as many fields as it is given texts, so a short list says nothing about the rest. The
    // failure message counts from 1, like the captions.
    static Step fieldsAre(std::vector<std::string> expected)
    {
        return with<Denominations>([expected](Denominations& d) {
            for (std::size_t n = 0; n < expected.size(); ++n)
                EXPECT_EQ(utf8(d.getField(static_cast<int>(n)).getText()), expected[n]) << "field " << n + 1;
        });
    }
    std::string storedRow() const
    {
        return single("SELECT Denomination1, Denomination2, Denomination3, Denomination4, Denomination5, "
                      "Denomination6, Denomination7, Denomination8, Denomination9, Denomination10, "
                      "Denomination11, Denomination12 FROM CurrencyDenominations");
    }
};

TEST_F(CurrencyDenominationsDialog, OpensWithTheDefaultsWithoutARowAndTheFirstSaveInsertsIt)
{
    // Without this the defaults checked below could just as well have come from a stored row.
    ASSERT_EQ(single("SELECT COUNT(*) FROM CurrencyDenominations"), "0");
    const int result = runDialog({with<Denominations>([](Denominations& d) {
                                      EXPECT_EQ(utf8(d.getTitle()), "Currency Denominations");
                                      for (int n = 0; n < Denominations::denominationCount; ++n) {
                                          tyxLabel* caption = d.getForm().captionOf(&d.getField(n));
                                          ASSERT_NE(caption, nullptr);
                                          EXPECT_EQ(utf8(caption->getText()),
                                                    "Currency " + std::to_string(n + 1) + ":");
                                      }
                                      EXPECT_EQ(utf8(d.getSaveButton().getText()), "Save");
                                      EXPECT_EQ(utf8(d.getCancelButton().getText()), "Cancel");
                                  }),
                                  fieldsAre(std::vector<std::string>(std::begin(defaults), std::end(defaults))),
                                  clickSave()});
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(single("SELECT COUNT(*) FROM CurrencyDenominations"), "1");
    EXPECT_EQ(storedRow(), "0.01|0.05|0.10|0.25|0.50|1.00|2.00|5.00|10.00|20.0|50.00|100.00");

    // Opened again it shows the row; a second Save updates it in place.
    EXPECT_EQ(runDialog({setFields({u"0.02"}), clickSave()}), 1);
    EXPECT_EQ(single("SELECT COUNT(*) FROM CurrencyDenominations"), "1");
    // Only the first field was changed, so the second still shows the stored 0.05.
    EXPECT_EQ(runDialog({fieldsAre({"0.02", "0.05"}), clickCancel()}), 0);
}

TEST_F(CurrencyDenominationsDialog, EachValueBelowACentIsRefusedByItsNumberAndNothingIsWritten)
{
    const std::vector<std::u16string> blank(Denominations::denominationCount, u"");
    struct Case {
        const char* name;
        std::vector<std::u16string> fields;
        std::string refusal; // empty: saved
        std::string stored;
    } cases[] = {
        {"every field empty", blank, "", "|||||||||||"},
        {"0.01 passes",
         {u"0.01", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"0.01"},
         "",
         "0.01|||||||||||0.01"},
        {"0 in the third", {u"1.00", u"2.00", u"0"}, ": Denomination 3 must be numeric", ""},
        {"0.00 in the twelfth",
         {u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"0.00"},
         ": Denomination 12 must be numeric",
         ""},
        {"only the first refused field is named", {u"1.00", u"0.00", u"5.00", u"0"}, ": Denomination 2 must be numeric",
         ""},
        {"letters after a number", {u"1.00", u"5abc"}, ": Denomination 2 must be numeric", ""},
        {"a currency sign", {u"$1.00"}, ": Denomination 1 must be numeric", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty table, because a refusal is proved by a count of 0 and a save
        // by the one row it inserts.
        exec("DELETE FROM CurrencyDenominations");
        shown.clear();
        // Padding with blanks overwrites the defaults as well: 1.00, 2.00 and 0 become those three
        // texts and nine empty ones, instead of leaving defaults in fields 4 to 12.
        std::vector<std::u16string> texts = blank;
        std::copy(c.fields.begin(), c.fields.end(), texts.begin());
        std::vector<Step> script{setFields(texts), clickSave()};
        // A refused Save leaves the dialog open, so Cancel has to end the run, which is also why
        // the result is 0 below.
        if (!c.refusal.empty())
            script.push_back(clickCancel());
        const int result = runDialog(std::move(script));
        if (c.refusal.empty()) {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(result, 1);
            EXPECT_EQ(storedRow(), c.stored);
        } else {
            EXPECT_EQ(shown, std::vector<std::string>{c.refusal});
            EXPECT_EQ(result, 0);
            EXPECT_EQ(single("SELECT COUNT(*) FROM CurrencyDenominations"), "0");
        }
    }
}

} // namespace
