// The daily income entry over a real shop database: the rows it lists for a day, what a
// Save stores (read back with plain SELECTs), and the failures that keep it open.
#include "GasFixture.h"

#include "app/modules/gas/App_IncomeDialog.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::string>;
using Income = App_IncomeDialog;

class DailyIncome : public GasFixture {
protected:
    static constexpr const char* day = "20261201";

    void SetUp() override
    {
        GasFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Cash changed last, so listed first; Card has no description; Old is set up no more.
        type("C1", "CASH", "Cash", "20261101120000");
        type("C2", "CARD", "", "20261101110000");
        type("C9", "OLD", "Old vouchers", "20261101100000", "N");
        income("OTHER", "C1", "20261202", "3");
    }

    void type(const std::string& key, const std::string& name, const std::string& description,
              const std::string& stamp, const std::string& active = "Y")
    {
        exec("INSERT INTO CurrencyType (tyxuid, isactive, lastupdatedate, lastupdatetime, Name, Description) "
             "VALUES ('" + key + "', '" + active + "', '20261101', '" + stamp + "', '" + name + "', '" + description +
             "')");
    }
    void income(const std::string& key, const std::string& typeKey, const std::string& date,
                const std::string& amount)
    {
        exec("INSERT INTO DailyIncome (tyxuid, isactive, lastupdatedate, lastupdatetime, CurrencyTypeID, EntryDate, "
             "Amount) VALUES ('" + key + "', 'Y', '" + date + "', '" + date + "090000', '" + typeKey + "', '" + date +
             "', " + amount + ")");
    }
    Rows stored(const std::string& date = day) const
    {
        return plainRows("SELECT CurrencyTypeID, Amount FROM DailyIncome WHERE EntryDate = '" + date +
                         "' ORDER BY CurrencyTypeID, Amount");
    }

    // The grid's rows, "key|income type|amount".
    static Rows listed(Income& d)
    {
        Rows all;
        for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
            std::string line;
            for (const char16_t* column : {u"itemid", u"IncomeType", u"Amount"}) {
                tyxString text;
                d.getGrid().getCellText(row, column, text);
                line += (line.empty() ? "" : "|") + text.toUtf8();
            }
            all.push_back(line);
        }
        return all;
    }
    static Step listIs(Rows expected)
    {
        return with<Income>([expected](Income& d) { EXPECT_EQ(listed(d), expected); });
    }
    // Types amounts into rows, as the grid keeps a typed cell.
    static Step enter(std::vector<std::pair<int, std::u16string>> amounts)
    {
        return with<Income>([amounts](Income& d) {
            for (const auto& [row, text] : amounts)
                ASSERT_TRUE(d.getGrid().setCellText(row, u"Amount", tyxString(text.c_str())));
        });
    }
    static Step pressSave()
    {
        return click<Income>([](Income& d) -> const tyxComponent& { return d.getSaveButton(); });
    }
    static Step pressCancel()
    {
        return click<Income>([](Income& d) -> const tyxComponent& { return d.getCancelButton(); });
    }

    void runIncome(std::vector<Step> script)
    {
        run(std::move(script), [this](tyxFrame& main) {
            Income dialog(tyxString(u"20261201"));
            opened = dialog.showModal(&main);
            saved = dialog.saved;
        });
    }

    int opened = -1;
    bool saved = false;
};

TEST_F(DailyIncome, StoresEachAmountOfAtLeastOneAsTyped)
{
    const bool server = onMariaDb();
    struct Case {
        const char* what;
        std::function<void()> before;
        Rows listed;
        std::vector<std::pair<int, std::u16string>> typed;
        Rows stored;
    } cases[] = {
        {"0.99 is not stored, 1 is; a type left at 0.00 has no row", nullptr, {"C1|Cash|0.00", "C2||0.00"},
         {{0, u"0.99"}, {1, u"1"}}, {"C2|1"}},
        {"a typed 12.5 is stored and a typed 0 is not", nullptr, {"C1|Cash|0.00", "C2||0.00"},
         {{0, u"12.5"}, {1, u"0"}}, {"C1|12.5"}},
        {"two stored rows of one type show summed and are stored as one",
         [this] {
             income("I1", "C1", day, "10.25");
             income("I2", "c1", day, "2.5");
         },
         {"C1|Cash|12.75", "C2||0.00"}, {}, {"C1|12.75"}},
        {"a deactivated type's income is listed under its key and stored again",
         [this] { income("I1", "C9", day, "7.5"); }, {"C1|Cash|0.00", "C2||0.00", "C9|C9|7.50"}, {},
         {"C9|7.5"}},
        {"an untouched stored amount is saved as stored",
         [this] { income("I1", "C2", day, "10.555"); },
         {"C1|Cash|0.00", server ? "C2||10.56" : "C2||10.555"}, {}, {server ? "C2|10.56" : "C2|10.555"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(std::string("DELETE FROM DailyIncome WHERE EntryDate = '") + day + "'");
        if (c.before)
            c.before();
        runIncome({listIs(c.listed), enter(c.typed), snapshot("daily-income"), pressSave()});
        EXPECT_TRUE(saved);
        EXPECT_EQ(stored(), c.stored);
        // Saved again untouched, the day keeps one row per type.
        runIncome({pressSave()});
        EXPECT_EQ(stored(), c.stored);
        EXPECT_EQ(stored("20261202"), (Rows{"C1|3"}));
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(DailyIncome, AFailedSaveChangesNothingAndStaysOpen)
{
    struct Case {
        const char* what;
        std::function<void()> failure;
        const char* reason;
        const char* table;
        const char* undo;
    } cases[] = {
        {"an insert the database refuses", [this] { refuseInserts("DailyIncome"); }, "the day is closed",
         "DailyIncome", "DROP TRIGGER refuse_DailyIncome"},
        {"the day's rows cannot be read", [this] { removeTable("DailyIncome"); }, "",
         "DailyIncomeAway", "DROP TABLE DailyIncomeAway"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(std::string("DELETE FROM DailyIncome WHERE EntryDate = '") + day + "'");
        income(std::string("I") + c.table, "C1", day, "40");
        shown.clear();
        runIncome({[&](tyxWindow&, native::WindowHandle) { c.failure(); }, enter({{1, u"25"}}), pressSave(),
                   with<Income>([](Income& d) { EXPECT_EQ(listed(d), (Rows{"C1|Cash|40.00", "C2||25"})); }),
                   pressCancel()});
        EXPECT_FALSE(saved);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind("Save Error: Error saving the changes: ", 0), 0u) << shown[0];
        EXPECT_NE(shown[0].find(c.reason), std::string::npos) << shown[0];
        EXPECT_EQ(plainRows(std::string("SELECT CurrencyTypeID, Amount FROM ") + c.table +
                            " WHERE EntryDate = '20261201' ORDER BY CurrencyTypeID"),
                  (Rows{"C1|40"}));
        exec(c.undo);
    }
}

TEST_F(DailyIncome, WithoutIncomeTypesItTellsSoAndCloses)
{
    exec("UPDATE CurrencyType SET isactive = 'N'");
    runIncome({});
    EXPECT_FALSE(saved);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(shown, (std::vector<std::string>{": You have not setup the income types yet, please do so before "
                                               "attempting to enter your daily income breakdown"}));
    EXPECT_EQ(stored("20261202"), (Rows{"C1|3"}));
}

} // namespace
