#include "app/dashboards/App_CustomerHistoryPanel.h"

#include "app/records/CustomerRecord.h"
#include "app/sales/CustomerAccount.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/DefaultColors.h"

#include <vector>

namespace {

using Column = App_CustomerHistoryPanel::Column;

constexpr int leftAligned = 0;
constexpr int rightAligned = 2;
constexpr int centred = 4;
constexpr int textField = 1;
constexpr int leftSection = 0;
constexpr int rightSection = 1;

struct FieldSpec {
    const char16_t* name;
    int alignment;
    int weight;
};

struct ColumnSpec {
    Column column;
    const char16_t* caption;
    int section;
    bool (*inEdition)(const App_Software&);
    std::vector<FieldSpec> fields;
};

bool everyEdition(const App_Software&) { return true; }
bool rentalEdition(const App_Software& software) { return software.isRental(); }
bool wholesaleEdition(const App_Software& software) { return software.isWholesale(); }
bool repairEditions(const App_Software& software) { return software.isJewelry() || software.isCellular(); }

// The columns in the order they are added; the captions are spaced out as the screens
// show them.
const std::vector<ColumnSpec>& columnSpecs()
{
    static const std::vector<ColumnSpec> specs = {
        {Column::Rentals, u" R E N T A L S", leftSection, rentalEdition,
         {{u"Product Name", leftAligned, 50}, {u"SerialNumber", leftAligned, 30}, {u"Rental Date", rightAligned, 20}}},
        {Column::Summary, u" S U M M A R Y", rightSection, everyEdition,
         {{u"Type", leftAligned, 75}, {u"Amount", rightAligned, 25}}},
        {Column::Purchases, u" P U R C H A S E S", leftSection, everyEdition,
         {{u"Product Name", leftAligned, 25},
          {u"Quantity", rightAligned, 15},
          {u"Price/Unit", rightAligned, 15},
          {u"Tax", rightAligned, 15},
          {u"Discount", rightAligned, 15},
          {u"Total", rightAligned, 15}}},
        {Column::Payments, u" P A Y M E N T S", rightSection, everyEdition,
         {{u"Date", centred, 20},
          {u"Payment Type", leftAligned, 30},
          {u"Order Number", leftAligned, 30},
          {u"Amount", rightAligned, 20}}},
        {Column::Returns, u" R E T U R N S", leftSection, everyEdition,
         {{u"Date", leftAligned, 20},
          {u"Product", leftAligned, 40},
          {u"Quantity", rightAligned, 20},
          {u"Amount", rightAligned, 20}}},
        {Column::Refunds, u" R E F U N D S", rightSection, everyEdition,
         {{u"Refund Date", centred, 25}, {u"Refund Amount", rightAligned, 25}, {u"Note", leftAligned, 50}}},
        {Column::ItemsDelivered, u" I T E M S   D E L I V E R E D", leftSection, wholesaleEdition,
         {{u"Order Number", leftAligned, 50}, {u"Product", leftAligned, 25}, {u"Quantity", rightAligned, 25}}},
        {Column::LayawayPurchases, u" L A Y A W A Y   P UR C H A S E S", rightSection, everyEdition,
         {{u"Product Name", leftAligned, 50}, {u"Quantity", rightAligned, 25}, {u"Price/Unit", rightAligned, 25}}},
        {Column::LayawayPayments, u" L A Y A W A Y   P A Y M E N T S", rightSection, everyEdition,
         {{u"Date", centred, 25}, {u"Payment Type", leftAligned, 50}, {u"Amount", rightAligned, 25}}},
        {Column::Repairs, u" R E P A I R S", leftSection, repairEditions,
         {{u"Description", leftAligned, 50}, {u"Repair Status", leftAligned, 30}, {u"Entry Date", centred, 20}}},
    };
    return specs;
}

tyxString recentText()
{
    return tyxString::fromInt(App_CustomerHistoryPanel::cardsPerColumn) + u" Most Recent transactions/type";
}

tyxString money(double value) { return tyxString::fromDouble(value, 2); }
tyxString money(const tyxString& text) { return money(text.toDouble()); }

} // namespace

App_CustomerHistoryPanel::App_CustomerHistoryPanel()
{
    columnIds.fill(-1);
    addColumn(fillMarker);
    addRow(fillMarker);
    add(&grid, 0, 0);
    grid.setTitle(recentText());
    const int sections[] = {grid.addSection(50), grid.addSection(50)};
    const App_Software& software = *App_Software::instance();
    const tyxColor summaryText(0, 128, 0);
    const tyxColor white(255, 255, 255);
    for (const ColumnSpec& spec : columnSpecs()) {
        if (!spec.inEdition(software))
            continue;
        const bool summary = spec.column == Column::Summary;
        // The header's background, then its text.
        const int columnId = grid.addColumn(sections[spec.section], spec.caption, 0, 0, 0,
                                      summary ? white : defaultFieldTextColor(),
                                      summary ? summaryText : defaultFieldColor());
        columnIds[static_cast<std::size_t>(spec.column)] = columnId;
        for (const FieldSpec& field : spec.fields)
            grid.addColumnField(columnId, field.name, field.alignment, field.weight, textField);
    }
    grid.setListener(this);
}

void App_CustomerHistoryPanel::load(const tyxString& key)
{
    customerId = key;
    boundKey = tyxString();
    purchasesTotal = paymentsTotal = refundsTotal = 0;
    grid.setPaintEnabled(0);
    grid.setTitle(recentText());
    for (int c = 0; c < columnCount; ++c)
        clear(static_cast<Column>(c));

    tyxString walkIn;
    theApplication().getWalkInCustomerId(walkIn);
    CustomerRecord customer;
    if (!key.equalsIgnoreCase(walkIn) && customer.findByUid(key) == 1) {
        boundKey = customer.tyxuid;
        grid.setTitle(u"Customer Name: " + customer.Name + u"     -     " + recentText());
        const App_Software& software = *App_Software::instance();
        ReadOnlyCursor cursor;
        loadPayments(cursor);
        loadReturns(cursor);
        loadRefunds(cursor);
        loadPurchases(cursor);
        if (software.isWholesale())
            loadDeliveries(cursor);
        loadLayaways(cursor);
        if (software.isRental())
            loadRentals(cursor);
        if (software.isJewelry() || software.isCellular())
            loadRepairs(cursor);
        addSummary();
    }
    grid.setPaintEnabled(1);
    grid.repaint();
}

bool App_CustomerHistoryPanel::run(ReadOnlyCursor& cursor, const tyxString& sql)
{
    cursor.close();
    IDatabase* db = theApplication().getDatabase();
    return db != nullptr && cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql, {boundKey}) == 1;
}

void App_CustomerHistoryPanel::addCard(Column column, std::initializer_list<Value> values, int greyed)
{
    const int columnId = getColumnId(column);
    const int card = grid.addCell(columnId, greyed, 1);
    if (card < 0)
        return;
    for (const Value& value : values)
        grid.setCellValue(columnId, card, value.name, value.text);
    ++cardCounts[static_cast<std::size_t>(column)];
}

void App_CustomerHistoryPanel::clear(Column column)
{
    grid.clearColumn(getColumnId(column));
    cardCounts[static_cast<std::size_t>(column)] = 0;
}

// A statement that stops with an error part way gives no column at all rather than a
// part of one (and no part of a sum).

void App_CustomerHistoryPanel::loadPayments(ReadOnlyCursor& cursor)
{
    if (!run(cursor, getCustomerPayments(boundKey, 0, 1)))
        return;
    while ((!isFull(Column::Payments) || !isFull(Column::LayawayPayments)) && cursor.next()) {
        const tyxString amount = cursor.getFieldValue(u"PaymentAmount");
        tyxString layawayItem = cursor.getFieldValue(u"LayawayItemID");
        const tyxString date = formatDateForDisplay(cursor.getFieldValue(u"PaymentDate"));
        if (!layawayItem.trim().isEmpty()) {
            if (!isFull(Column::LayawayPayments))
                addCard(Column::LayawayPayments, {{u"RowID", cursor.getFieldValue(u"tyxuid")},
                                                  {u"Payment Type", cursor.getFieldValue(u"PaymentMethodName")},
                                                  {u"Date", date},
                                                  {u"Amount", money(amount)}});
        } else if (!isFull(Column::Payments)) {
            addCard(Column::Payments, {{u"RowID", cursor.getFieldValue(u"tyxuid")},
                                       {u"Payment Type", cursor.getFieldValue(u"PaymentMethodName")},
                                       {u"Date", date},
                                       {u"Amount", money(amount)},
                                       {u"Order Number", cursor.getFieldValue(u"OrderNumber")}});
        }
    }
    if (cursor.hasFailed()) {
        clear(Column::Payments);
        clear(Column::LayawayPayments);
    }
}

void App_CustomerHistoryPanel::loadReturns(ReadOnlyCursor& cursor)
{
    if (!run(cursor, getCustomerReturns(boundKey, 0, 1)))
        return;
    while (!isFull(Column::Returns) && cursor.next()) {
        const tyxString quantity = cursor.getFieldValue(u"Quantity");
        addCard(Column::Returns, {{u"RowID", cursor.getFieldValue(u"tyxuid")},
                                  {u"Date", formatDateForDisplay(cursor.getFieldValue(u"lastupdatedate"))},
                                  {u"Product", cursor.getFieldValue(u"ProductID")},
                                  {u"Quantity", quantity},
                                  {u"Amount", money(quantity.toDouble() * cursor.getFieldValue(u"UnitPrice").toDouble())}});
    }
    if (cursor.hasFailed())
        clear(Column::Returns);
}

void App_CustomerHistoryPanel::loadRefunds(ReadOnlyCursor& cursor)
{
    if (!run(cursor, getCustomerRefunds(boundKey, 0, 1)))
        return;
    while (!isFull(Column::Refunds) && cursor.next()) {
        const tyxString amount = cursor.getFieldValue(u"RefundAmount");
        addCard(Column::Refunds, {{u"RowID", cursor.getFieldValue(u"tyxuid")},
                                  {u"Note", cursor.getFieldValue(u"Note")},
                                  {u"Refund Date", formatDateForDisplay(cursor.getFieldValue(u"RefundDate"))},
                                  {u"Refund Amount", money(amount)}});
    }
    if (cursor.hasFailed())
        clear(Column::Refunds);
}

void App_CustomerHistoryPanel::loadPurchases(ReadOnlyCursor& cursor)
{
    if (!run(cursor, getCustomerSales(boundKey, 0, 1)))
        return;
    while (!isFull(Column::Purchases) && cursor.next()) {
        const tyxString lineTotal = cursor.getFieldValue(u"itemtotal");
        addCard(Column::Purchases, {{u"RowID", cursor.getFieldValue(u"tyxuid")},
                                    {u"Product Name", cursor.getFieldValue(u"Name")},
                                    {u"Quantity", cursor.getFieldValue(u"OrderQuantity")},
                                    {u"Price/Unit", money(cursor.getFieldValue(u"UnitPrice"))},
                                    {u"Tax", money(cursor.getFieldValue(u"taxamount"))},
                                    {u"Discount", money(cursor.getFieldValue(u"discountamount"))},
                                    {u"Total", money(lineTotal)}});
    }
    if (cursor.hasFailed())
        clear(Column::Purchases);
}

void App_CustomerHistoryPanel::loadDeliveries(ReadOnlyCursor& cursor)
{
    if (!run(cursor, getCustomerFulfilments(boundKey, 1)))
        return;
    while (!isFull(Column::ItemsDelivered) && cursor.next()) {
        const tyxString order = cursor.getFieldValue(u"OrderID");
        addCard(Column::ItemsDelivered, {{u"Order Number", order},
                                         {u"OrderID", order},
                                         {u"Product", cursor.getFieldValue(u"ProductID")},
                                         {u"Quantity", cursor.getFieldValue(u"Quantity")},
                                         {u"Date", formatDateForDisplay(cursor.getFieldValue(u"lastupdatedate"))}});
    }
    if (cursor.hasFailed())
        clear(Column::ItemsDelivered);
}

void App_CustomerHistoryPanel::loadLayaways(ReadOnlyCursor& cursor)
{
    if (!run(cursor, getCustomerLayaways(boundKey, 1)))
        return;
    while (!isFull(Column::LayawayPurchases) && cursor.next())
        addCard(Column::LayawayPurchases, {{u"RowID", cursor.getFieldValue(u"tyxuid")},
                                           {u"Product Name", cursor.getFieldValue(u"Name")},
                                           {u"Quantity", cursor.getFieldValue(u"OrderQuantity")},
                                           {u"Price/Unit", money(cursor.getFieldValue(u"UnitPrice"))}});
    if (cursor.hasFailed())
        clear(Column::LayawayPurchases);
}

void App_CustomerHistoryPanel::loadRentals(ReadOnlyCursor& cursor)
{
    struct Rental {
        tyxString serialNumber, productId, started;
    };
    if (!run(cursor, getCustomerRentalsOut(boundKey, 0)))
        return;
    // Read first: the one cursor then looks up each product's name.
    std::vector<Rental> rentals;
    while (static_cast<int>(rentals.size()) < cardsPerColumn && cursor.next())
        rentals.push_back({cursor.getFieldValue(u"SerialNumber"), cursor.getFieldValue(u"ProductID"),
                           cursor.getFieldValue(u"RentalStartDateTime")});
    if (cursor.hasFailed())
        return;
    IDatabase* db = theApplication().getDatabase();
    for (const Rental& rental : rentals) {
        tyxString name = rental.productId;
        cursor.close();
        if (cursor.execute(db->getNativeConnection(), db->getDatabaseType(), u"SELECT Name FROM Product WHERE tyxuid = ?",
                           {rental.productId}) == 1 &&
            cursor.next())
            name = cursor.getFieldValue(u"Name");
        addCard(Column::Rentals, {{u"RowID", rental.serialNumber},
                                  {u"Product Name", name},
                                  {u"SerialNumber", rental.serialNumber},
                                  {u"Rental Date", formatTimestampForDisplay(rental.started)}});
    }
}

void App_CustomerHistoryPanel::loadRepairs(ReadOnlyCursor& cursor)
{
    if (!run(cursor, getCustomerOpenRepairs(boundKey, 0)))
        return;
    while (!isFull(Column::Repairs) && cursor.next())
        addCard(Column::Repairs, {{u"RowID", cursor.getFieldValue(u"NativeID")},
                                  {u"Description", cursor.getFieldValue(u"Description")},
                                  {u"Repair Status", cursor.getFieldValue(u"RepairStatus")},
                                  {u"Entry Date", formatDateForDisplay(cursor.getFieldValue(u"EntryDate"))}});
    if (cursor.hasFailed())
        clear(Column::Repairs);
}

void App_CustomerHistoryPanel::addSummary()
{
    // The account's own sums, so BALANCE is the balance the saves keep (returns included);
    // sums that cannot be read give no summary rather than a wrong one.
    double sales = 0, returns = 0, refunds = 0, payments = 0;
    if (!getCustomerBalanceSummary(boundKey, sales, returns, refunds, payments))
        return;
    purchasesTotal = sales;
    paymentsTotal = payments;
    refundsTotal = refunds;
    addCard(Column::Summary, {{u"Type", u"Purchases"}, {u"Amount", money(purchasesTotal)}});
    addCard(Column::Summary, {{u"Type", u"Payments"}, {u"Amount", money(paymentsTotal)}});
    addCard(Column::Summary, {{u"Type", u"Refunds"}, {u"Amount", money(refundsTotal)}});
    addCard(Column::Summary,
            {{u"Type", u"BALANCE"}, {u"Amount", money(sales - returns - payments + refunds)}}, 1);
}
