/*
 * Reads one day's totals, shows them in a common panel and an edition panel, and offers them for
 * printing or as lists of the rows behind them. The constructor wires the controls and computes
 * the strip's first day; opening the window lays the panels out, and each later choice on the
 * strip comes back through computeDay. The row lists at the top drive layout, visibility and
 * printing alike, so a figure added there appears in all three. Printing uses the values kept from
 * the last successful read, while a detail list queries the database again for the shown day.
 */
#include "app/reports/App_DailyReport.h"

#include "app/dashboards/QueryViewerDialog.h"
#include "app/records/CurrencyTypeRecord.h"
#include "app/records/CustomerRecord.h"
#include "app/records/DailyIncomeRecord.h"
#include "app/records/ExpenseRecord.h"
#include "app/records/FuelPurchaseRecord.h"
#include "app/records/GasStationStoreSaleRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/PeriodTotals.h"
#include "app/records/ProductRecord.h"
#include "app/records/ReturnsRecord.h"
#include "app/records/SupplierRecord.h"
#include "app/reports/ReportFrame.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/Event.h"
#include "framework/ui/tyxLabel.h"

#include <span>
#include <vector>

namespace {

using Figure = App_DailyReport::Figure;

constexpr int fill = tyxFormLayout::fill;
constexpr int rightAligned = 2;
// Not a value of Figure, so code walking the row lists must test for it before using an entry as
// an index.
constexpr int separatorRow = -1;

// Indexed by Figure, so the texts must stay in the order of the enum. An entry left out at the end
// would compile and leave a null caption.
const char16_t* const captions[App_DailyReport::figureCount] = {
    u"Sales: ",          u"Returns: ",         u"Expenses: ",      u"Payments Received: ", u"Airtime Payments: ",
    u"Repairs Payments: ", u"Income: ",         u"Fuel Purchases: ", u"Fuel Sales: ",        u"Store Sales: ",
    u"Store Purchases: ", u"Price Adjustments: ", u"Should Have: ",   u"Have: ",              u"Short/Over: ",
};

// The figure each Detail button stands beside.
const Figure detailFigures[App_DailyReport::detailCount] = {
    App_DailyReport::sales,           App_DailyReport::paymentsReceived, App_DailyReport::returns,
    App_DailyReport::expenses,        App_DailyReport::income,           App_DailyReport::priceAdjustments,
    App_DailyReport::fuelSales,       App_DailyReport::fuelPurchases,    App_DailyReport::storeSales,
    App_DailyReport::storePurchases,  App_DailyReport::airtimePayments,  App_DailyReport::repairsPayments,
};

// The rows of the two panels, top down; a separator stands in the figure column.
const int commonRows[] = {App_DailyReport::sales,    App_DailyReport::paymentsReceived,
                          App_DailyReport::returns,  App_DailyReport::expenses,
                          App_DailyReport::income,   separatorRow,
                          App_DailyReport::shouldHave, App_DailyReport::have,
                          separatorRow,              App_DailyReport::shortOver};
const int gasStationRows[] = {App_DailyReport::priceAdjustments, App_DailyReport::fuelSales,
                              App_DailyReport::fuelPurchases, App_DailyReport::storeSales,
                              App_DailyReport::storePurchases};
const int cellularRows[] = {App_DailyReport::airtimePayments, App_DailyReport::repairsPayments};

// The extra figures of the running edition, or an empty span when it is neither of the two. The
// span only points at the constant arrays above, which live as long as the program, so callers may
// keep it.
std::span<const int> editionRows()
{
    const App_Software* software = App_Software::instance();
    if (software->isGasStation())
        return gasStationRows;
    if (software->isCellular())
        return cellularRows;
    return {};
}

// True when the figure has a row in either panel. The separator entries in the common list cannot
// match, because figures start at 0.
bool isShown(int figure)
{
    for (int row : commonRows)
        if (row == figure)
            return true;
    for (int row : editionRows())
        if (row == figure)
            return true;
    return false;
}

// The rows behind a figure: the statement (a whole table's rows of the day unless the
// sales lines), the viewer's title before the day, its columns and look-ups.
struct ListColumn {
    const char16_t* key;
    const char16_t* caption;
    int width;
    int type;
};
struct ListLookup {
    const char16_t* column;
    // Holds the record class's function rather than its result, so the table name is asked for
    // only when the list is opened.
    tyxString (*table)();
    const char16_t* keyColumn;
    const char16_t* displayColumn;
};
struct DetailList {
    Figure figure;
    const char16_t* title;
    tyxString (*table)(); // null: the order lines of the day
    const char16_t* dateColumn;
    // Null leaves the statement without an ORDER BY clause.
    const char16_t* orderBy;
    std::vector<ListColumn> columns;
    std::vector<ListLookup> lookups;
};

const std::vector<DetailList>& detailLists()
{
    // Built on the first call and kept from then on, which is why detailListOf can hand out
    // pointers into it.
    static const std::vector<DetailList> lists = {
        {App_DailyReport::sales,
         u"Sales - ",
         nullptr,
         nullptr,
         nullptr,
         {{u"Name", u"Product", 2, 1},
          {u"SalesTotal", u"Subtotal", 1, 18},
          {u"DiscountTotal", u"Discount", 1, 6},
          {u"TaxTotal", u"Tax", 1, 6},
          {u"LineTotal", u"Total", 1, 6}},
         {}},
        {App_DailyReport::returns,
         u"Customer Returns - ",
         &ReturnsRecord::getTableName,
         u"lastupdatedate",
         nullptr,
         {{u"ProductID", u"Product", 2, 2}, {u"UnitPrice", u"Unit Price", 1, 18}, {u"Quantity", u"Quantity", 1, 6}},
         {{u"ProductID", &ProductRecord::getTableName, u"tyxuid", u"Name"}}},
        {App_DailyReport::expenses,
         u"Expenses (Paid-outs) - ",
         &ExpenseRecord::getTableName,
         u"PaymentDate",
         nullptr,
         {{u"PaidToName", u"Paid To", 2, 1},
          {u"Description", u"Description", 2, 1},
          {u"PaymentAmount", u"Amount", 1, 18}},
         {}},
        {App_DailyReport::paymentsReceived,
         u"Payments Received - ",
         &OrderPaymentRecord::getTableName,
         u"PaymentDate",
         nullptr,
         {{u"CustomerID", u"Customer", 2, 2},
          {u"OrderID", u"Invoice Number", 2, 1},
          {u"PaymentMethodName", u"Payment Method", 2, 1},
          {u"PaymentAmount", u"Amount", 1, 18}},
         {{u"CustomerID", &CustomerRecord::getTableName, u"tyxuid", u"Name"}}},
        {App_DailyReport::income,
         u"Income - ",
         &DailyIncomeRecord::getTableName,
         u"EntryDate",
         nullptr,
         {{u"CurrencyTypeID", u"Income Type", 2, 2}, {u"Amount", u"Amount", 1, 18}},
         {{u"CurrencyTypeID", &CurrencyTypeRecord::getTableName, u"tyxuid", u"Name"}}},
        {App_DailyReport::fuelPurchases,
         u"Fuel Purchases - ",
         &FuelPurchaseRecord::getTableName,
         u"InvoiceDate",
         u"SupplierID, InvoiceNo",
         {{u"SupplierID", u"Vendor", 2, 2},
          {u"InvoiceNo", u"Invoice#", 1, 1},
          {u"Volume", u"Volume", 1, 1},
          {u"TotalCostPerGallon", u"Price Per Gallon/Litre", 1, 18}},
         {{u"SupplierID", &SupplierRecord::getTableName, u"tyxuid", u"Name"}}},
        {App_DailyReport::storeSales,
         u"Store Sales - ",
         &GasStationStoreSaleRecord::getTableName,
         u"EntryDate",
         nullptr,
         {{u"ProductID", u"Product", 2, 2}, {u"Amount", u"Amount", 1, 18}, {u"Quantity", u"Quantity", 1, 6}},
         {{u"ProductID", &ProductRecord::getTableName, u"tyxuid", u"Name"}}},
    };
    return lists;
}

// Null when the figure has no entry in the table above; showDetailList then opens nothing.
const DetailList* detailListOf(Figure figure)
{
    for (const DetailList& list : detailLists())
        if (list.figure == figure)
            return &list;
    return nullptr;
}

// Builds the statement and its parameters together. Fuel purchases, for example, give WHERE
// InvoiceDate >= ? AND InvoiceDate <= ? ORDER BY SupplierID, InvoiceNo. Table and column names
// come from the constant lists, while the day is passed as a parameter.
ReportQuery detailQuery(const DetailList& list, const tyxString& day)
{
    if (list.table == nullptr)
        return getSalesByProductQuery(day, day, tyxString(), tyxString(), tyxString());
    ReportQuery query;
    query.sql = u"SELECT * FROM " + list.table() + u" WHERE " + list.dateColumn + u" >= ? AND " + list.dateColumn +
                u" <= ?";
    if (list.orderBy != nullptr)
        query.sql += tyxString(u" ORDER BY ") + list.orderBy;
    // One value for each question mark, lower bound first; both are the same day, so the range
    // covers that day alone.
    query.parameters = {day, day};
    return query;
}

// Every figure of the day; false at the first one that cannot be read, with its reason.
bool readFigures(const tyxString& day, std::array<double, App_DailyReport::figureCount>& figures, tyxString& error)
{
    // Clears what an earlier day left behind. Figures of an edition that is not running are not
    // read below and so stay 0.
    figures.fill(0);
    const tyxString none;
    double grossSales = 0, returned = 0, discount = 0, tax = 0, cost = 0, commissions = 0;
    double payments = 0, expenses = 0, income = 0;
    // The chain stops at the first read that fails, so error keeps the reason of that one and no
    // later read runs.
    if (!getSalesTotals(day, day, grossSales, returned, discount, tax, cost, commissions, none, none, none, error) ||
        !getPaymentsTotal(day, day, none, none, payments, error) ||
        !getExpensesTotal(day, day, none, none, expenses, error) || !getIncomeTotal(day, day, income, error))
        return false;
    const App_Software* software = App_Software::instance();
    // These totals go straight into the array, so a failure here can leave it partly filled. The
    // caller must not use the values after a false result.
    if (software->isGasStation() &&
        (!getStoreSalesTotal(day, day, figures[App_DailyReport::storeSales], error) ||
         !getStorePurchasesTotal(day, day, figures[App_DailyReport::storePurchases], error) ||
         !getFuelSalesTotal(day, day, figures[App_DailyReport::fuelSales], error) ||
         !getFuelPurchasesTotal(day, day, figures[App_DailyReport::fuelPurchases], error) ||
         !getPriceAdjustmentsTotal(day, day, figures[App_DailyReport::priceAdjustments], error)))
        return false;
    if (software->isCellular() &&
        (!getAirtimePaymentsTotal(day, day, figures[App_DailyReport::airtimePayments], none, error) ||
         !getRepairPaymentsTotal(day, day, figures[App_DailyReport::repairsPayments], none, error)))
        return false;
    // With gross sales 1000, returns 50, discount 20, tax 80, payments 300 and expenses 60 this
    // gives 1000 - 50 - 20 + 80 - 300 - 60 = 650. The sales figure below is then 1000 - 20 + 80 =
    // 1060.
    const double should = grossSales - returned - discount + tax - payments - expenses;
    // Returns stay in the sales figure: they are listed beside it.
    figures[App_DailyReport::sales] = grossSales - discount + tax;
    figures[App_DailyReport::returns] = returned;
    figures[App_DailyReport::paymentsReceived] = payments;
    figures[App_DailyReport::expenses] = expenses;
    figures[App_DailyReport::income] = income;
    figures[App_DailyReport::shouldHave] = should;
    // The same amount as the income figure, shown again next to Should Have for the comparison.
    figures[App_DailyReport::have] = income;
    // Negative when the till is short: income 640 against 650 expected gives -10, and 655 gives 5
    // over.
    figures[App_DailyReport::shortOver] = income - should;
    return true;
}

// Position of the figure in detailFigures, which is also the position of its button in
// detailButtons. The result is -1 for Should Have, Have and Short/Over.
int detailIndexOf(int figure)
{
    for (int i = 0; i < App_DailyReport::detailCount; ++i)
        if (detailFigures[i] == figure)
            return i;
    return -1;
}

} // namespace

App_DailyReport::App_DailyReport()
{
    createControls();
}

App_DailyReport::~App_DailyReport() = default;

tyxString App_DailyReport::captionOf(Figure figure)
{
    return captions[figure];
}

const tyxButton* App_DailyReport::getDetailButton(Figure figure) const
{
    const int index = detailIndexOf(figure);
    return index < 0 ? nullptr : &detailButtons[index];
}

// Labels are looked up by the address of the figure's field, first in the common form and then in
// the edition form. They belong to the forms, which windowOpened fills, so a figure without a row
// in either has none.
const tyxLabel* App_DailyReport::getCaptionLabel(Figure figure) const
{
    if (const tyxLabel* label = commonForm.captionOf(&figureFields[figure]))
        return label;
    return editionForm.captionOf(&figureFields[figure]);
}

void App_DailyReport::createControls()
{
    setSize(1000, 600);
    setTitle(u"Daily Summary Report");
    setCentered(1);
    setEnterAccepts(1);
    setEscapeCancels(1);
    setUpButtons({{&printButton, u"Print", u"print.gif"}, {&closeButton, u"Close", u"close.gif"}}, this);
    for (tyxButton& button : detailButtons) {
        // The buttons all carry the same text; actionPerformed tells them apart by id.
        button.setText(u"Detail");
        button.setActionHandler(this);
    }
    dayStrip.setSelectionHandler(this);
    for (tyxTextField& field : figureFields) {
        // The fields only display results; their text is set by computeDay.
        field.setEnabled(0);
        field.setAlignment(rightAligned);
    }
    // Runs last, once the fields are set up, so the day's figures are in place before the window
    // opens.
    computeDay(dayStrip.getSelectedDate());
}

void App_DailyReport::windowOpened(WindowEvent&)
{
    // Reset on each opening, ahead of the early return, so a reopened dialog does not keep the
    // result of its previous use.
    result = 0;
    tyxTablePanel* content = getContentPanel();
    // The controls are laid out once; a later opening finds the form applied and leaves them as
    // they are.
    if (content == nullptr || form.isApplied())
        return;
    // The panels take three columns each, 0 to 2 and 4 to 6, with the 70 wide column 3 as the gap
    // between them. The strip spans all seven.
    form.insets(20)
        .columns({fill, 100, 100, 70, fill, 100, 100})
        .rows({120, 20, fill, 10, 30})
        .cells({{&dayStrip, 0, 0, 7},
                {&commonPanel, 0, 2, 3},
                {&editionPanel, 4, 2, 3},
                {&printButton, 5, 4},
                {&closeButton, 6, 4}})
        .applyTo(*content);
    // Counts across both layOut calls, so no separator is placed twice. The common rows use both
    // members of separators; another separatorRow entry in either list needs a larger array.
    std::size_t separator = 0;
    auto layOut = [&](tyxFormLayout& layout, tyxTablePanel& panel, std::span<const int> rows) {
        layout.columns({fill, 120, 80}).repeatRows(static_cast<int>(rows.size()), 25);
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            const int figure = rows[row];
            // Has to come before the lines below, which would otherwise index the captions and
            // fields with -1.
            if (figure == separatorRow) {
                layout.cells({{&separators[separator++], 1, row}});
                continue;
            }
            layout.fields({{row, captions[figure], &figureFields[figure]}});
            const int detail = detailIndexOf(figure);
            // Should Have, Have and Short/Over have no button, and their third cell stays empty.
            if (detail >= 0)
                layout.cells({{&detailButtons[detail], 2, row}});
        }
        layout.applyTo(panel);
    };
    layOut(commonForm, commonPanel, commonRows);
    // Without an edition the list is empty, and the panel gets no rows.
    layOut(editionForm, editionPanel, editionRows());
}

void App_DailyReport::computeDay(const tyxString& day)
{
    // Both conditions are needed: after a failed read shownDay already names this day, and only
    // the cleared flag lets the same choice read it again.
    if (figuresShown && day.equalsIgnoreCase(shownDay))
        return;
    shownDay = day;
    // Lowered before the read, because readFigures overwrites figureValues even when it fails.
    // Until the flag is raised again, printDay does nothing.
    figuresShown = false;
    tyxString error;
    if (!readFigures(day, figureValues, error)) {
        // A figure read as 0 would tell the till is short when it is not: show none.
        for (tyxTextField& field : figureFields)
            field.setText(tyxString());
        showReportReadError(this, error);
        return;
    }
    // Figures without a row in this edition get empty text instead of a 0 that was never read. The
    // added space keeps the right-aligned amount off the field's edge.
    for (int figure = 0; figure < figureCount; ++figure)
        figureFields[figure].setText(isShown(figure) ? reportAmount(figureValues[figure]) + u" " : tyxString());
    figuresShown = true;
}

void App_DailyReport::printDay()
{
    // After a failed read figureValues may mix zeros with some of the day's totals, so nothing is
    // printed from it.
    if (!figuresShown)
        return;
    tyxLinePrinter printer;
    addPrintedHead(printer, u"DAILY SUMMARY REPORT", shownDay, shownDay);
    printer.startDocument();
    // Takes the same row lists as the panels, so paper and screen show the figures in the same
    // order, with a rule line where the panel has a separator.
    auto printRows = [&](std::span<const int> rows) {
        for (int figure : rows) {
            if (figure == separatorRow) {
                printRuleLine(printer);
                continue;
            }
            // The widths 50, 15 and 35 add up to 100; the empty last cell keeps the amounts away
            // from the right side.
            printReportLine(printer,
                            {reportCell(captions[figure], 50, reportAlign::right, reportFormat::text,
                                        ReportStyle::printed),
                             reportCell(reportAmount(figureValues[figure]), 15, reportAlign::right,
                                        reportFormat::amount, ReportStyle::printed),
                             reportCell(tyxString(), 35, reportAlign::right, reportFormat::text,
                                        ReportStyle::printed)});
        }
    };
    printRows(commonRows);
    // Only an edition with its own figures gets the empty line and the second block.
    if (!editionRows().empty()) {
        printReportLine(printer, {});
        printRows(editionRows());
    }
    finishPrintedReport(printer, this);
}

// Depends on shownDay and not on figuresShown, so a list can still be opened for a day whose
// totals could not be read.
void App_DailyReport::showDetailList(Figure figure)
{
    const DetailList* list = detailListOf(figure);
    if (list == nullptr)
        return;
    const ReportQuery query = detailQuery(*list, shownDay);
    QueryViewerDialog viewer(query.sql, query.parameters);
    viewer.setTitle(list->title + formatDateForDisplay(shownDay));
    for (const ListColumn& column : list->columns)
        viewer.addColumn(column.key, column.caption, column.width, column.type);
    // A look-up pairs a key column of the rows with a table, its key column and the column to
    // display, so ProductID is tied to the product's Name.
    for (const ListLookup& lookup : list->lookups)
        viewer.setColumnLookup(lookup.column, lookup.table(), lookup.keyColumn, lookup.displayColumn);
    viewer.showModal(this);
}

void App_DailyReport::actionPerformed(ActionEvent& event)
{
    // Close takes the same path as cancelling, so the result is 0.
    if (event.getSourceId() == closeButton.getId()) {
        onCancel();
        return;
    }
    if (event.getSourceId() == printButton.getId()) {
        printDay();
        return;
    }
    for (int i = 0; i < detailCount; ++i)
        if (event.getSourceId() == detailButtons[i].getId()) {
            // Button i belongs to detailFigures[i]; reordering that list moves the buttons with
            // it, since the layout uses the same index.
            showDetailList(detailFigures[i]);
            return;
        }
}

void App_DailyReport::selectionChanged(SelectionEvent& event)
{
    // Events from other sources are ignored. Choosing the day already shown ends in computeDay's
    // early return.
    if (event.getSourceId() == dayStrip.getId())
        computeDay(dayStrip.getSelectedDate());
}

void App_DailyReport::onAccept()
{
    // Set before dismiss, so getResult already gives the answer when the dialog goes away.
    result = 1;
    dismiss();
}

void App_DailyReport::onCancel()
{
    result = 0;
    dismiss();
}
