// The filtered reports dialog over a real shop database on the headless backend: the report
// types and their columns, each condition as the engine applies it, a type change, a table
// that cannot be opened, the exports read back and the printout read from its PDF.
#include "tests/app/reports/ReportPrintouts.h"
#include "tests/framework/widgets/WorkbookReadBack.h"

#include "app/reports/FilteredReportCatalogue.h"
#include "app/reports/FilteredReports.h"
#include "app/shell/App_AdminPanel.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/VirtualKey.h"
#include "framework/widgets/tyxExcel.h"
#include "framework/widgets/tyxGridColumn.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Dialog = FilteredReports;

// Fixture of these tests. The steps given to runDialog run while the dialog is open, so
// expectations on the dialog stand inside the step lambdas, while messages, files and printouts
// are checked after the run. The helpers that only read or set the dialog are static; those that
// seed tables or build paths need the fixture's database and folder.
class FilteredReportsTest : public ReportPrintouts {
protected:
    // Opens the dialog, runs the steps in it and closes it with Close.
    void runDialog(std::vector<Step> script)
    {
        // The click on Close goes in last, after the caller's steps, so a script passed here
        // leaves the dialog open at its end. A test that closes the dialog in another way calls
        // run directly.
        script.push_back(click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getCloseButton(); }));
        run(std::move(script), [](tyxFrame& main) { openFilteredReports(&main); });
    }
    // The report type, then the condition by the texts the user sees.
    static void choose(Dialog& d, const char16_t* type, const char16_t* column = u"", const char16_t* op = u"",
                       const char16_t* value = u"")
    {
        // The type has to come first: choosing it refills the Filter By list and leaves no column
        // selected, so a column set earlier would be lost.
        d.getReportTypeCombo().setSelectedText(type);
        d.getFilterByCombo().setSelectedText(column);
        // Without an operator the combo stays as it stands: "contains" in a fresh dialog,
        // otherwise the operator of the previous call.
        if (*op != 0)
            d.getOperatorCombo().setSelectedText(op);
        // Set even when empty, because a type change keeps the typed value and a text from an
        // earlier call would otherwise stay in the field.
        d.getValueField().setText(value);
    }
    // Every listed row, its shown columns joined with "|", sorted.
    static std::vector<std::string> listed(Dialog& d)
    {
        // Reads the grid as it stands, so showReport must have run before; a closed grid has a row
        // count of 0 and gives an empty list.
        tyxGridDatabase& grid = d.getGrid();
        std::vector<std::string> all;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            std::string line;
            for (int c = 0; c < grid.getVisibleColumnCount(); ++c) {
                tyxString text;
                // Cells are fetched by column name, taken from the visible columns in their order.
                // An empty cell still gets its separator: a customer without an address reads
                // "Cy|Dee||5559999".
                grid.getCellText(row, grid.getColumn(c)->name, text);
                line += (c == 0 ? "" : "|") + utf8(text);
            }
            all.push_back(line);
        }
        // Sorting makes the comparison independent of the order in which the engine returns equal
        // rows. Expected lists must therefore be written sorted, and a wrong row order goes
        // unnoticed here; the text export test checks the order.
        std::sort(all.begin(), all.end());
        return all;
    }
    // Captions of the visible columns, left in grid order so that a comparison also checks their
    // sequence.
    static std::vector<std::string> captions(Dialog& d)
    {
        std::vector<std::string> all;
        for (int c = 0; c < d.getGrid().getVisibleColumnCount(); ++c)
            all.push_back(utf8(d.getGrid().getColumn(c)->caption));
        return all;
    }
    // Each item as "text=value", in list order. The text is what setSelectedText takes; the value
    // is what getSelectedValue gives back, as with "CONTAINS (LIKE %-%)" and "contains".
    static std::vector<std::string> items(tyxComboBox& combo)
    {
        std::vector<std::string> all;
        for (int i = 0; i < combo.getItemCount(); ++i) {
            tyxString text, value;
            combo.getItem(i, text, value);
            all.push_back(utf8(text) + "=" + utf8(value));
        }
        return all;
    }
    void seedCustomers()
    {
        // The telephones are chosen around "555": C1 and C3 begin with it, C2 (4445550) and C4
        // (15550000) hold it further in. A prefix match gives two rows where a match anywhere
        // would give four. C3 and C4 have an empty address, which exercises blank cells.
        exec("INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, AddressLine1, Telephone) VALUES "
             "('C1', 'Y', 'Ann Lee', 'Ann', 'Lee', '1 Main St', '5551234'), "
             "('C2', 'Y', 'Bob Ray', 'Bob', 'Ray', '2 High St', '4445550'), "
             "('C3', 'Y', 'Cy Dee', 'Cy', 'Dee', '', '5559999'), "
             "('C4', 'Y', 'Di Eve', 'Di', 'Eve', '', '15550000')");
    }
    // count payments of 2.5 by customer 007 (at most 10000), from a table of digits: the
    // engines' recursion limits differ.
    void seedPayments(int count)
    {
        // Four copies of the ten digits are crossed, and a, b, c and e supply thousands, hundreds,
        // tens and units, so i takes each value from 0 to 9999 once. With count 5003 the filter
        // keeps 0 to 5002, and i as text is the unique key. A count above 10000 would still give
        // 10000 rows. The rows differ in nothing but the key, so their order does not matter to
        // the tests.
        exec("INSERT INTO OrderPayment (tyxuid, isactive, lastupdatedate, lastupdatetime, CustomerID, PaymentType, "
             "PaymentAmount) WITH d(x) AS (SELECT 0 UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 "
             "UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 "
             "UNION ALL SELECT 9), n(i) AS (SELECT a.x * 1000 + b.x * 100 + c.x * 10 + e.x FROM d a, d b, d c, d e) "
             "SELECT CAST(i AS CHAR), 'Y', '20260415', '101500', '007', 'Cash', 2.5 FROM n WHERE i < " +
             std::to_string(count));
    }
    std::string exportFolder() const
    {
        // The path has no slash at its end; callers add "/" before a file name. Creating a folder
        // that already exists is no error, so repeated calls are fine.
        const std::string path = folder + "/exported";
        std::filesystem::create_directories(path);
        return path;
    }
};

// Every report type as the dialog sets it up: its table, its grid columns (name, caption,
// width, decimals, type) and its Filter By items; the types listed sorted, the operators in
// their order with "contains" chosen, no column chosen.
TEST_F(FilteredReportsTest, EachReportTypeSetsItsTableColumnsAndFilterItems)
{
    // What one type must set up: columns holds one string per grid column and filters one
    // "text=value" string per Filter By item, both in display order.
    struct Case {
        const char16_t* type;
        std::string table;
        std::vector<std::string> columns;
        std::vector<std::string> filters;
    };
    // The numbers in a column string are the column's weight, alignment and type fields, in that
    // order: "Telephone|Telephone|100|4|1" has weight 100, alignment 4 and type 1. A filter item
    // may differ from the grid: Customers can be filtered by Balance, which is not a column there.
    const Case cases[] = {
        {u"Customers",
         "Customer",
         {"FirstName|First Name|100|0|1", "LastName|Last Name|100|0|1", "AddressLine1|Address|200|0|1",
          "Telephone|Telephone|100|4|1"},
         {"Date Of Birth=DateOfBirth", "Telephone=Telephone", "Balance=Balance"}},
        {u"Suppliers",
         "Supplier",
         {"Name|Name|100|0|1", "ContactName|Contact Name|100|0|1", "ContactTelephone|Contact Telephone|100|4|1",
          "ContactEmail|Contact Email|200|0|1"},
         {"Name=Name", "ContactTelephone=ContactTelephone", "ContactName=ContactName"}},
        {u"Employees",
         "Employee",
         {"FirstName|First Name|100|0|1", "LastName|Last Name|100|0|1", "AddressLine1|Address|200|0|1",
          "Telephone|Telephone|100|4|1"},
         {"Date Of Birth=DateOfBirth", "Telephone=Telephone", "Manager ID=ManagerID", "Hire Date=HireDate",
          "Termination Date=TerminationDate"}},
        {u"Products",
         "Product",
         {"Name|Name|200|0|1", "Sku|Sku|100|0|1", "CategoryID|Category ID|100|0|1",
          "CurrentInventory|Current Inventory|100|2|6"},
         {"Name=Name", "Sku=Sku", "Category ID=CategoryID", "Current Inventory=CurrentInventory"}},
        {u"Product Parts",
         "ProductPart",
         {"ProductID|Product ID|200|0|1", "SerialNumber|Serial Number|200|0|1", "IsInStock|In Stock|100|4|1"},
         {"ProductID=ProductID", "SerialNumber=SerialNumber", "In Stock=IsInStock"}},
        {u"Sales",
         "OrderDetail",
         {"lastupdatedate|Date|100|4|7", "ProductID|Product ID|100|0|1", "Name|Name|200|0|1",
          "OrderQuantity|Quantity|100|4|6", "UnitPrice|Unit Price|100|2|18",
          "AddOnsPricePerUnit|Add-Ons|100|2|18"},
         {"ProductID=ProductID", "Date=lastupdatedate", "Name=Name"}},
        {u"Returns",
         "Returns",
         {"lastupdatedate|Date|100|0|1", "ProductID|Product ID|100|0|1", "SerialNumber|Serial Number|200|0|1",
          "Quantity|Quantity|100|4|6", "UnitPrice|Unit Price|100|2|18"},
         {"ProductID=ProductID", "Serial Number=SerialNumber", "Date=lastupdatedate"}},
        {u"Payments",
         "OrderPayment",
         {"lastupdatedate|Date|100|4|7", "CustomerID|Customer ID|100|0|1", "PaymentType|Payment Method|100|4|1",
          "PaymentAmount|Payment Amount|100|2|18"},
         {"Customer ID=CustomerID", "Payment Method=PaymentType", "Date=lastupdatedate"}},
        {u"Refunds",
         "Refund",
         {"lastupdatedate|Date|100|4|7", "CustomerID|Customer ID|100|0|1", "PaymentType|Refund Method|100|4|1",
          "RefundAmount|Refund Amount|100|2|18"},
         {"Customer ID=CustomerID", "Refund Method=PaymentType", "Date=lastupdatedate"}},
    };
    runDialog({with<Dialog>([&cases](Dialog& d) {
        EXPECT_EQ(utf8(d.getTitle()), "Filtered Reports");
        EXPECT_EQ(items(d.getReportTypeCombo()),
                  (std::vector<std::string>{"Customers=Customers", "Employees=Employees", "Payments=Payments",
                                            "Product Parts=Product Parts", "Products=Products", "Refunds=Refunds",
                                            "Returns=Returns", "Sales=Sales", "Suppliers=Suppliers"}));
        // An index of -1 means that nothing is selected: the dialog opens without a report type.
        EXPECT_EQ(d.getReportTypeCombo().getSelectedIndex(), -1);
        // The first "=" after the text is the separator added by items, hence the doubled signs:
        // "EXACT MATCH==" is the text "EXACT MATCH" with the value "=", and "<==<=" is "<=" with
        // "<=".
        EXPECT_EQ(items(d.getOperatorCombo()),
                  (std::vector<std::string>{"EXACT MATCH==", "<==<=", ">==>=", "<=<", ">=>",
                                            "CONTAINS (LIKE %-%)=contains", "ENDS WITH=endsWith",
                                            "STARTS WITH=startsWith"}));
        EXPECT_EQ(utf8(d.getOperatorCombo().getSelectedValue()), "contains");
        // Until a type is chosen there are neither columns nor a table name; both come from the
        // selection made in the loop below.
        EXPECT_EQ(d.getGrid().getColumnCount(), 0);
        EXPECT_TRUE(d.getTableName().isEmpty());
        for (const Case& c : cases) {
            SCOPED_TRACE(tyxString(c.type).toUtf8());
            // Selecting the type is enough, no report is shown here. The same dialog goes through
            // the types one after another, so the full comparisons below also fail if anything of
            // the previous type is left over.
            d.getReportTypeCombo().setSelectedText(c.type);
            EXPECT_EQ(utf8(d.getTableName()), c.table);
            std::vector<std::string> columns;
            for (int i = 0; i < d.getGrid().getColumnCount(); ++i) {
                const tyxGridColumn& column = *d.getGrid().getColumn(i);
                columns.push_back(utf8(column.name) + "|" + utf8(column.caption) + "|" +
                                  std::to_string(column.weight) + "|" + std::to_string(column.alignment) + "|" +
                                  std::to_string(column.type));
                // The listings are for reading: no column of any type may be editable.
                EXPECT_FALSE(column.editable);
            }
            EXPECT_EQ(columns, c.columns);
            EXPECT_EQ(items(d.getFilterByCombo()), c.filters);
            EXPECT_EQ(d.getFilterByCombo().getSelectedIndex(), -1);
        }
    })});
    // shown collects the message boxes in order, and none is expected. The streamed front() is
    // evaluated only when the expectation fails, that is when there is a first element to read.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Each operator as the engine applies it to a stored text, the value bound: dates of hire
// compared, and the pattern operators by where the typed text stands.
TEST_F(FilteredReportsTest, EachOperatorSelectsItsRows)
{
    // The dates are stored as year, month and day digits, so comparing them as texts gives the
    // order of the dates. The three values differ in year, month and day.
    exec("INSERT INTO Employee (tyxuid, isactive, FirstName, LastName, HireDate) VALUES "
         "('E1', 'Y', 'Al', 'One', '20200101'), ('E2', 'Y', 'Bo', 'Two', '20210615'), "
         "('E3', 'Y', 'Cy', 'Three', '20230301')");
    struct Case {
        const char16_t* op;
        const char16_t* value;
        std::vector<std::string> names;
    };
    // The value 20210615 is exactly Bo's date, so "<=" and ">=" must include Bo while "<" and ">"
    // leave Bo out. "1061" stands inside 20210615 alone. "0301" ends Cy's date but begins none,
    // which tells the two anchored operators apart. The last value holds quotes: bound as data it
    // equals no date, whereas spliced into the statement it would make the condition true for all
    // rows.
    const Case cases[] = {
        {u"EXACT MATCH", u"20210615", {"Bo"}},
        {u"<=", u"20210615", {"Al", "Bo"}},
        {u">=", u"20210615", {"Bo", "Cy"}},
        {u"<", u"20210615", {"Al"}},
        {u">", u"20210615", {"Cy"}},
        {u"CONTAINS (LIKE %-%)", u"1061", {"Bo"}},
        {u"CONTAINS (LIKE %-%)", u"0", {"Al", "Bo", "Cy"}},
        {u"ENDS WITH", u"0301", {"Cy"}},
        {u"STARTS WITH", u"2021", {"Bo"}},
        {u"STARTS WITH", u"0301", {}},
        {u"EXACT MATCH", u"' OR '1'='1", {}},
    };
    runDialog({with<Dialog>([&cases](Dialog& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(tyxString(c.op).toUtf8() + " " + tyxString(c.value).toUtf8());
            // The whole choice is made anew for each case, since the dialog stays open and still
            // carries the previous condition.
            choose(d, u"Employees", u"Hire Date", c.op, c.value);
            d.showReport();
            std::vector<std::string> names;
            // First Name is the first column of the listing, so the text before the first "|" is
            // the name. The rows arrive sorted, hence the alphabetical order of the expected
            // names.
            for (const std::string& row : listed(d))
                names.push_back(row.substr(0, row.find('|')));
            EXPECT_EQ(names, c.names);
            // The condition is worded as the user chose it: the column's caption, not its field
            // name HireDate, then the operator's text and the value as typed.
            EXPECT_EQ(utf8(d.getShownCondition()),
                      "Hire Date " + tyxString(c.op).toUtf8() + " " + tyxString(c.value).toUtf8());
        }
    })});
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// "STARTS WITH" 555 on Telephone lists only the numbers that begin with it; a condition
// without its value or its column lists the whole table.
TEST_F(FilteredReportsTest, TelephoneStartingWith555AndConditionsWithAMissingPart)
{
    seedCustomers();
    struct Case {
        const char* name;
        const char16_t* column;
        const char16_t* value;
        std::vector<std::string> rows;
    };
    // Written in sorted order to match listed. The two bars in a row after "Dee" and "Eve" are the
    // empty addresses.
    const std::vector<std::string> everyone = {"Ann|Lee|1 Main St|5551234", "Bob|Ray|2 High St|4445550",
                                               "Cy|Dee||5559999", "Di|Eve||15550000"};
    // The last two cases each leave out one half of the condition. Either one alone is enough to
    // drop it, even though the operator is set.
    const Case cases[] = {
        {"starts with 555", u"Telephone", u"555", {"Ann|Lee|1 Main St|5551234", "Cy|Dee||5559999"}},
        {"an empty value", u"Telephone", u"", everyone},
        {"no column", u"", u"555", everyone},
    };
    runDialog({with<Dialog>([&cases](Dialog& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            choose(d, u"Customers", c.column, u"STARTS WITH", c.value);
            d.showReport();
            EXPECT_EQ(listed(d), c.rows);
        }
        // This reads the wording left by the last case, the one without a column: the typed 555
        // must not appear in it.
        EXPECT_EQ(utf8(d.getShownCondition()), "All rows");
    })});
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// A "%" or "_" in the value is matched as itself, never as a wildcard, by every pattern
// operator.
TEST_F(FilteredReportsTest, PercentAndUnderscoreInTheValueMatchLiterally)
{
    // The names come in pairs that differ in one character: "100% Cotton" and "100X Cotton", "A_B"
    // and "AXB". The X names are what a wildcard would match in addition, so they reveal a "%" or
    // "_" that was not taken literally.
    exec("INSERT INTO Product (tyxuid, isactive, Name, Sku) VALUES ('P1', 'Y', '100% Cotton', 'S1'), "
         "('P2', 'Y', '100X Cotton', 'S2'), ('P3', 'Y', 'A_B', 'S3'), ('P4', 'Y', 'AXB', 'S4')");
    struct Case {
        const char16_t* op;
        const char16_t* value;
        std::vector<std::string> names;
    };
    // As wildcards, "%" and "_" would list all four products, "100%" would add "100X Cotton", and
    // "_B" and "A_" would add "AXB". The EXACT MATCH case guards the other direction: an escape
    // character added to the value for a pattern would make a plain comparison find nothing.
    const Case cases[] = {
        {u"CONTAINS (LIKE %-%)", u"%", {"100% Cotton"}},
        {u"CONTAINS (LIKE %-%)", u"_", {"A_B"}},
        {u"STARTS WITH", u"100%", {"100% Cotton"}},
        {u"ENDS WITH", u"_B", {"A_B"}},
        {u"STARTS WITH", u"A_", {"A_B"}},
        {u"EXACT MATCH", u"A_B", {"A_B"}},
    };
    runDialog({with<Dialog>([&cases](Dialog& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(tyxString(c.op).toUtf8() + " " + tyxString(c.value).toUtf8());
            choose(d, u"Products", u"Name", c.op, c.value);
            d.showReport();
            // Name is the first column of Products and no seeded name holds a "|", so cutting at
            // the first bar gives the whole name.
            std::vector<std::string> names;
            for (const std::string& row : listed(d))
                names.push_back(row.substr(0, row.find('|')));
            EXPECT_EQ(names, c.names);
        }
    })});
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Choosing Payments after Customers were shown takes the customers' columns, filter items
// and rows away; Show Report then lists the payments, with the condition left without its
// column dropped.
TEST_F(FilteredReportsTest, ATypeChangeResetsTheGridUntilShowReport)
{
    seedCustomers();
    seedPayments(2);
    runDialog({with<Dialog>([](Dialog& d) {
                   choose(d, u"Customers", u"Telephone", u"STARTS WITH", u"555");
                   d.showReport();
                   // Two rows must be listed first; otherwise the row count of 0 after the type
                   // change would prove nothing.
                   EXPECT_EQ(d.getGrid().getRowCount(), 2);
                   // The combo is set directly rather than through choose, which would overwrite
                   // the column and the value whose fate is checked below.
                   d.getReportTypeCombo().setSelectedText(u"Payments");
                   EXPECT_EQ(captions(d), (std::vector<std::string>{"Date", "Customer ID", "Payment Method",
                                                                    "Payment Amount"}));
                   EXPECT_EQ(items(d.getFilterByCombo()),
                             (std::vector<std::string>{"Customer ID=CustomerID", "Payment Method=PaymentType",
                                                       "Date=lastupdatedate"}));
                   EXPECT_EQ(d.getFilterByCombo().getSelectedIndex(), -1);
                   // The new columns are already in place, but the grid is closed: no payments are
                   // read until Show Report.
                   EXPECT_FALSE(d.getGrid().isOpen());
                   EXPECT_EQ(d.getGrid().getRowCount(), 0);
                   // The typed value survives the type change. It has no effect on the next report
                   // because no column is chosen any more.
                   EXPECT_EQ(utf8(d.getValueField().getText()), "555");
               }),
               click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getShowReportButton(); }),
               with<Dialog>([](Dialog& d) {
                   // The amount as the engine gives it back: "2.5" or "2.50".
                   const std::vector<std::string> rows = listed(d);
                   // An ASSERT inside a lambda leaves that lambda only; the test goes on with the
                   // next step and the checks after the run.
                   ASSERT_EQ(rows.size(), 2u);
                   // rfind with position 0 finds a match at the very start or none, so this is a
                   // "begins with" test that leaves the digits after 2.5 open.
                   for (const std::string& row : rows)
                       EXPECT_EQ(row.rfind("20260415|007|Cash|2.5", 0), 0u) << row;
                   EXPECT_EQ(utf8(d.getShownCondition()), "All rows");
               })});
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// A table that cannot be opened shows the database's error titled "Database Error" and
// leaves the grid empty; Print then has nothing to print.
TEST_F(FilteredReportsTest, AMissingTableShowsDatabaseErrorAndLeavesTheGridEmpty)
{
    seedPayments(1);
    // Dropped before the dialog opens, so choosing Refunds still works and the failure comes when
    // the report is shown.
    exec("DROP TABLE Refund");
    runDialog({with<Dialog>([](Dialog& d) {
                   choose(d, u"Payments");
                   d.showReport();
                   // A report with one row is shown first, so the empty grid below proves that a
                   // failed opening also takes away the previous listing.
                   EXPECT_EQ(d.getGrid().getRowCount(), 1);
                   choose(d, u"Refunds");
                   d.showReport();
                   EXPECT_FALSE(d.getGrid().isOpen());
                   EXPECT_EQ(d.getGrid().getRowCount(), 0);
               }),
               click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getPrintButton(); })});
    // One message from the failed report and one from Print. Choosing the type adds none. The
    // count is asserted because the lines below index into the list.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].rfind("Database Error: ", 0), 0u) << shown[0];
    // A message is kept as its title, ": " and its text. The text comes from the database and may
    // be worded differently by each engine, so only the name of the table is looked for.
    EXPECT_NE(shown[0].find("Refund"), std::string::npos) << shown[0];
    EXPECT_EQ(shown[1], "Nothing to print: No data to print");
    EXPECT_TRUE(prints().empty());
}

// More than 5000 rows go to several workbooks of at most 5000 rows under the captions,
// their cells typed: the amount a number, the key and the method texts.
TEST_F(FilteredReportsTest, ExportToExcelSplitsManyRowsOverWorkbooks)
{
    // 5003 rows fill one workbook of 5000 and leave 3 for a second one.
    seedPayments(5003);
    const std::string out = exportFolder();
    runDialog({with<Dialog>([&out](Dialog& d) {
                   choose(d, u"Payments");
                   d.showReport();
                   // The answers are queued before Export is clicked and are used in the order in
                   // which the dialogs open: first the export menu, which gets the command, then
                   // the folder choice, accepted with 1 and the path.
                   native::pushModalAnswer({FilteredReports::exportToExcelCommand, ""});
                   native::pushModalAnswer({1, out});
               }),
               click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getExportButton(); })});
    // Both answers must have been taken. One left over would mean that a dialog did not open.
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Export completed: 2 file(s) exported to folder: " + out + "/");
    EXPECT_FALSE(std::filesystem::exists(out + "/output_3.xlsx"));
    // The data rows expected in output_1.xlsx and output_2.xlsx; the row count checked below is
    // one higher because each workbook repeats the captions.
    const int dataRows[] = {5000, 3};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        tyxExcel book;
        ASSERT_TRUE(book.load(utf8ToWide(out + "/output_" + std::to_string(k + 1) + ".xlsx")))
            << utf8(book.getLastError());
        const tyxString sheet = book.getSheetName(0);
        EXPECT_EQ(utf8(sheet), "Sheet1");
        ASSERT_EQ(book.getRowCount(sheet), dataRows[k] + 1);
        EXPECT_EQ(book.getColumnCount(sheet), 4);
        // Rows and columns count from 0 here, so row 0 holds the captions and the data starts at
        // row 1.
        const auto row = [&book, &sheet](int r) {
            std::string line;
            for (int c = 0; c < 4; ++c) {
                tyxString text;
                book.getCellText(text, sheet, r, c);
                line += (c == 0 ? "" : "|") + utf8(text);
            }
            return line;
        };
        EXPECT_EQ(row(0), "Date|Customer ID|Payment Method|Payment Amount");
        // ASSERT stops at the first wrong row instead of reporting thousands. The amount must read
        // exactly "2.5", whichever way the engine spells it in the grid.
        for (int r = 1; r <= dataRows[k]; ++r)
            ASSERT_EQ(row(r), "20260415|007|Cash|2.5") << r;
    }
}

// Every numeric column of every listing goes to the workbook as a number, as openpyxl reads
// it back; the texts stay texts. One row of each type.
TEST_F(FilteredReportsTest, ExportToExcelWritesEveryNumericColumnAsANumber)
{
    // This and the inserts below give each listing one row with its shown columns filled, since an
    // empty cell would have no kind to check.
    seedPayments(1);
    exec("INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName, AddressLine1, Telephone) VALUES "
         "('C1', 'Y', 'Ann Lee', 'Ann', 'Lee', '1 Main St', '5551234')");
    exec("INSERT INTO Supplier (tyxuid, isactive, Name, ContactName, ContactTelephone, ContactEmail) VALUES "
         "('S1', 'Y', 'Best', 'Lee', '777', 'lee@best.test')");
    exec("INSERT INTO Employee (tyxuid, isactive, FirstName, LastName, AddressLine1, Telephone) VALUES "
         "('E9', 'Y', 'Eve', 'Stone', '3 Low St', '5550001')");
    exec("INSERT INTO Product (tyxuid, isactive, Name, Sku, CategoryID, CurrentInventory) VALUES "
         "('P9', 'Y', 'Notebook', 'NB-1', 'CAT1', 12)");
    exec("INSERT INTO ProductPart (tyxuid, isactive, ProductID, SerialNumber, IsInStock) VALUES "
         "('U9', 'Y', 'P9', 'SN-1', 'Y')");
    exec("INSERT INTO OrderDetail (tyxuid, isactive, lastupdatedate, ProductID, Name, OrderQuantity, UnitPrice, "
         "AddOnsPricePerUnit) VALUES ('L9', 'Y', '20260415', 'P9', 'Notebook', 2, 12.99, 1.5)");
    exec("INSERT INTO Returns (tyxuid, isactive, lastupdatedate, ProductID, SerialNumber, Quantity, UnitPrice) "
         "VALUES ('R9', 'Y', '20260415', 'P9', 'SN-1', 1, 12.99)");
    exec("INSERT INTO Refund (tyxuid, isactive, lastupdatedate, CustomerID, PaymentType, RefundAmount) VALUES "
         "('F9', 'Y', '20260415', 'C1', 'Cash', 3.5)");
    // The types come from the catalogue itself, so a type added there is exported here too and
    // needs a seeded row above.
    for (const FilteredReportType& type : filteredReportCatalogue()) {
        SCOPED_TRACE(utf8(type.name));
        const std::string out = exportFolder() + "/" + utf8(type.name).substr(0, 4);
        std::filesystem::create_directories(out);
        runDialog({with<Dialog>([&out, &type](Dialog& d) {
                       choose(d, type.name);
                       d.showReport();
                       // Menu, folder and then the question that follows an export to a single
                       // file, answered in this order.
                       native::pushModalAnswer({FilteredReports::exportToExcelCommand, ""});
                       native::pushModalAnswer({1, out});
                       native::pushModalAnswer({2, ""}); // do not open the file
                   }),
                   click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getExportButton(); })});
        // The first data row's cell kinds, as openpyxl gives them.
        const ReadBooks books = readWithOpenpyxl({out + "/output_1.xlsx"});
        // Asserted before files[0] is read; the reader's own error text explains a failure.
        ASSERT_EQ(books.files.size(), 1u) << books.error;
        std::string kinds;
        // openpyxl counts rows and columns from 1, so row 2 is the first data row, below the
        // captions.
        for (int c = 1; c <= static_cast<int>(type.columns.size()); ++c)
            kinds += (c == 1 ? "" : ",") + books.files[0].at(2, c).kind;
        std::string expected;
        for (const FilteredReportColumn& column : type.columns) {
            const std::string name = utf8(column.name);
            // The numeric columns are listed by name instead of being derived from the catalogue's
            // type, so a column declared there with a wrong type makes the test fail.
            const bool numeric = name == "OrderQuantity" || name == "Quantity" || name == "UnitPrice" ||
                                 name == "AddOnsPricePerUnit" || name == "CurrentInventory" ||
                                 name == "PaymentAmount" || name == "RefundAmount";
            // The name decides first, then the date type, and what remains is text. Products gives
            // "text,text,text,number": name, sku, category and inventory.
            expected += (expected.empty() ? "" : ",") +
                        std::string(numeric ? "number" : column.type == tyxGridColumn::date ? "datetime" : "text");
        }
        EXPECT_EQ(kinds, expected);
    }
}

// The text export: captions and rows joined by "|" (one inside a value becomes a blank),
// each line ended by CR LF, in the grid's order, newest change first.
TEST_F(FilteredReportsTest, ExportToPipeTextWritesCaptionsAndRowsByteForByte)
{
    // S2 is inserted second but changed a day later, so it must come out first. Its name holds the
    // separator, and S1 has an empty e-mail.
    exec("INSERT INTO Supplier (tyxuid, isactive, lastupdatedate, lastupdatetime, Name, ContactName, "
         "ContactTelephone, ContactEmail) VALUES "
         "('S1', 'Y', '20260101', '090000', 'Best', 'Lee', '777', ''), "
         "('S2', 'Y', '20260102', '090000', 'Acme|Co', 'Pat', '555', 'pat@acme.test')");
    const std::string out = exportFolder();
    runDialog({with<Dialog>([&out](Dialog& d) {
                   choose(d, u"Suppliers");
                   d.showReport();
                   native::pushModalAnswer({FilteredReports::exportToTextCommand, ""});
                   native::pushModalAnswer({1, out});
               }),
               click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getExportButton(); })});
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    // "Acme|Co" comes out as "Acme Co", which keeps four fields on the line. The empty last field
    // of Best still has its bar, directly before the line end.
    const std::u16string expected = u"Name|Contact Name|Contact Telephone|Contact Email\r\n"
                                    u"Acme Co|Pat|555|pat@acme.test\r\n"
                                    u"Best|Lee|777|\r\n";
    std::string bytes;
    // The file is UTF-16 with the low byte first and no byte order mark: "N" becomes the bytes 4E
    // 00. Building the bytes by hand keeps the expectation independent of the machine's byte
    // order.
    for (char16_t c : expected) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    // Opened in binary mode so that no line end conversion hides a wrong CR LF.
    std::ifstream file(out + "/TableData_Piped.txt", std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, bytes);
    // Closing the menu without a choice writes nothing more.
    std::filesystem::remove(out + "/TableData_Piped.txt");
    // Messages of the first export are dropped, so the check below speaks of the second run alone.
    shown.clear();
    runDialog({with<Dialog>([](Dialog& d) {
                   choose(d, u"Suppliers");
                   d.showReport();
                   // An answer of 0 closes the export menu without a command. No folder answer is
                   // queued, as none should be asked for.
                   native::pushModalAnswer({0, ""});
               }),
               click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getExportButton(); })});
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    EXPECT_TRUE(shown.empty()) << shown.front();
    // The first export's file was removed above, so anything found in the folder now was written
    // by the dismissed menu.
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

// Print sends every row of the shown report, with its condition, to the printer picked:
// the "PDF" printer's file holds the condition and the matching rows only. Before any
// report is shown it prints nothing.
TEST_F(FilteredReportsTest, PrintPutsTheConditionAndTheRowsOnPaper)
{
    seedCustomers();
    // Print is clicked in a fresh dialog, before a type is chosen.
    runDialog({click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getPrintButton(); })});
    EXPECT_EQ(shown, std::vector<std::string>{"Nothing to print: No data to print"});
    EXPECT_TRUE(prints().empty());
    // Cleared so that the next check covers the second dialog only.
    shown.clear();

    runDialog({with<Dialog>([](Dialog& d) {
                   choose(d, u"Customers", u"Telephone", u"STARTS WITH", u"555");
                   d.showReport();
                   // The printer choice is accepted with 1 and the printer's name; it is queued
                   // before the click on Print, which opens that choice.
                   native::pushModalAnswer({1, "PDF"});
               }),
               click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getPrintButton(); })});
    EXPECT_TRUE(shown.empty()) << shown.front();
    const std::vector<std::string> lines = printedLines();
    // The lines are joined with line breaks, so a text searched for below must stand on one
    // printed line: a caption row or a record broken over two lines would not be found.
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    EXPECT_NE(all.find("Condition: Telephone STARTS WITH 555"), std::string::npos) << all;
    EXPECT_NE(all.find("First Name Last Name Address Telephone"), std::string::npos) << all;
    EXPECT_NE(all.find("Ann Lee 1 Main St 5551234"), std::string::npos) << all;
    // The empty address leaves nothing between name and number in the text read back, hence a
    // single blank there.
    EXPECT_NE(all.find("Cy Dee 5559999"), std::string::npos) << all;
    // These two numbers contain 555 without beginning with it; finding one would mean that the
    // printout ignored the condition of the shown report.
    EXPECT_EQ(all.find("4445550"), std::string::npos) << all;
    EXPECT_EQ(all.find("15550000"), std::string::npos) << all;
}

// The reports menu's "Filtered Reports" (99) opens the dialog with nothing asked first;
// a picture of it with a filled grid is kept, and its buttons stand where they belong.
TEST_F(FilteredReportsTest, TheReportsMenuOpensItAndAFilledGridIsPictured)
{
    seedCustomers();
    exec("INSERT INTO Employee (tyxuid, isactive, FirstName, LastName, UserName) VALUES "
         "('U1', 'Y', 'Pat', 'Doe', 'admin')");
    // The current user's key is that of the employee row inserted above.
    theApplication().setCurrentUser(u"U1", u"admin", u"pw");
    // Declared before the run because the frame's content gets its address; it has to live until
    // the run is over.
    App_AdminPanel panel;
    std::string title;
    // Uses run instead of runDialog, since here the menu opens the dialog and the script must
    // close it itself, after the picture is taken.
    run({with<Dialog>([&title](Dialog& d) {
             title = utf8(d.getTitle());
             choose(d, u"Customers");
             d.showReport();
             // y grows downwards. The condition fields and Show Report stand above the grid, the
             // other three buttons below it and within its width, in the order Export, Print,
             // Close from left to right.
             const tyxRect grid = d.getGrid().getBounds();
             EXPECT_LE(grid.x, d.getExportButton().getBounds().x);
             const tyxRect close = d.getCloseButton().getBounds();
             EXPECT_GE(grid.x + grid.width, close.x + close.width);
             EXPECT_LT(d.getShowReportButton().getBounds().y, grid.y);
             EXPECT_LT(d.getValueField().getBounds().y + d.getValueField().getBounds().height, grid.y);
             for (const tyxButton* button : {&d.getExportButton(), &d.getPrintButton(), &d.getCloseButton()})
                 EXPECT_GT(button->getBounds().y, grid.y + grid.height);
             EXPECT_LT(d.getExportButton().getBounds().x, d.getPrintButton().getBounds().x);
             EXPECT_LT(d.getPrintButton().getBounds().x, d.getCloseButton().getBounds().x);
         }),
         snapshot("filtered-reports"),
         click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getCloseButton(); })},
        [&](tyxFrame& main) {
            tyxTablePanel* content = main.getContentPanel();
            content->addColumn(-1);
            content->addRow(-1);
            content->add(&panel, 0, 0);
            // Queued before the event is sent, because handling the Reports button opens the menu
            // at once and takes this answer as the chosen entry.
            native::pushModalAnswer({99, ""});
            ActionEvent event;
            // The click is imitated by an event that carries the button's id, by which the panel
            // tells its buttons apart.
            event.sourceId = panel.getButton(App_AdminPanel::ReportsButton).getId();
            panel.actionPerformed(event);
        });
    // The title stays empty if the dialog never opened, so this also proves that the menu entry
    // led to it.
    EXPECT_EQ(title, "Filtered Reports");
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Enter accepts with the result set; Close and Escape close with it cleared.
TEST_F(FilteredReportsTest, EnterAcceptsCloseAndEscapeCancel)
{
    struct Case {
        const char* name;
        Step close;
        int result;
    };
    // result is what the dialog must hold after closing: 1 when accepted, 0 when left by Escape or
    // Close.
    const Case cases[] = {
        {"Enter", pressKey(native::vk::returnKey), 1},
        {"Escape", pressKey(native::vk::escape), 0},
        {"Close", click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getCloseButton(); }), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int result = -1;
        // The dialog is created here rather than through runDialog, which would add its own click
        // on Close and give no access to result.
        run({c.close}, [&result](tyxFrame& main) {
            Dialog dialog;
            // 5 is neither of the expected outcomes, so both setting to 1 and clearing to 0 must
            // be done by the dialog itself.
            dialog.result = 5;
            // showModal returns 1 in all three cases; a caller has to read result to tell
            // accepting from cancelling.
            EXPECT_EQ(dialog.showModal(&main), 1);
            result = dialog.result;
        });
        EXPECT_EQ(result, c.result);
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

} // namespace
