// The shipping reports over orders and shipment rows written straight into a fresh shop
// database: the open lines' preview and the shipments by customer in the preview, both
// printed from the tool bar, and the shipments printed at once, each read back as paper.
#include "tests/app/reports/ReportPrintouts.h"

#include "app/reports/FulfilmentReports.h"
#include "app/reports/ReportFrame.h"
#include "app/sales/App_OrderFullfilmentDialog.h"
#include "app/shell/AdminScreens.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// Checks three shipping reports by seeding orders, order lines and shipments and reading the
// result back from paper or from the open preview. A common fixture stores two customers and two
// products and supplies the row writers and the builders of expected text; two derived fixtures
// add the data for open lines and for shipments. Previews are driven by a list of steps handed to
// run, one for each window that opens, while the direct print takes a queued answer to its printer
// prompt. The content tests compare printed lines; the layout tests copy the viewer's static rows
// and data row before closing it.
const char16_t* const monthStart = u"20260301";
const char16_t* const monthEnd = u"20260331";

// Holds what both groups of tests need. The static builders produce the text as the paper shows
// it, so expected lines follow the same date formatting as the reports.
class FulfilmentReportsTest : public ReportPrintouts {
protected:
    void SetUp() override
    {
        ReportPrintouts::SetUp();
        // A fatal failure in the base SetUp does not leave this function by itself, so the inserts
        // below must be skipped by hand.
        if (HasFatalFailure())
            return;
        // Only C1 and C2 are stored. The tests use other keys, such as C3 and C404, for customers
        // whose row is gone.
        exec("INSERT INTO Customer (tyxuid, isactive, Name) VALUES ('C1', 'Y', 'Ann Lee'), ('C2', 'Y', 'Bo Chen')");
        exec("INSERT INTO Product (tyxuid, isactive, Sku, Name) VALUES ('P1', 'Y', 'MUG-1', 'Coffee Mug'), "
             "('P2', 'Y', 'BIKE-9', 'Road Bike')");
    }

    // Status is pasted in as SQL, so callers bring their own quotes and can also pass NULL. The
    // order's customer is always C1, which lets a line with another customer show whose name is
    // printed.
    void order(const std::string& key, int number, const std::string& status)
    {
        exec("INSERT INTO OrderHeader (tyxuid, NativeID, isactive, CustomerID, OrderStatus) VALUES ('" + key +
             "', " + std::to_string(number) + ", 'Y', 'C1', " + status + ")");
    }
    // The stamp is fourteen digits, year to second, and is stored on the line itself. The order
    // row gets no time, so the ORDER DATE expected on paper comes from here. The quantities are
    // given as ordered, shipped, returned, which is not the order of the printed columns.
    void line(const std::string& key, const std::string& orderKey, const std::string& customer,
              const std::string& product, const std::string& stamp, int ordered, int shipped, int returned)
    {
        exec("INSERT INTO OrderDetail (tyxuid, isactive, updatedatetime, OrderID, CustomerID, ProductID, "
             "OrderQuantity, ShippedQuantity, ReturnedQuantity) VALUES ('" + key + "', 'Y', '" + stamp + "', '" +
             orderKey + "', '" + customer + "', '" + product + "', " + std::to_string(ordered) + ", " +
             std::to_string(shipped) + ", " + std::to_string(returned) + ")");
    }
    // Customer is pasted in as SQL with its own quotes, so that NULL and an empty string can both
    // be stored. The other keys are quoted here.
    void shipment(const std::string& key, const std::string& day, const std::string& customer,
                  const std::string& orderKey, const std::string& product, int quantity)
    {
        exec("INSERT INTO OrderFullfilment (tyxuid, isactive, lastupdatedate, CustomerID, OrderID, ProductID, "
             "Quantity) VALUES ('" + key + "', 'Y', '" + day + "', " + customer + ", '" + orderKey + "', '" +
             product + "', " + std::to_string(quantity) + ")");
    }

    // A whole quantity as the listings show the stored number: as the engine gives it back,
    // with the two decimals of the MariaDB kind's columns.
    static std::string qty(int n) { return std::to_string(n) + (onMariaDb() ? ".00" : ""); }
    static std::string stamp(const char16_t* text) { return formatTimestampForDisplay(text).toUtf8(); }
    static std::string day(const char16_t* text) { return formatDateForDisplay(text).toUtf8(); }
    // The period line as the shipment reports print it, always for the whole of March.
    static std::string period() { return day(monthStart) + " - " + day(monthEnd); }

    // An open line as the paper reads it: the order's date and time, then number, customer,
    // SKU and product names (no keys), ordered, returned, shipped and left.
    static std::vector<std::string> openLine(const char16_t* when, const std::string& number,
                                             const std::string& names, std::vector<int> quantities)
    {
        // With no names the space is left out too, so order 12 reads "12 3 0 1 2" without a double
        // gap.
        std::string text = number + (names.empty() ? "" : " " + names);
        for (int n : quantities)
            text += " " + qty(n);
        // The date and time whole: their column holds them.
        return {stamp(when) + " " + text};
    }
    // A shipment: the order's number and the product's SKU and name.
    static std::string shippedLine(const char16_t* when, const std::string& number, const std::string& product,
                                   int quantity)
    {
        return day(when) + " " + number + " " + productText(product) + " " + qty(quantity);
    }
    // A key without a product gives an empty text, not the key.
    static std::string productText(const std::string& key)
    {
        return key == "P1" ? "MUG-1 Coffee Mug" : key == "P2" ? "BIKE-9 Road Bike" : "";
    }

    // The open lines' records of a printed listing: what follows the headings.
    static std::vector<std::string> records(const std::vector<std::string>& lines)
    {
        // Skips the title and then everything up to the first line with a slash, which only a
        // displayed date brings. The headings may therefore wrap over several lines without being
        // taken for records.
        std::size_t first = 1;
        while (first < lines.size() && lines[first].find('/') == std::string::npos)
            ++first;
        // This expectation does not stop the function, so the size is tested again before the
        // lines are indexed.
        EXPECT_GE(lines.size(), 2u);
        if (lines.size() >= 2) {
            EXPECT_EQ(lines[0], "Orders that have NOT been shipped");
            EXPECT_EQ(lines[1].rfind("ORDER DATE", 0), 0u) << lines[1];
        }
        // With no lines at all first is still 1, past the end. The clamp brings it to 0 and the
        // result is empty. When no line has a slash, first equals the size and the result is empty
        // as well.
        return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines.size())), lines.end()};
    }

    // The open lines' preview printed from its tool bar, opened by open.
    std::vector<std::string> printedPreview(const std::function<void(tyxFrame&)>& open, std::string& title,
                                            const std::string& picture = {})
    {
        removePrints();
        // The step fills title while the preview is open, so the caller may read it only after
        // this returns.
        run(printFromPreview(title, picture), open);
        return printedLines();
    }
    // The shipments printed at once on "PDF".
    std::vector<std::string> printedShipments(const char16_t* from, const char16_t* to)
    {
        removePrints();
        tyxFrame main;
        // Must be queued before the report runs, since the call asks for the printer and waits for
        // the answer. The 1 accepts the prompt and the text names the printer.
        native::pushModalAnswer({1, "PDF"});
        showFulfilmentReport(&main, from, to);
        return printedLines();
    }

    // These headings repeat under each customer's head in the direct print.
    static constexpr const char* shipmentHeadings = "DATE ORDER# SKU PRODUCT QUANTITY";
};

// Three open orders and the lines that must stay out: shipped in full (or beyond),
// voided, and one whose order row is gone.
class UnshippedOrders : public FulfilmentReportsTest {
protected:
    // Adds eight lines of which three must be listed: L1, L4 and L8. The others each break at
    // least one condition.
    void SetUp() override
    {
        FulfilmentReportsTest::SetUp();
        if (HasFatalFailure())
            return;
        // Numbers 9 and 10 tell a numeric order from a text one.
        order("H10", 10, "'New'");
        // An invoiced order still counts as open while something is left to ship.
        order("H9", 9, "'Invoiced'");
        order("HV", 11, "'Voided'");
        // In SQL a comparison with NULL is neither true nor false, so a plain test for "not
        // voided" would drop this order. Its line L8 has to be listed.
        order("HN", 12, "NULL");
        // The one line of order 10 that stays open: 5 ordered less 2 shipped leaves 3.
        line("L1", "H10", "C1", "P1", "20260305101500", 5, 2, 1);
        line("L2", "H10", "C1", "P2", "20260305101500", 5, 5, 0);
        // More shipped than ordered leaves -1, so a test for "not equal to zero" would wrongly
        // list this line.
        line("L3", "H10", "C1", "P2", "20260305101500", 5, 6, 0);
        // The line belongs to C2 while its order belongs to C1. The expected text has Bo Chen, so
        // the name comes from the line.
        line("L4", "H9", "C2", "P2", "20260302090000", 1, 0, 0);
        line("L5", "HV", "C1", "P1", "20260306120000", 4, 0, 0);
        // Voided and fully shipped at once, so it must stay out on both counts.
        line("L6", "HV", "C1", "P1", "20260306120000", 4, 4, 0);
        // No order row has this key, so there is neither a number nor a status to list it by.
        line("L7", "GONE", "C1", "P1", "20260307120000", 7, 0, 0);
        // A customer and a product no longer stored, on an order without a status.
        line("L8", "HN", "C404", "P404", "20260308080000", 3, 1, 0);
    }

    // The rows in ascending order number: 9, 10, 12. Sorted as text they would come as 10, 12, 9.
    // Each list of quantities is ordered, returned, shipped, left.
    static std::vector<std::string> expected()
    {
        std::vector<std::string> out;
        for (const auto& record : {openLine(u"20260302090000", "9", "Bo Chen BIKE-9 Road Bike", {1, 0, 0, 1}),
                                   // The returned quantity is shown and leaves what is left at 5 - 2.
                                   openLine(u"20260305101500", "10", "Ann Lee MUG-1 Coffee Mug", {5, 1, 2, 3}),
                                   openLine(u"20260308080000", "12", "", {3, 0, 1, 2})})
            out.insert(out.end(), record.begin(), record.end());
        return out;
    }
};

TEST_F(UnshippedOrders, EveryOpenLineWithWhatIsLeftToShipInOrderNumberOrder)
{
    std::string title;
    // records also checks the title and the start of the headings, so this comparison covers the
    // records only.
    EXPECT_EQ(records(printedPreview([](tyxFrame& main) { showUnshippedOrdersReport(&main); }, title,
                                     "unshipped-orders")),
              expected());
    // This is the preview window's title; the same words on paper are checked inside records.
    EXPECT_EQ(title, "Orders that have NOT been shipped");
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(UnshippedOrders, TheSmallTitleAndHeadingsAndTheDataColumns)
{
    std::vector<PrintLine> statics;
    PrintLine data;
    // The step runs while the preview is open. It takes copies of the rows, because the viewer
    // belongs to a window that is about to close, and the checks follow after run returns.
    run({[&](tyxWindow& w, native::WindowHandle h) {
            tyxReportViewer* viewer = previewViewer(w);
            // A failure here leaves only the step. The copies then stay empty, and the size check
            // after run stops the test.
            ASSERT_NE(viewer, nullptr);
            statics = viewer->getStaticRows();
            data = viewer->getDataRow();
            native::Message close;
            close.code = native::MessageCode::close;
            // The close message is posted to the window's queue, so the step can finish before the
            // window handles it.
            native::postMessage(h, close);
        }},
        [](tyxFrame& main) { showUnshippedOrdersReport(&main); });
    // Title, empty, headings, rule.
    ASSERT_EQ(statics.size(), 4u);
    // The title row is a single cell, which is why centring the cell centres the title.
    ASSERT_EQ(statics[0].cells.size(), 1u);
    const PrintCell& title = statics[0].cells[0];
    EXPECT_EQ(title.fontSize, 14);
    EXPECT_EQ(title.bold, 1);
    EXPECT_EQ(title.alignment, reportAlign::centre);
    EXPECT_EQ(statics[3].separator, 1);
    const std::vector<std::string> headings = {"ORDER DATE", "ORDER#", "CUSTOMER", "SKU", "PRODUCT",
                                               "ORDERED QUANTITY", "RETURNED QUANTITY", "SHIPPED QTY",
                                               "UN-SHIPPED QTY"};
    // Stops the test on a different count, because the loop below indexes the cells by the
    // headings' positions.
    ASSERT_EQ(statics[2].cells.size(), headings.size());
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const PrintCell& heading = statics[2].cells[i];
        EXPECT_EQ(heading.text.toUtf8(), headings[i]);
        EXPECT_EQ(heading.fontSize, 10);
        EXPECT_EQ(heading.bold, 1);
        EXPECT_EQ(heading.alignment, reportAlign::left);
    }
    // The data row's texts are the last row painted; its layout is the columns'.
    struct Column {
        // Used only to name the column in a failure message; the cell itself is not checked
        // against it.
        const char* field;
        int width;
        int alignment;
        int format;
    };
    // Only the first column has a timestamp format. The quantities are plain text, which is why
    // qty follows the way the database engine writes a number.
    const std::vector<Column> columns = {
        {"OrderDate", 4, reportAlign::left, reportFormat::stamp},
        {"OrderNo", 2, reportAlign::left, reportFormat::text},
        {"CustomerName", 4, reportAlign::left, reportFormat::text},
        {"ProductSku", 2, reportAlign::left, reportFormat::text},
        {"ProductName", 4, reportAlign::left, reportFormat::text},
        {"OrderQuantity", 4, reportAlign::centre, reportFormat::text},
        {"ReturnedQuantity", 4, reportAlign::centre, reportFormat::text},
        {"ShippedQuantity", 3, reportAlign::centre, reportFormat::text},
        {"Remaining", 3, reportAlign::centre, reportFormat::text},
    };
    ASSERT_EQ(data.cells.size(), columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(columns[i].field);
        EXPECT_EQ(data.cells[i].relativeWidth, columns[i].width);
        EXPECT_EQ(data.cells[i].alignment, columns[i].alignment);
        EXPECT_EQ(data.cells[i].valueType, columns[i].format);
        EXPECT_EQ(data.cells[i].fontSize, 9);
    }
}

// The menu's runner passes a period and a customer; the listing ignores them, and it is the
// same in the gas-station edition.
TEST_F(UnshippedOrders, TheSameListWhateverTheRunnerWasGivenAndInEveryEdition)
{
    // The fixture's data is the same for both passes, so any difference would come from the
    // edition.
    for (const char16_t* edition : {u"VexaRetail", u"VexaGasStation"}) {
        SCOPED_TRACE(tyxString(edition).toUtf8());
        App_Software::instance()->setEditionForTesting(edition);
        std::string title;
        EXPECT_EQ(records(printedPreview(
                      [](tyxFrame& main) {
                          AdminReportRequest request;
                          // The period is the single day 1 March, on which no line is stamped, and
                          // the customer has only one of the three open lines. A listing that
                          // honoured either value would come out shorter.
                          request.from = monthStart;
                          request.to = monthStart;
                          request.key = u"C2";
                          // Report number 12 is the one that leads to the unshipped orders
                          // listing.
                          runAdminReport(12, &main, request);
                      },
                      title)),
                  expected());
        EXPECT_EQ(title, "Orders that have NOT been shipped");
    }
}

// The fulfilment screen's "View Unshipped Orders" opens the listing over the screen.
TEST_F(UnshippedOrders, TheFulfilmentScreenOpensTheListing)
{
    std::string previewTitle;
    // Three steps, one per window in the order they come to the front: the screen, the preview
    // over it, and the screen again after the preview has closed.
    run({with<App_OrderFullfilmentDialog>([](App_OrderFullfilmentDialog& d) {
             for (const tyxButtonMenu::Item& item : d.getPanel().getCommandMenu().getItems())
                 if (item.caption == u"View Unshipped Orders") {
                     // An item gets its rectangle when the menu is painted. With a width of 0 the
                     // click would have no place to land.
                     ASSERT_GT(item.itemRect.width, 0) << "not painted";
                     clickAt(d.getHandle(), item.itemRect);
                     // Leaves the step after the click, so the failure below is reached only when
                     // no item has the caption.
                     return;
                 }
             ADD_FAILURE() << "no View Unshipped Orders";
         }),
         [&previewTitle](tyxWindow& w, native::WindowHandle h) {
             ASSERT_NE(previewViewer(w), nullptr) << "no preview over the screen";
             // Read before closing and kept outside the step, so it can be compared once run is
             // over. If the preview never opened it stays empty and the last check fails.
             previewTitle = w.getTitle().toUtf8();
             native::Message close;
             close.code = native::MessageCode::close;
             native::postMessage(h, close);
         },
         click<App_OrderFullfilmentDialog>(
             [](App_OrderFullfilmentDialog& d) -> const tyxComponent& { return d.getCancelButton(); })},
        [](tyxFrame& main) {
            App_OrderFullfilmentDialog dialog;
            // Returns only when the dialog is closed, which the third step does with the Cancel
            // button.
            dialog.showModal(&main);
        });
    EXPECT_EQ(previewTitle, "Orders that have NOT been shipped");
}

// A statement the engine refuses shows the viewer's box, then the preview without rows.
TEST_F(UnshippedOrders, ARefusedStatementShowsTheBoxAndAnEmptyPreview)
{
    // The listing reads customer names from this table, so its statement fails while the orders
    // and lines are still there.
    exec("ALTER TABLE Customer RENAME TO GoneCustomer");
    std::string title;
    const std::vector<std::string> lines =
        printedPreview([](tyxFrame& main) { showUnshippedOrdersReport(&main); }, title);
    // The name is restored before the checks, so a failing assertion cannot leave the table
    // renamed.
    exec("ALTER TABLE GoneCustomer RENAME TO Customer");
    // An empty result alone would say little, but records also checks that the title and the
    // headings were printed.
    EXPECT_EQ(records(lines), std::vector<std::string>{});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("showPreview Error", 0), 0u) << shown[0];
}

// Shipments of three customers in March, one in April, and one of C1 spelled in other case.
class FulfilmentByCustomer : public FulfilmentReportsTest {
protected:
    // Stores the orders and six shipments, four of them inside March.
    void SetUp() override
    {
        FulfilmentReportsTest::SetUp();
        if (HasFatalFailure())
            return;
        // Keys H0 to H6 get the numbers 100 to 106, so a shipment of H3 prints as 103. H0 has no
        // shipment here and is kept for the test of records without a customer.
        for (int n = 0; n <= 6; ++n)
            order("H" + std::to_string(n), 100 + n, "'Invoiced'");
        // F1 and F2 lie on the first and the last day of the period, and both are expected, so
        // both bounds are included.
        shipment("F1", "20260301", "'C1'", "H1", "P1", 2);
        shipment("F2", "20260331", "'C1'", "H2", "P2", 1);
        shipment("F3", "20260310", "'C2'", "H3", "P1", 4);
        // C3 has no customer row. Its head falls back to the key.
        shipment("F4", "20260315", "'C3'", "H4", "P2", 3);
        // F5 and F6 miss the period by one day on either side. No other shipment has quantity 9,
        // so a wrong bound is easy to see.
        shipment("F5", "20260401", "'C1'", "H5", "P1", 9);
        shipment("F6", "20260228", "'C2'", "H6", "P1", 9);
    }
};

TEST_F(FulfilmentByCustomer, ThreeCustomersEachWithTheirHeadAndRecords)
{
    const std::vector<std::string> lines = printedShipments(monthStart, monthEnd);
    ASSERT_GE(lines.size(), 2u);
    // The records within a customer come in the engine's order; compare them as a set.
    std::vector<std::string> expected = {"ORDER FULLFILMENT REPORT",
                                         period(),
                                         "Customer: Ann Lee",
                                         shipmentHeadings,
                                         shippedLine(u"20260301", "101", "P1", 2),
                                         shippedLine(u"20260331", "102", "P2", 1),
                                         "Customer: Bo Chen",
                                         shipmentHeadings,
                                         shippedLine(u"20260310", "103", "P1", 4),
                                         "Customer ID: C3", // no longer stored: known by its key alone
                                         shipmentHeadings,
                                         shippedLine(u"20260315", "104", "P2", 3)};
    std::vector<std::string> got = lines;
    if (got.size() == expected.size() && got[5] == expected[4])
        std::swap(got[4], got[5]);
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(FulfilmentByCustomer, RecordsWithoutACustomerComeFirstWithoutAHead)
{
    struct Case {
        const char* name;
        const char* customer;
    };
    // An empty key and NULL must both count as no customer, so the same paper is expected from
    // each.
    for (const Case& c : {Case{"empty", "''"}, Case{"null", "NULL"}}) {
        SCOPED_TRACE(c.name);
        // Removing F0 lets the second pass insert it again under the same key; in the first pass
        // there is none to remove. Without F2 and F4 each customer has one record, so the order of
        // lines is fixed.
        exec("DELETE FROM OrderFullfilment WHERE tyxuid IN ('F2', 'F4', 'F0')");
        shipment("F0", "20260305", c.customer, "H0", "P2", 6);
        // The record without a customer stands directly under the period, with neither a customer
        // line nor headings above it.
        EXPECT_EQ(printedShipments(monthStart, monthEnd),
                  (std::vector<std::string>{"ORDER FULLFILMENT REPORT", period(),
                                            shippedLine(u"20260305", "100", "P2", 6), "Customer: Ann Lee",
                                            shipmentHeadings, shippedLine(u"20260301", "101", "P1", 2),
                                            "Customer: Bo Chen", shipmentHeadings,
                                            shippedLine(u"20260310", "103", "P1", 4)}));
    }
}

TEST_F(FulfilmentByCustomer, APeriodWithoutRecordsAsksNothingAndPrintsNothing)
{
    // The first period ends on 27 February, one day before the earliest shipment. The second runs
    // from the end of March back to its start, so no day can match.
    for (const auto& [from, to] : std::vector<std::pair<const char16_t*, const char16_t*>>{
             {u"20260201", u"20260227"}, {monthEnd, monthStart}}) {
        removePrints();
        // No step is given because no window is expected, not even the printer prompt.
        run({}, [from, to](tyxFrame& main) { showFulfilmentReport(&main, from, to); });
        EXPECT_TRUE(openedWindows().empty());
        EXPECT_TRUE(prints().empty());
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(FulfilmentByCustomer, ACancelledPrinterPromptPrintsNothing)
{
    removePrints();
    // The 0 is the prompt's cancel answer, and the printer name is left empty.
    native::pushModalAnswer({0, ""});
    tyxFrame main;
    showFulfilmentReport(&main, monthStart, monthEnd);
    // An answer still waiting would mean the prompt never came. Without this check the test would
    // also pass for a report that stopped before asking.
    EXPECT_EQ(native::pendingModalAnswers(), 0) << "the printer was not asked for";
    EXPECT_TRUE(prints().empty());
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(FulfilmentByCustomer, OneCustomersRecordsInThePreview)
{
    // A case's records are the lines expected under the headings; the lines above them are built
    // in the loop.
    struct Case {
        const char* name;
        const char16_t* customer;
        std::vector<std::string> records;
    };
    const std::vector<Case> cases = {
        {"two in the month", u"C1",
         {shippedLine(u"20260301", "101", "P1", 2), shippedLine(u"20260331", "102", "P2", 1)}},
        {"one in the month, one before it", u"C2", {shippedLine(u"20260310", "103", "P1", 4)}},
        {"a customer without records", u"C9", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string title;
        // Lives until the end of the pass, so the opener can hold it by reference while the
        // preview runs.
        const tyxString customer = c.customer;
        std::vector<std::string> lines = printedPreview(
            [&customer](tyxFrame& main) { showFulfilmentByCustomerReport(&main, monthStart, monthEnd, customer); },
            title, c.customer == std::u16string(u"C1") ? "fulfilment-by-customer" : "");
        // The title differs from the direct print's by its last two words, and it is the same for
        // the window and the paper.
        EXPECT_EQ(title, "ORDER FULLFILMENT REPORT BY CUSTOMER");
        // Title, period, customer and headings are expected even when there are no records. C9
        // still opens a preview and is named by its key, whereas the direct print without records
        // does nothing.
        std::vector<std::string> expected = {"ORDER FULLFILMENT REPORT BY CUSTOMER", period(),
                                             customer == u"C1"   ? std::string("Customer: Ann Lee")
                                             : customer == u"C2" ? std::string("Customer: Bo Chen")
                                                                 : "Customer ID: " + customer.toUtf8(),
                                             shipmentHeadings};
        expected.insert(expected.end(), c.records.begin(), c.records.end());
        // Six lines are the four above the records plus two records, which happens only for C1.
        // Their order is the engine's, so they are swapped when they come the other way round.
        if (lines.size() == 6 && lines[5] == expected[4])
            std::swap(lines[4], lines[5]);
        EXPECT_EQ(lines, expected);
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(FulfilmentByCustomer, ThePreviewsRowsAndTheDataInThePlainStaticStyle)
{
    std::vector<PrintLine> statics;
    PrintLine data;
    // Reads the rows from the open viewer, then asks the window to close so that run can return.
    run({[&](tyxWindow& w, native::WindowHandle h) {
            tyxReportViewer* viewer = previewViewer(w);
            ASSERT_NE(viewer, nullptr);
            statics = viewer->getStaticRows();
            data = viewer->getDataRow();
            native::Message close;
            close.code = native::MessageCode::close;
            native::postMessage(h, close);
        }},
        [](tyxFrame& main) { showFulfilmentByCustomerReport(&main, monthStart, monthEnd, u"C1"); });
    // Title, empty, period, customer, empty, rule, headings, rule.
    ASSERT_EQ(statics.size(), 8u);
    // at() throws when a row has no cell, so a missing title fails the test instead of reading
    // past the end.
    EXPECT_EQ(statics[0].cells.at(0).fontSize, 16);
    EXPECT_EQ(statics[2].cells.at(0).alignment, reportAlign::right);
    const PrintCell& customer = statics[3].cells.at(0);
    EXPECT_EQ(customer.text.toUtf8(), "Customer: Ann Lee");
    EXPECT_EQ(customer.relativeWidth, 100);
    EXPECT_EQ(customer.alignment, reportAlign::right);
    EXPECT_EQ(customer.bold, 1);
    // The empty rows are spacers without cells.
    EXPECT_TRUE(statics[1].cells.empty() && statics[4].cells.empty());
    EXPECT_EQ(statics[5].separator, 1);
    EXPECT_EQ(statics[7].separator, 1);
    // Relative width and alignment of the five columns; the widths add up to 100. The same list is
    // checked against headings and data, so a column cannot drift away from its heading.
    const std::vector<std::pair<int, int>> layout = {{15, reportAlign::centre},
                                                     {15, reportAlign::left},
                                                     {20, reportAlign::left},
                                                     {30, reportAlign::left},
                                                     {20, reportAlign::right}};
    ASSERT_EQ(statics[6].cells.size(), layout.size());
    // Both counts must match before the loop uses one index for headings and data.
    ASSERT_EQ(data.cells.size(), layout.size());
    for (std::size_t i = 0; i < layout.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(statics[6].cells[i].relativeWidth, layout[i].first);
        EXPECT_EQ(statics[6].cells[i].alignment, layout[i].second);
        EXPECT_EQ(data.cells[i].relativeWidth, layout[i].first);
        EXPECT_EQ(data.cells[i].alignment, layout[i].second);
        EXPECT_EQ(data.cells[i].fontSize, 12);
        EXPECT_EQ(data.cells[i].bold, 0);
        // Colours are compared through their text form, so a failure prints readable values.
        EXPECT_EQ(data.cells[i].textColor.toString(), reportDarkGrey().toString());
    }
    // A shipment shows only its day, unlike the open lines, whose first column also has the time.
    EXPECT_EQ(data.cells[0].valueType, reportFormat::date);
}

TEST_F(FulfilmentByCustomer, TheGasStationShowsAndPrintsNothing)
{
    // The fixture has shipments of C1 in this period, so an empty result comes from the edition
    // and not from the data.
    App_Software::instance()->setEditionForTesting(u"VexaGasStation");
    // Neither a step nor a printer answer is prepared, because both reports must return before
    // they open anything.
    run({}, [](tyxFrame& main) {
        showFulfilmentReport(&main, monthStart, monthEnd);
        showFulfilmentByCustomerReport(&main, monthStart, monthEnd, u"C1");
    });
    EXPECT_TRUE(openedWindows().empty());
    EXPECT_TRUE(prints().empty());
    EXPECT_TRUE(shown.empty()) << shown.front();
}

} // namespace
