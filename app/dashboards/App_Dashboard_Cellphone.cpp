/*
 * Runs the service desk's home screen: two grids filled from the database, with buttons that
 * switch their views, search by number or open other screens. Both load functions work in the same
 * order: build a statement with bound parameters, let readRows collect the rows in memory, then
 * replace the caption, the remembered view and the grid contents. View buttons, lookups and
 * reloads differ just in the arguments they pass to these loads. Button clicks arrive in
 * actionPerformed, and events from a grid in mouseEvent, which takes the key to open from the
 * selected row's itemid cell.
 */
#include "app/dashboards/App_Dashboard_Cellphone.h"

#include "app/dashboards/HomeHeading.h"
#include "app/dashboards/ICustomerDashboard.h"
#include "app/dashboards/ScreenOpeners.h"
#include "app/dashboards/ServiceScreens.h"
#include "app/sales/App_SaleDialog.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/database/SqlQuoting.h"
#include "framework/ui/tyxPaintPause.h"

#include <vector>

namespace {

constexpr int fill = tyxTablePanel::fillMarker;
constexpr int alignLeft = 0;
constexpr int alignRight = 2;
constexpr int centred = 4;
constexpr int plainText = 1;
constexpr int dateText = 7;
// The fewest characters a lookup takes.
constexpr int shortestLookup = 4;

using Columns = std::vector<tyxGrid::ColumnSpec>;

// Built on the first call and then shared. The first string of an entry is the name by which
// fillGrid and mouseEvent address the cell, so it has to match the names in paymentCells.
const Columns& paymentColumns()
{
    static const Columns all = {
        {u"IMEI", u"IMEI", 2, centred, plainText},
        {u"Telephone", u"Telephone", 2, centred, plainText},
        {u"Description", u"Description", 3, alignLeft, plainText},
        {u"PaymentAmount", u"Payment<br>Amount", 2, alignRight, plainText},
        {u"CustomerName", u"Customer", 2, alignLeft, plainText},
        {u"CarrierReferenceNumber", u"Carrier Reference#", 2, alignLeft, plainText},
        {u"EntryDate", u"Entered On", 2, centred, dateText},
        {u"itemid", u"itemid", 2, centred, plainText, false},
    };
    return all;
}

const Columns& repairColumns()
{
    static const Columns all = {
        {u"IMEI", u"IMEI", 2, centred, plainText},
        {u"Telephone", u"Telephone", 2, centred, plainText},
        {u"Description", u"Description", 3, alignLeft, plainText},
        {u"CustomerName", u"Customer", 3, alignLeft, plainText},
        {u"RepairStatus", u"Repair Status", 2, centred, plainText},
        {u"ReturnedToOwner", u"Returned to Owner", 2, centred, plainText},
        {u"EntryDate", u"Entered On", 2, centred, dateText},
        {u"itemid", u"itemid", 2, centred, plainText, false},
    };
    return all;
}

// A grid cell and the result column it is read from.
struct CellSource {
    const char16_t* cell;
    const char16_t* field;
};

// The cell and field names differ where the grid renames a column: itemid is read from NativeID
// and CarrierReferenceNumber from ReferenceNumber. The order need not follow paymentColumns,
// because cells are written by name.
constexpr CellSource paymentCells[] = {
    {u"itemid", u"NativeID"},
    {u"IMEI", u"IMEI"},
    {u"Telephone", u"Telephone"},
    {u"Description", u"Description"},
    {u"PaymentAmount", u"PaymentAmount"},
    {u"CustomerName", u"CustomerName"},
    {u"CarrierReferenceNumber", u"ReferenceNumber"},
    {u"EntryDate", u"EntryDate"},
};

constexpr CellSource repairCells[] = {
    {u"itemid", u"NativeID"},
    {u"IMEI", u"IMEI"},
    {u"Telephone", u"Telephone"},
    {u"Description", u"Description"},
    {u"CustomerName", u"CustomerName"},
    {u"RepairStatus", u"RepairStatus"},
    {u"ReturnedToOwner", u"ReturnedToOwner"},
    {u"EntryDate", u"EntryDate"},
};

// The contains conditions of a lookup; typed "%" and "_" match as themselves.
void addContains(tyxString& sql, SqlParameters& parameters, const tyxString& column, const tyxString& text,
                 bool escapeBracket)
{
    // An empty filter adds neither condition nor parameter, so the caller can pass both filters
    // unconditionally.
    if (text.isEmpty())
        return;
    // The column name goes into the statement as it is and must therefore be a constant of this
    // code, while the typed text is only ever bound. Looking up 3569 in AirtimePayment.IMEI
    // appends " AND AirtimePayment.IMEI LIKE ? ESCAPE '!'" and binds "%3569%". One placeholder and
    // one value are added together, which keeps the two lists in step.
    sql += u" AND " + column + u" LIKE ? ESCAPE '!'";
    parameters.emplace_back(u"%" + escapedLikeValue(text, escapeBracket) + u"%");
}

using Row = std::vector<tyxString>;

// Reads at most maximumRows rows of the statement; false when it failed to run or stopped
// on an error, so that the grid is left as it was rather than half filled.
template <std::size_t N>
bool readRows(IDatabase* database, const tyxString& sql, const SqlParameters& parameters, const CellSource (&cells)[N],
              std::vector<Row>& out)
{
    if (database == nullptr)
        return false;
    ReadOnlyCursor cursor;
    if (cursor.execute(database->getNativeConnection(), database->getDatabaseType(), sql, parameters) != 1)
        return false;
    // The size is tested before next, so once 251 rows are held the loop ends without asking for
    // another row.
    while (static_cast<int>(out.size()) < App_Dashboard_Cellphone::maximumRows && cursor.next()) {
        Row row;
        row.reserve(N);
        // Values are stored in the order of the cells array. fillGrid relies on this and has to be
        // given the same array.
        for (const CellSource& cell : cells)
            row.push_back(cursor.getFieldValue(cell.field));
        out.push_back(std::move(row));
    }
    // next returning false ends the loop without telling the end of the result from an error, so
    // the cursor is asked here, before it is closed. Rows read before an error remain in out, and
    // the callers drop them when they see false.
    const bool failed = cursor.hasFailed();
    cursor.close();
    return !failed;
}

template <std::size_t N>
void fillGrid(tyxGrid& grid, const std::vector<Row>& rows, const CellSource (&cells)[N])
{
    grid.removeAllRows();
    for (const Row& values : rows) {
        const std::int64_t row = grid.addRow();
        // A negative row number means that no row was added; that record is skipped and the rest
        // are still shown.
        if (row < 0)
            continue;
        for (std::size_t i = 0; i < N; ++i)
            grid.setCellText(row, cells[i].cell, values[i]);
    }
}

// The database server's dialect reads "[" in a pattern as a character class.
constexpr int sqlServerType = 1003;
// Dereferences the database without a test, so callers check for null first, as both load
// functions do.
bool readsBrackets(IDatabase* database) { return database->getDatabaseType() == sqlServerType; }

} // namespace

// The order matters: createControls gives the grids their columns, and the loads then write cells
// by column name. Both grids start in view 0 without filters.
App_Dashboard_Cellphone::App_Dashboard_Cellphone()
{
    createControls();
    layoutControls();
    loadAirtimePayments(0, tyxString(), tyxString());
    loadRepairOrders(0, tyxString(), tyxString());
}

App_Dashboard_Cellphone::~App_Dashboard_Cellphone() = default;

void App_Dashboard_Cellphone::createControls()
{
    setUpHomeTitle(titleLabel, u"Cellular Store POS Software");
    imeiField.setHint(u"IMEI");
    telephoneField.setHint(u"Telephone#");

    setUpButtons({{&airtimePaymentButton, u"Airtime Payment", u"payment.gif"},
                  {&repairButton, u"Repair", u"repair.gif"},
                  {&orderButton, u"Order", u"order.gif"},
                  {&returnsNoReceiptButton, u"Returns / No Receipt", u"returnsnoreceipt.gif"},
                  {&returnsReceiptButton, u"Returns / Receipt", u"returnsreceipt.gif"},
                  {&processedPaymentsButton, u"Processed Payments", u"processed.gif"},
                  {&unprocessedPaymentsButton, u"Unprocessed Payments", u"unprocessed.gif"},
                  {&completedRepairsButton, u"Completed Repairs", u"processed.gif"},
                  {&queuedRepairsButton, u"Queued Repairs", u"unprocessed.gif"},
                  {&findImeiButton, u"Find IMEI", u"find.gif"},
                  {&findTelephoneButton, u"Find Telephone", u"find.gif"}},
                 this);

    // These captions last until the first successful load replaces them, so they remain on screen
    // when the database is missing or the first statement fails.
    paymentsGrid.setCaption(u"U n p r o c e s s e d  A i r t i m e   P a y m e n t s");
    repairsGrid.setCaption(u"Q u e u e d   R e p a i r s");
    for (tyxGridMemory* grid : {&paymentsGrid, &repairsGrid}) {
        grid->setRowNumbersVisible(false);
        grid->setMouseHandler(this);
    }
    paymentsGrid.addColumns(paymentColumns());
    repairsGrid.addColumns(repairColumns());
}

void App_Dashboard_Cellphone::layoutControls()
{
    // Column 0 holds the header and grids, column 1 is a gap and column 2 holds the buttons. Of
    // the 16 rows, the header takes 0 and 1, the payments grid 2 to 8 and the repairs grid 10 to
    // 15. Rows 5 and 9 are narrow gaps, so inserting a row means renumbering the add calls below
    // it.
    for (int width : {fill, 10, 220})
        addColumn(width);
    for (int height : {40, 30, fill, fill, fill, 5, fill, fill, fill, 5, fill, fill, fill, fill, fill, fill})
        addRow(height);
    add(&headerPanel, 0, 0, 1, 2);
    add(&paymentsGrid, 0, 2, 1, 7);
    add(&airtimePaymentButton, 2, 2);
    add(&processedPaymentsButton, 2, 3);
    add(&unprocessedPaymentsButton, 2, 4);
    add(&repairButton, 2, 6);
    add(&completedRepairsButton, 2, 7);
    add(&queuedRepairsButton, 2, 8);
    add(&repairsGrid, 0, 10, 1, 6);
    add(&orderButton, 2, 11);
    add(&returnsNoReceiptButton, 2, 13);
    add(&returnsReceiptButton, 2, 14);

    headerPanel.addRow(fill);
    headerPanel.addRow(fill);
    for (int width : {fill, 150, 150})
        headerPanel.addColumn(width);
    // The title spans both header rows; to its right each find button sits above the field it
    // reads.
    headerPanel.add(&titleLabel, 0, 0, 1, 2);
    headerPanel.add(&findImeiButton, 1, 0);
    headerPanel.add(&imeiField, 1, 1);
    headerPanel.add(&findTelephoneButton, 2, 0);
    headerPanel.add(&telephoneField, 2, 1);
}

int App_Dashboard_Cellphone::getCurrentCustomer(tyxString& outId)
{
    return currentCustomerOf(customerDashboard, outId);
}

void App_Dashboard_Cellphone::loadAirtimePayments(int processed, const tyxString& imei, const tyxString& telephone)
{
    // Stays in scope until the function returns, so it covers the early returns as well as the
    // refill.
    tyxPaintPause pause(paymentsGrid);
    IDatabase* database = theApplication().getDatabase();
    if (database == nullptr)
        return;
    // The name of the length function depends on the database, so it is asked for instead of being
    // written into the statement.
    const tyxString length = database->getLengthFunctionName();
    // The inner join leaves out payments whose CustomerID matches no customer. The alias
    // CustomerName is the field name that paymentCells reads.
    tyxString sql = u"SELECT Customer.Name AS CustomerName, AirtimePayment.* FROM AirtimePayment INNER JOIN Customer "
                    u"ON Customer.tyxuid = AirtimePayment.CustomerID WHERE ";
    const tyxString referenceLength = length + u"(AirtimePayment.ReferenceNumber)";
    // NULL and the empty string both count as having no reference. The parentheses are needed
    // because AND binds tighter than OR: without them, a filter appended later would restrict only
    // the second half, and every payment with a NULL reference would pass it.
    sql += processed != 0 ? u"(AirtimePayment.ReferenceNumber IS NOT NULL AND " + referenceLength + u" > 0)"
                          : u"(AirtimePayment.ReferenceNumber IS NULL OR " + referenceLength + u" = 0)";
    SqlParameters parameters;
    addContains(sql, parameters, u"AirtimePayment.IMEI", imei, readsBrackets(database));
    addContains(sql, parameters, u"AirtimePayment.Telephone", telephone, readsBrackets(database));
    // readRows keeps the first rows it meets, so this descending order is what makes them the
    // latest ones.
    sql += u" ORDER BY AirtimePayment.EntryDate DESC";

    std::vector<Row> found;
    if (!readRows(database, sql, parameters, paymentCells, found))
        return;
    paymentsGrid.setCaption(processed != 0 ? u"Most Recent Processed Airtime Payments"
                                           : u"Airtime Payments Requiring Processing With the Carrier");
    // Set only once the rows have been read, so a later reload repeats a view that did load.
    // During a reload the imei and telephone parameters refer to these same filter members, which
    // makes the two assignments below self-assignments.
    showProcessedPayments = processed;
    paymentsImeiFilter = imei;
    paymentsTelephoneFilter = telephone;
    fillGrid(paymentsGrid, found, paymentCells);
}

void App_Dashboard_Cellphone::loadRepairOrders(int completed, const tyxString& imei, const tyxString& telephone)
{
    tyxPaintPause pause(repairsGrid);
    IDatabase* database = theApplication().getDatabase();
    if (database == nullptr)
        return;
    // A NULL ReturnedToOwner fails the comparison: such a row is in neither view.
    tyxString sql = u"SELECT Customer.Name AS CustomerName, RepairOrder.* FROM RepairOrder INNER JOIN Customer "
                    u"ON Customer.tyxuid = RepairOrder.CustomerID WHERE ";
    // Values must be added in the order of their placeholders: "Y" first, then the two statuses
    // when completed is 0, then the filters. With completed 0 and IMEI text 3569 the list is "Y",
    // "Not Started", "In Progress", "%3569%".
    SqlParameters parameters;
    parameters.emplace_back(tyxString(u"Y"));
    if (completed != 0) {
        sql += u"(RepairOrder.ReturnedToOwner <> ?)";
    } else {
        // The inner parentheses keep the returned test applied to both statuses; without them,
        // repairs in progress would be listed even after their return.
        sql += u"(RepairOrder.ReturnedToOwner <> ? AND (RepairOrder.RepairStatus = ? OR RepairOrder.RepairStatus = ?))";
        parameters.emplace_back(tyxString(u"Not Started"));
        parameters.emplace_back(tyxString(u"In Progress"));
    }
    addContains(sql, parameters, u"RepairOrder.IMEI", imei, readsBrackets(database));
    addContains(sql, parameters, u"RepairOrder.Telephone", telephone, readsBrackets(database));
    sql += u" ORDER BY RepairOrder.EntryDate DESC";

    std::vector<Row> found;
    if (!readRows(database, sql, parameters, repairCells, found))
        return;
    repairsGrid.setCaption(completed != 0 ? u"Most Recent Completed Repairs Which Have Not Been Picked Up"
                                          : u"Queued Repairs");
    showCompletedRepairs = completed;
    repairsImeiFilter = imei;
    repairsTelephoneFilter = telephone;
    fillGrid(repairsGrid, found, repairCells);
}

void App_Dashboard_Cellphone::reloadAirtimePayments()
{
    loadAirtimePayments(showProcessedPayments, paymentsImeiFilter, paymentsTelephoneFilter);
}

void App_Dashboard_Cellphone::reloadRepairOrders()
{
    loadRepairOrders(showCompletedRepairs, repairsImeiFilter, repairsTelephoneFilter);
}

// Finds the button by comparing ids; an event from any other source does nothing.
void App_Dashboard_Cellphone::actionPerformed(ActionEvent& event)
{
    const std::int64_t source = event.sourceId;
    if (source == airtimePaymentButton.getId()) {
        // Reloaded whether the clerk saved or not.
        serviceOpenAirtimePayment(this, tyxString());
        reloadAirtimePayments();
    } else if (source == repairButton.getId()) {
        serviceOpenRepairOrder(this, tyxString());
        reloadRepairOrders();
    } else if (source == orderButton.getId()) {
        // The braces matter: with parentheses around tyxString() this line would declare a
        // function instead of a dialog.
        App_SaleDialog dialog{tyxString()};
        tyxString orderId;
        dialog.newPickupOrder(this, orderId);
    } else if (source == returnsNoReceiptButton.getId()) {
        openScreen(DashboardScreen::ReturnsNoReceipt, this);
    } else if (source == returnsReceiptButton.getId()) {
        openScreen(DashboardScreen::ReturnsWithReceipt, this);
    } else if (source == processedPaymentsButton.getId()) {
        // Empty filters are passed on purpose, so that switching the view also ends an earlier
        // lookup in this grid.
        loadAirtimePayments(1, tyxString(), tyxString());
    } else if (source == unprocessedPaymentsButton.getId()) {
        loadAirtimePayments(0, tyxString(), tyxString());
    } else if (source == completedRepairsButton.getId()) {
        loadRepairOrders(1, tyxString(), tyxString());
    } else if (source == queuedRepairsButton.getId()) {
        loadRepairOrders(0, tyxString(), tyxString());
    } else if (source == findImeiButton.getId()) {
        findImei();
    } else if (source == findTelephoneButton.getId()) {
        findTelephone();
    }
}

void App_Dashboard_Cellphone::findImei()
{
    const tyxString imei = imeiField.getText();
    // Three characters are refused and four accepted. A refused lookup leaves both grids and their
    // filters as they were.
    if (imei.characterCount() < shortestLookup) {
        showErrorMessage(u"Please enter at least 4 characters of the IMEI you wish to lookup", tyxString());
        return;
    }
    // The two loads are independent: if one fails, the other grid still shows its matches. Passing
    // an empty telephone drops an earlier telephone lookup, so the two lookups replace each other
    // and never combine.
    loadAirtimePayments(0, imei, tyxString());
    loadRepairOrders(0, imei, tyxString());
}

void App_Dashboard_Cellphone::findTelephone()
{
    const tyxString telephone = telephoneField.getText();
    if (telephone.characterCount() < shortestLookup) {
        showErrorMessage(u"Please enter at least 4 digits of the Telephone number you wish to find", tyxString());
        return;
    }
    loadAirtimePayments(0, tyxString(), telephone);
    loadRepairOrders(0, tyxString(), telephone);
}

void App_Dashboard_Cellphone::mouseEvent(MouseEvent& event)
{
    tyxGridMemory* grid = nullptr;
    if (event.sourceId == paymentsGrid.getId())
        grid = &paymentsGrid;
    else if (event.sourceId == repairsGrid.getId())
        grid = &repairsGrid;
    else
        return;
    // The row comes from the grid's selection, not from the event; a negative value means there is
    // no row to open.
    const std::int64_t row = grid->getSelectedRow();
    if (row < 0)
        return;
    tyxString number;
    grid->getCellText(row, u"itemid", number);
    // The key alone does not tell which table it belongs to, so the grid it came from decides
    // which dialog opens.
    if (grid == &paymentsGrid)
        openPayment(number);
    else
        openRepair(number);
}

void App_Dashboard_Cellphone::openPayment(const tyxString& number)
{
    // Unlike the Airtime Payment button, which reloads in any case, this reloads only when the
    // call returns a true value. The reload keeps the current view and filters, so an edited
    // payment that no longer fits them leaves the grid.
    if (serviceOpenAirtimePayment(this, number))
        reloadAirtimePayments();
}

void App_Dashboard_Cellphone::openRepair(const tyxString& number)
{
    if (serviceOpenRepairOrder(this, number))
        reloadRepairOrders();
}
