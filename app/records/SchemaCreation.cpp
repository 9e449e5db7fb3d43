/*
 * Runs the create functions of the record classes against one database, then judges the outcome by
 * reading the database back, not by what those functions return. A static list pairs each create
 * call with the tables and columns it must leave; these come from the records' schemas, except for
 * the tax rates. createAllTables walks that list twice: first to create, then, once any
 * transaction is committed, to compare what exists with what is expected. The first gap found
 * becomes the reason.
 */
#include "app/records/SchemaCreation.h"

#include "app/records/AdminLoginRecord.h"
#include "app/records/AirtimePaymentRecord.h"
#include "app/records/AppointmentRecord.h"
#include "app/records/AppointmentRequestRecord.h"
#include "app/records/BusinessSettingsRecord.h"
#include "app/records/CashTipRecord.h"
#include "app/records/CashierShiftRecord.h"
#include "app/records/CategoryRecord.h"
#include "app/records/ClockInOutRecord.h"
#include "app/records/ConsignmentRecord.h"
#include "app/records/CurrencyDenominationsRecord.h"
#include "app/records/CurrencyTypeRecord.h"
#include "app/records/CustomerRecord.h"
#include "app/records/DailyIncomeRecord.h"
#include "app/records/DatabaseVersionRecord.h"
#include "app/records/DepartmentRecord.h"
#include "app/records/EmployeePermissionsRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/EmployeeScheduleRecord.h"
#include "app/records/EmployeeTimeOffRecord.h"
#include "app/records/ExpenseRecord.h"
#include "app/records/FloorLayoutItemRecord.h"
#include "app/records/FuelPumpRecord.h"
#include "app/records/FuelPurchaseRecord.h"
#include "app/records/FuelSaleRecord.h"
#include "app/records/FuelTankRecord.h"
#include "app/records/FuelTypeRecord.h"
#include "app/records/GasStationStorePurchaseRecord.h"
#include "app/records/GasStationStoreSaleRecord.h"
#include "app/records/GenericTypeRecord.h"
#include "app/records/GiftCertificateRecord.h"
#include "app/records/InventoryAdjustmentRecord.h"
#include "app/records/LayawayRecord.h"
#include "app/records/ModifierRecord.h"
#include "app/records/OrderDetailAddOnRecord.h"
#include "app/records/OrderDetailRecord.h"
#include "app/records/OrderFullfilmentRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/PaymentGatewayRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/PayrollRecord.h"
#include "app/records/PriceAdjustmentRecord.h"
#include "app/records/ProductAddOnRecord.h"
#include "app/records/ProductComboItemRecord.h"
#include "app/records/ProductCostingRecord.h"
#include "app/records/ProductInventoryRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/ProductRentalHistoryRecord.h"
#include "app/records/PurchaseOrderDetailRecord.h"
#include "app/records/PurchaseOrderRecord.h"
#include "app/records/QuoteDetailAddOnRecord.h"
#include "app/records/QuoteDetailRecord.h"
#include "app/records/QuoteRecord.h"
#include "app/records/RefundRecord.h"
#include "app/records/RepairOrderRecord.h"
#include "app/records/ReservationRecord.h"
#include "app/records/ReturnsRecord.h"
#include "app/records/SMSCarrierRecord.h"
#include "app/records/SupplierRecord.h"
#include "app/records/TaxRateRecord.h"
#include "framework/database/IDatabase.h"

#include <vector>

namespace {

// A table the list must leave behind, with the own columns it must have.
struct ExpectedTable {
    tyxString name;
    std::vector<tyxString> columns;
};

// Takes any schema type whose columns carry a name. Only the names are copied: types and lengths
// play no part in the check, so a column that exists with another length passes.
template <class Schema>
ExpectedTable expectedFrom(const tyxString& name, const Schema& schema)
{
    ExpectedTable table{name, {}};
    for (const auto& column : schema.columns)
        table.columns.emplace_back(column.name);
    return table;
}

// Name and columns come from the record class itself, so a column added to its schema is checked
// without a change here.
template <class R>
ExpectedTable expected()
{
    return expectedFrom(R::getTableName(), R::schema());
}

// One call of the list and the tables it creates.
struct Step {
    // A plain function pointer, so the create function must be static, take the database and
    // return an int. That int is dropped when the list runs.
    int (*create)(IDatabase*);
    std::vector<ExpectedTable> tables;
};

// For a record whose createTable answers for one table. Orders, quotes and purchase orders create
// several in one call, so their steps are written out with every table they leave.
template <class R>
Step single()
{
    return Step{&R::createTable, {expected<R>()}};
}

const std::vector<Step>& steps()
{
    // Built on the first call and kept for the life of the program. The create calls run in this
    // order. A new record class needs an entry here to be created and checked; a table added to a
    // createTables call must also be added to its step, or its absence goes unreported. The tax
    // rate columns are spelled out by hand and must follow their createTable.
    static const std::vector<Step> list = {
        single<AdminLoginRecord>(),
        single<BusinessSettingsRecord>(),
        single<GenericTypeRecord>(),
        single<CurrencyDenominationsRecord>(),
        single<CurrencyTypeRecord>(),
        single<EmployeeRecord>(),
        single<EmployeePermissionsRecord>(),
        single<CustomerRecord>(),
        single<SupplierRecord>(),
        {&OrderRecord::createTables,
         {expected<OrderRecord>(), expected<OrderDetailRecord>(), expected<OrderDetailAddOnRecord>()}},
        {&QuoteRecord::createTables,
         {expected<QuoteRecord>(), expected<QuoteDetailRecord>(), expected<QuoteDetailAddOnRecord>()}},
        single<ReturnsRecord>(),
        single<OrderFullfilmentRecord>(),
        single<CategoryRecord>(),
        single<DepartmentRecord>(),
        single<ProductRecord>(),
        single<ProductPartRecord>(),
        single<ProductInventoryRecord>(),
        single<ProductAddOnRecord>(),
        single<ProductComboItemRecord>(),
        single<ProductCostingRecord>(),
        single<ModifierRecord>(),
        single<InventoryAdjustmentRecord>(),
        single<ProductRentalHistoryRecord>(),
        single<ConsignmentRecord>(),
        // The tax rates are declared by their own createTable, not a schema.
        {&TaxRateRecord::createTable,
         {{TaxRateRecord::getTableName(), {u"TaxEffectiveDate", u"TaxEndDate", u"Tax1Rate", u"Tax2Rate", u"Tax3Rate"}}}},
        single<AppointmentRecord>(),
        single<AppointmentRequestRecord>(),
        single<EmployeeScheduleRecord>(),
        single<PaymentMethodRecord>(),
        single<OrderPaymentRecord>(),
        single<RefundRecord>(),
        {&PurchaseOrderRecord::createTables, {expected<PurchaseOrderRecord>(), expected<PurchaseOrderDetailRecord>()}},
        single<ReservationRecord>(),
        single<DatabaseVersionRecord>(),
        single<FloorLayoutItemRecord>(),
        single<ExpenseRecord>(),
        single<FuelTypeRecord>(),
        single<FuelTankRecord>(),
        single<FuelPumpRecord>(),
        single<FuelSaleRecord>(),
        single<FuelPurchaseRecord>(),
        single<GasStationStoreSaleRecord>(),
        single<GasStationStorePurchaseRecord>(),
        single<DailyIncomeRecord>(),
        single<PriceAdjustmentRecord>(),
        single<AirtimePaymentRecord>(),
        single<RepairOrderRecord>(),
        single<CashierShiftRecord>(),
        single<ClockInOutRecord>(),
        single<SMSCarrierRecord>(),
        single<PayrollRecord>(),
        single<LayawayRecord>(),
        single<CashTipRecord>(),
        single<GiftCertificateRecord>(),
        single<EmployeeTimeOffRecord>(),
        single<PaymentGatewayRecord>(),
    };
    return list;
}

// Letter case is ignored, so a database that reports a name as "tax1rate" still satisfies
// "Tax1Rate".
bool hasColumn(const std::vector<ColumnInfo>& columns, const tyxString& name)
{
    for (const ColumnInfo& column : columns)
        if (column.name.equalsIgnoreCase(name))
            return true;
    return false;
}

// The first table or column of the list that the database lacks.
bool everythingExists(IDatabase* database, tyxString& reason)
{
    for (const Step& step : steps()) {
        for (const ExpectedTable& table : step.tables) {
            // One read serves both tests: an empty result counts as a missing table, otherwise the
            // same list is searched for each expected column.
            const std::vector<ColumnInfo> columns = database->getColumnNames(table.name);
            if (columns.empty()) {
                reason = u"The table " + table.name + u" could not be created";
                return false;
            }
            // Runs from the expected names to the existing ones, so extra columns in the database
            // do no harm. With Tax1Rate and Tax2Rate present but Tax3Rate absent, the reason names
            // Tax3Rate and nothing after it is looked at.
            for (const tyxString& column : table.columns) {
                if (!hasColumn(columns, column)) {
                    reason = u"The column " + column + u" of the table " + table.name + u" could not be created";
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace

bool createAllTables(IDatabase* database, tyxString& reason)
{
    // Tested before any step, because a create function built on
    // TableRecord::createTableWithColumns returns 1 even for a null database, and the final check
    // calls through the pointer.
    if (!database) {
        reason = u"There is no database to create the tables in";
        return false;
    }
    const bool inOneTransaction = database->getDatabaseType() == IDatabase::typeSqlite;
    // On other database types the && keeps beginTransaction from being called. If it does not
    // return 1 on SQLite, the steps still run, only without a common transaction, and no commit is
    // tried.
    const bool began = inOneTransaction && database->beginTransaction() == 1;
    // Each result is looked at only through what exists afterwards: a table that cannot
    // be created leaves the rest of the list to run.
    for (const Step& step : steps())
        step.create(database);
    // The commit comes before the check, so tables that exist only inside an uncommitted
    // transaction cannot pass for created ones.
    if (began && database->commitTransaction() != 1) {
        tyxString error;
        database->getLastError(error);
        // The connection must not stay inside a transaction nobody will end.
        database->rollbackTransaction();
        // The error text was fetched before the rollback, so it tells of the commit.
        reason = u"The new tables could not be committed: " + error;
        return false;
    }
    // Writes reason only when something is missing; on success the caller's text stays as it was.
    return everythingExists(database, reason);
}

// For callers that need just the outcome: the reason is still made, then dropped.
bool createAllTables(IDatabase* database)
{
    tyxString reason;
    return createAllTables(database, reason);
}
