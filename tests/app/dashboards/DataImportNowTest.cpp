// "Import Now" of the data import dialog: what the preview holds reaches the records in one
// transaction, with the summary or the failure shown once; files from the program's own
// export and in UTF-8 come back equal.
#include "DataImportFixture.h"

#include "framework/widgets/tyxGridMemory.h"
#include "tests/support/FixtureFolders.h"

#include <functional>
#include <regex>

namespace {

// Helpers for the tests below, which describe a dialog session as a list of Steps:
// previewCustomers builds the common opening, then() adds what follows, and the base class plays
// the list against the modal dialog. Afterwards the tests compare the recorded messages with the
// stored records, so both what the user is told and what the database holds are checked.
class DataImportNow : public DataImportFixture {
protected:
    // Every later insert into table fails in the database itself.
    void refuseInserts(const std::string& table)
    {
        // Each engine has its own way to raise an error from a trigger: SIGNAL on MariaDB,
        // RAISE(ABORT) otherwise. Both carry the same words, so a test can look for one reason on
        // either engine. The name, refuse_ plus the table, matters too: a later case drops
        // refuse_Customer by it.
        if (onMariaDb())
            exec("CREATE TRIGGER refuse_" + table + " BEFORE INSERT ON " + table +
                 " FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'the import is closed'");
        else
            exec("CREATE TRIGGER refuse_" + table + " BEFORE INSERT ON " + table +
                 " BEGIN SELECT RAISE(ABORT, 'the import is closed'); END");
    }
    static Step answer(int code)
    {
        // This step just queues the reply, so it has to stand in the script before the press that
        // brings up the question. In these tests 1 lets the import go ahead and 2 declines it.
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    // Previews the customers file with the four names and the extra numbers mapped.
    std::vector<Step> previewCustomers(const std::string& file, std::vector<std::pair<tyxString, tyxString>> numbers = {})
    {
        // The type comes before the mappings because map() looks up rows of the mapping grid by
        // caption and fails when a caption is not there. With no extra numbers the second mapping
        // step does nothing. The closing ASSERT sits in a lambda, so a failure there leaves that
        // step alone and does not stop the steps after it.
        return {type(u"CUSTOMERS"), chooseText(file), mapCustomerNames(), mapping(std::move(numbers)),
                press(&Dialog::getPreviewButton),
                act([](Dialog& d) { ASSERT_EQ(card(d), "CommitDataPanel"); })};
    }
    // The first list is taken by value and extended, so a caller's own list, such as steps in the
    // price list test, stays as it was.
    static std::vector<Step> then(std::vector<Step> first, const std::vector<Step>& more)
    {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    }
    // Rows of a query with decimals written the same on both engines ("4.50" reads "4.5").
    std::vector<std::string> plainRows(const std::string& sql) const
    {
        std::vector<std::string> out = rows(sql);
        // The inner replacement cuts zeros after the last significant decimal, the outer one a
        // fraction made of zeros alone: "4.50|0.00|1000000" becomes "4.5|0|1000000". Whole numbers
        // keep their zeros since both patterns need a point, and the captured bar is put back so
        // the columns stay apart.
        for (std::string& row : out)
            row = std::regex_replace(std::regex_replace(row, std::regex("(\\.[0-9]*[1-9])0+(\\||$)"), "$1$2"),
                                     std::regex("\\.0+(\\||$)"), "$1");
        return out;
    }
};

TEST_F(DataImportNow, ImportsWhatThePreviewHoldsEditsIncludedAndShowsTheSummaryOnce)
{
    // The rows differ in length on purpose of the mapping: Ann has six fields, Bob four, so
    // columns 5 and 6 exist for Ann alone.
    const std::string file = writeFile("customers.txt", "Ann|Lee|1 Main St|Springfield|calls late|VIP\n"
                                                        "Bob|Ray|2 Elm|Shelby\n");
    bool closed = false;
    // This calls run itself instead of runDialog so that closed is set after showModal returns.
    // The script has no Escape at its end, unlike those that stay on the preview, so the import
    // itself has to end the dialog.
    run(then(previewCustomers(file, {{u"CUSTOMER NOTE", u"5"}, {u"NOTE", u"6"}, {u"TELEPHONE", u"9"}}),
             {// The telephone's number lies past every row: its cell, typed in the preview, is written.
              act([](Dialog& d) {
                  // Grid rows count from 0, so row 1 is Bob and row 0 is Ann. One edit fills an
                  // empty cell and the other replaces a value read from the file.
                  EXPECT_TRUE(d.getDataGrid().setCellText(1, u"Telephone", u"555-0101"));
                  EXPECT_TRUE(d.getDataGrid().setCellText(0, u"AddressLine2", u"Springfield Heights"));
              }),
              answer(1), press(&Dialog::getImportButton)}),
        [&closed](tyxFrame& main) {
            Dialog dialog;
            dialog.showModal(&main);
            closed = true;
        });
    EXPECT_TRUE(closed);
    EXPECT_EQ(shown, (std::vector<std::string>{"Data Import: 2 row(s) imported, 0 row(s) skipped."}));
    // CUSTOMER NOTE and NOTE both end up in the Note column, joined by CR LF: Ann gets "calls
    // late" and "VIP" on two lines. Bob has neither, and his Note must be empty rather than hold a
    // lone line break.
    EXPECT_EQ(rows("SELECT FirstName, LastName, AddressLine1, AddressLine2, Telephone, Note FROM Customer WHERE "
                   "FirstName IN ('Ann', 'Bob') ORDER BY FirstName"),
              (std::vector<std::string>{"Ann|Lee|1 Main St|Springfield Heights||calls late\r\nVIP",
                                        "Bob|Ray|2 Elm|Shelby|555-0101|"}));
}

TEST_F(DataImportNow, NothingIsWrittenWithoutRowsOrWithoutAYes)
{
    // One line holding nothing but blanks and a delimiter, then an empty line: the preview still
    // opens, yet there is no row to import.
    const std::string blank = writeFile("blank.txt", " | \n\n");
    const std::string file = writeFile("one.txt", "Ann|Lee|1 Main St|Springfield\n");
    // The count is compared with itself later, so customers that a fresh database may already hold
    // make no difference.
    const std::string before = single("SELECT COUNT(*) FROM Customer");
    std::vector<std::string> cards;
    auto look = [&cards](Dialog& d) { cards.push_back(card(d)); };
    // Two attempts share one dialog. The blank file is refused before any answer is queued; then 2
    // is queued, the preview is left, and a file with a real row is tried and declined. Type and
    // mappings are not entered again, so the second preview depends on the dialog keeping them.
    // Escape ends the dialog, which both attempts leave open.
    runDialog(then(previewCustomers(blank), {press(&Dialog::getImportButton), act(look), answer(2),
                                             press(&Dialog::getCommitCancelButton), chooseText(file),
                                             press(&Dialog::getPreviewButton), press(&Dialog::getImportButton),
                                             act(look), pressKey(native::vk::escape)}));
    EXPECT_EQ(cards, (std::vector<std::string>{"CommitDataPanel", "CommitDataPanel"}));
    // The one message belongs to the blank file; declining the second import must add none.
    EXPECT_EQ(shown, (std::vector<std::string>{": No data to be saved"}));
    EXPECT_EQ(single("SELECT COUNT(*) FROM Customer"), before);
}

TEST_F(DataImportNow, ADatabaseRefusalKeepsNothingAndStaysOnThePreview)
{
    std::string lines;
    for (int i = 1; i <= 5; ++i)
        lines += "First" + std::to_string(i) + "|Last|" + std::to_string(i) + " Main St|Town\n";
    const std::string file = writeFile("customers.txt", lines);
    const std::string before = single("SELECT COUNT(*) FROM Customer");
    struct Case {
        const char* what;
        std::function<void()> refuse;
        std::string reason;
    };
    // The cases share one database and run in this order: the second begins by dropping the
    // trigger that the first created.
    std::vector<Case> cases = {{"an insert", [this] { refuseInserts("Customer"); }, "the import is closed"}};
    if (!onMariaDb())
        // Every row is written and only the commit refuses: a deferred key is checked by it alone.
        cases.push_back({"the commit",
                         [this] {
                             // With the first case's trigger still in place the inserts would fail
                             // at once and the commit would never be reached.
                             exec("DROP TRIGGER refuse_Customer");
                             // SQLite does not enforce foreign keys on a connection unless this is
                             // switched on, and ignores the switch inside a transaction, so it has
                             // to come before the import starts one.
                             exec("PRAGMA foreign_keys = ON");
                             exec("CREATE TABLE ImportParent (id TEXT PRIMARY KEY)");
                             exec("CREATE TABLE ImportCheck (parent TEXT REFERENCES ImportParent(id) DEFERRABLE "
                                  "INITIALLY DEFERRED)");
                             // ImportParent stays empty, so 'none' has no parent. Each customer
                             // written leaves a broken reference that SQLite tolerates until the
                             // commit, which then fails.
                             exec("CREATE TRIGGER check_customer AFTER INSERT ON Customer BEGIN INSERT INTO "
                                  "ImportCheck VALUES ('none'); END");
                         },
                         "FOREIGN KEY"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        c.refuse();
        std::vector<std::string> after;
        // The card and the row count are read after the failed import and before Escape, while the
        // dialog is still open: the preview must keep all five rows for another try.
        runDialog(then(previewCustomers(file), {answer(1), press(&Dialog::getImportButton), act([&after](Dialog& d) {
                                                    after.push_back(card(d));
                                                    after.push_back(std::to_string(d.getDataGrid().getRowCount()));
                                                }),
                                                pressKey(native::vk::escape)}));
        EXPECT_EQ(after, (std::vector<std::string>{"CommitDataPanel", "5"}));
        // This is fatal because the next lines index shown[0].
        ASSERT_EQ(shown.size(), 1u);
        // rfind with position 0 can match at the start alone, which makes it a test for the
        // prefix.
        EXPECT_EQ(shown[0].rfind(": Error importing the data: ", 0), 0u) << shown[0];
        EXPECT_NE(shown[0].find(c.reason), std::string::npos) << shown[0];
        // In the commit case all five inserts succeeded first, so an unchanged count shows that
        // they were rolled back.
        EXPECT_EQ(single("SELECT COUNT(*) FROM Customer"), before);
    }
}

TEST_F(DataImportNow, TheProgramsPipedExportAndAUtf8FileComeBackEqual)
{
    // A products table exported the way every grid exports (UTF-16, a caption row).
    tyxGridMemory table;
    // Each column's name is also its caption, so the exported caption row has the word "Price"
    // where a number is expected.
    for (const char16_t* column : {u"ImportedProductID", u"Sku", u"Name", u"Price"})
        table.addColumn(column, column, 1, 0, false, 1);
    // The values cover accented letters, a comma inside a name, quotation marks and a zero price.
    // Prices are written without trailing zeros, as plainRows returns them, and the ids ascend to
    // match the ORDER BY of the final query.
    const std::vector<std::vector<const char16_t*>> products = {
        {u"P-1", u"100-01", u"Café crème 250 g", u"4.5"},
        {u"P-2", u"100-02", u"Ørsted kettle, 1.7 l", u"39.99"},
        {u"P-3", u"100-03", u"\"Quoted\" tea", u"0"},
    };
    for (const auto& product : products) {
        const std::int64_t row = table.addRow();
        for (int c = 0; c < 4; ++c)
            table.setCellText(row, table.getColumn(c)->name, product[static_cast<std::size_t>(c)]);
    }
    // The export asks for a folder, so the reply with the path must be queued before the call.
    native::pushModalAnswer({1, folder});
    table.exportToPipeText();
    const std::string piped = folder + "/TableData_Piped.txt";
    ASSERT_TRUE(std::filesystem::exists(piped));
    // The same rows in UTF-8 with no caption row, quoted as spreadsheet programs quote.
    std::string utf8Lines;
    for (const auto& product : products) {
        std::string line;
        for (int c = 0; c < 4; ++c) {
            const std::string text = tyxString(product[static_cast<std::size_t>(c)]).toUtf8();
            line += c ? "|" : "";
            // A cell is quoted when it contains a quotation mark, with each inner mark doubled:
            // "Quoted" tea becomes """Quoted"" tea". The comma in the kettle's name needs no
            // quotes because the bar is the delimiter.
            line += text.find('"') == std::string::npos ? text
                                                         : "\"" + std::regex_replace(text, std::regex("\""), "\"\"") + "\"";
        }
        utf8Lines += line + "\r\n";
    }
    const std::string typed = writeFile("typed.txt", utf8Lines);

    for (const std::string& file : {piped, typed}) {
        SCOPED_TRACE(file);
        // Both files carry the same ids, so the products of the first pass are removed before the
        // second is judged.
        exec("DELETE FROM Product");
        shown.clear();
        // CATEGORY points at a fifth column although the products have four cells; the rows are
        // still expected with CategoryID 1. Two answers are queued, one for the preview and one
        // for the import.
        runDialog({type(u"PRODUCTS"), chooseText(file),
                   mapping({{u"PRODUCT ID", u"1"}, {u"SKU", u"2"}, {u"PRODUCT NAME", u"3"}, {u"PRICE", u"4"},
                            {u"CATEGORY", u"5"}}),
                   answer(1), press(&Dialog::getPreviewButton), answer(1), press(&Dialog::getImportButton)});
        const bool withCaptions = file == piped;
        ASSERT_EQ(shown.size(), 1u);
        // The caption row's "Price" is no number: that row is skipped.
        EXPECT_EQ(shown[0], withCaptions ? "Data Import: 3 row(s) imported, 1 row(s) skipped.\nRow 1: PRICE is not a number"
                                         : "Data Import: 3 row(s) imported, 0 row(s) skipped.");
        // The expected rows come from the same array that fed both files, so the two formats are
        // held to one result.
        std::vector<std::string> expected;
        for (const auto& product : products)
            expected.push_back(tyxString(product[0]).toUtf8() + "|" + tyxString(product[1]).toUtf8() + "|"
                               + tyxString(product[2]).toUtf8() + "|" + tyxString(product[3]).toUtf8() + "|1");
        EXPECT_EQ(plainRows("SELECT ImportedProductID, Sku, Name, Price, CategoryID FROM Product ORDER BY "
                            "ImportedProductID"),
                  expected);
    }
}

} // namespace

TEST_F(DataImportNow, OnePriceListFromEveryKindOfFileStoresTheSameProducts)
{
    // prices_openpyxl.xlsx by openpyxl; the .xls, .ods and .csv LibreOffice saved from it
    // (make_xls_fixtures.py): booleans are TRUE/FALSE cells, in the .csv the words.
    const std::vector<std::string> products = {
        "P-1|TEA-1|Green tea|4.5|Y|N|12", "P-2|CAKE-2|Crème cake 🎂|12.99|N|Y|3",
        "P-3|PIZ-3|Pizza 🍕 漢字|0.3|Y|Y|0", "P-4|BIG-4|Big box|1234567.89|N|N|1000000"};
    // Every format must give the same four records, so differences in how each stores numbers,
    // booleans or emoji must vanish on import. Booleans arrive as Y or N, and QUANTITY lands in
    // InitialInventory.
    for (const char* name : {"prices_openpyxl.xlsx", "lo_prices.xls", "lo_prices.ods", "lo_prices.csv"}) {
        SCOPED_TRACE(name);
        exec("DELETE FROM Product");
        shown.clear();
        const std::string file = (spreadsheetFixtures() / name).string();
        const bool text = std::string(name).ends_with(".csv");
        std::vector<Step> steps = {type(u"PRODUCTS")};
        // The other text files are split at bars without touching this setting; the .csv needs a
        // comma, put in before the file is chosen.
        if (text)
            steps.push_back(act([](Dialog& d) { d.getDelimiterLabel().setText(u","); }));
        steps.push_back(text ? chooseText(file) : chooseWorkbook(file));
        runDialog(then(steps, {mapping({{u"PRODUCT ID", u"1"}, {u"SKU", u"2"}, {u"PRODUCT NAME", u"3"},
                                        {u"PRICE", u"4"}, {u"IS TAX EXEMPT", u"5"}, {u"IS SERIALIZED", u"6"},
                                        {u"QUANTITY", u"7"}, {u"CATEGORY", u"8"}}),
                               answer(1), press(&Dialog::getPreviewButton), answer(1), press(&Dialog::getImportButton)}));
        // back() on an empty vector is undefined, so this check is fatal. Just the last message is
        // compared here.
        ASSERT_FALSE(shown.empty());
        // The caption row's "PRICE" is no number.
        EXPECT_EQ(shown.back(), "Data Import: 4 row(s) imported, 1 row(s) skipped.\nRow 1: PRICE is not a number");
        EXPECT_EQ(plainRows("SELECT ImportedProductID, Sku, Name, Price, IsTaxExempt, IsSerialized, InitialInventory "
                            "FROM Product ORDER BY ImportedProductID"),
                  products);
    }
}

TEST_F(DataImportNow, SkippedRowsAreNamedAsTheFileNumbersThemWithTheirReason)
{
    // Line 4 after two blank lines; old Mac line ends (CR) end rows as LF and CR LF do.
    const std::string text = writeFile("gaps.txt", "Ann|Lee|1 Main St|Springfield|3/5/1984\r\n\n\n"
                                                   "Bob|Ray|2 Elm|Shelby|soon\rCy|Day|3 Oak|Salem|\rDee|Fox|4 Ash|Troy|x\n");
    shown.clear();
    runDialog(then(previewCustomers(text, {{u"DATE OF BIRTH", u"5"}}), {answer(1), press(&Dialog::getImportButton)}));
    EXPECT_EQ(shown, (std::vector<std::string>{"Data Import: 2 row(s) imported, 2 row(s) skipped.\n"
                                               "Row 4: DATE OF BIRTH is not a date\nRow 6: DATE OF BIRTH is not a date"}));
    // Dates are read month first: 3/5/1984 is stored as 19840305.
    EXPECT_EQ(rows("SELECT FirstName, DateOfBirth FROM Customer WHERE FirstName IN ('Ann', 'Cy') ORDER BY FirstName"),
              (std::vector<std::string>{"Ann|19840305", "Cy|"}));

    // openpyxl saves formulas without results: each row whose PRICE is one is skipped, by
    // the sheet's row number; the caption row's "Total" is no number.
    exec("DELETE FROM Product");
    shown.clear();
    // SKU and PRODUCT NAME are mapped crosswise here, to columns 3 and 2, following this sheet's
    // layout.
    runDialog({type(u"PRODUCTS"), chooseWorkbook((spreadsheetFixtures() / "formulas_openpyxl.xlsx").string()),
               mapping({{u"PRODUCT ID", u"1"}, {u"SKU", u"3"}, {u"PRODUCT NAME", u"2"}, {u"PRICE", u"4"},
                        {u"CATEGORY", u"9"}}),
               answer(1), press(&Dialog::getPreviewButton), answer(1), press(&Dialog::getImportButton)});
    const std::string noResult = ": PRICE has no value: it is a formula the file keeps no result for";
    ASSERT_FALSE(shown.empty());
    // Seven skipped rows are the caption row plus the six formula rows 2 to 7, each listed with
    // its own reason.
    EXPECT_EQ(shown.back(), "Data Import: 0 row(s) imported, 7 row(s) skipped.\nRow 1: PRICE is not a number\nRow 2"
                                + noResult + "\nRow 3" + noResult + "\nRow 4" + noResult + "\nRow 5" + noResult
                                + "\nRow 6" + noResult + "\nRow 7" + noResult);
    EXPECT_TRUE(rows("SELECT Sku FROM Product").empty());
}
