/*
 * Creates a set of business tables through the records' own createTable functions and compares
 * what SQLite then reports with tables written out by hand. The helpers spell out the expected
 * column and index names, expectedTables gathers them into one row per table, and the single test
 * walks that list twice: once to create, once to check. Creation is finished and committed before
 * the first check reads the catalogue. Column order, type text and index order all count, so
 * adding, moving or retyping a column in a record needs the same change here.
 */
#include "app/records/AirtimePaymentRecord.h"
#include "app/records/AppointmentRecord.h"
#include "app/records/AppointmentRequestRecord.h"
#include "app/records/CashTipRecord.h"
#include "app/records/CashierShiftRecord.h"
#include "app/records/ClockInOutRecord.h"
#include "app/records/DailyIncomeRecord.h"
#include "app/records/EmployeePermissionsRecord.h"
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
#include "app/records/ModifierRecord.h"
#include "app/records/PayrollRecord.h"
#include "app/records/PriceAdjustmentRecord.h"
#include "app/records/ProductAddOnRecord.h"
#include "app/records/RepairOrderRecord.h"
#include "app/records/ReservationRecord.h"
#include "app/records/SMSCarrierRecord.h"

#include "RecordsFixture.h"

#include <functional>

namespace {

// The type is compared as text with what the table declares, so the spelling counts too, including
// the missing space after the comma.
constexpr const char* D = "decimal(30,2)";

// v(40) gives "varchar(40)". SQLite does not enforce the length on insert, so a wrong length shows
// up only in a text comparison such as this one.
std::string v(int length)
{
    return "varchar(" + std::to_string(length) + ")";
}

// One expected table. It pairs the record's creating function with what must be found afterwards,
// so the same row drives both loops of the test.
struct Expected {
    const char* table;
    // A plain function pointer: it takes a createTable that needs no record object and returns 1
    // on success.
    int (*create)(IDatabase*);
    // Name and type in declared order, without the standard columns that stand before them in the
    // table.
    std::vector<std::pair<std::string, std::string>> columns;
    // Only the part of the index name after the table name and an underscore: "EntryDate" under
    // "CashierShift" means the index CashierShift_EntryDate. The entries stand in order of
    // creation, because the check sorts by rowid.
    std::vector<std::string> indexes;
};

// Builds the 65 columns of a shift: 5 leading ones, 24 for the opening denominations, 1 additional
// amount, 24 for the closing denominations, 10 closing amounts and the note. The order of the
// calls is the column order being tested.
std::vector<std::pair<std::string, std::string>> shiftColumns()
{
    std::vector<std::pair<std::string, std::string>> columns = {
        {"EntryDate", v(10)}, {"InDateTime", v(20)}, {"OutDateTime", v(20)}, {"EmployeeID", v(40)}, {"IsCheckedOut", v(1)}};
    // Appends twelve numbered columns to the vector captured by reference. The number goes between
    // prefix and suffix: run("InDenomination", "Count") adds InDenomination1Count up to
    // InDenomination12Count.
    const auto run = [&columns](const std::string& prefix, const std::string& suffix) {
        for (int i = 1; i <= 12; ++i)
            columns.emplace_back(prefix + std::to_string(i) + suffix, v(10));
    };
    run("InDenomination", "");
    // All twelve plain columns come before the twelve counts. They are not interleaved, so one
    // loop adding both would give a different order.
    run("InDenomination", "Count");
    columns.emplace_back("InAdditionalAmount", D);
    run("OutDenomination", "");
    run("OutDenomination", "Count");
    // These names share the decimal type but have no common pattern, so they are listed one by one
    // in table order.
    for (const char* name : {"OutAmountOther", "OutAmountCreditCards", "OutAmountChecks", "OutAmountNonCash",
                             "OutCreditCardPayments", "OutOtherNonCashPayments", "OutCashPayments", "OutCashRefunds",
                             "OutCashPaidouts", "OutTips"})
        columns.emplace_back(name, D);
    columns.emplace_back("OutNote", v(255));
    return columns;
}

// Gives 23 columns: five fixed ones and nine pairs of deduction name and amount.
std::vector<std::pair<std::string, std::string>> payrollColumns()
{
    std::vector<std::pair<std::string, std::string>> columns = {{"EmployeeID", v(40)}, {"PaymentDate", v(10)},
                                                                {"ReferenceNumber", v(30)}, {"GrossPay", D},
                                                                {"NetPay", D}};
    // Here the two halves of a pair alternate: Deduction1Name, Deduction1Amount, Deduction2Name
    // and so on. Two separate runs, as used for the shift's denominations, would not match the
    // table.
    for (int i = 1; i <= 9; ++i) {
        columns.emplace_back("Deduction" + std::to_string(i) + "Name", v(30));
        columns.emplace_back("Deduction" + std::to_string(i) + "Amount", D);
    }
    return columns;
}

// The employee's key followed by 23 one-character flags. A new permission has to be inserted at
// the place it has in the table, not simply appended.
std::vector<std::pair<std::string, std::string>> permissionColumns()
{
    std::vector<std::pair<std::string, std::string>> columns = {{"EmployeeID", v(40)}};
    for (const char* name :
         {"IsAdministrator", "EditBusinessSettings", "EditEmailSetup", "EditPaymentGateway", "EditSMSCarriers",
          "EditTaxRates", "EditPaymentMethods", "EditLaborHours", "EditPayrollEntries", "EditEmployees",
          "EditSuppliers", "EditRefunds", "EditPayments", "DeleteCustomers", "EditGiftCards", "DiscountOrders",
          "ShipOrders", "CreatePurchaseOrders", "ReceiveInventory", "SendMarketingMaterial", "EditSalesCostBase",
          "EditProducts", "MakeInventoryAdjustments"})
        columns.emplace_back(name, v(1));
    return columns;
}

// Builds the whole list anew on each call; the test calls it twice and relies on both results
// being equal. The table name must be the stored one, which is not always the record's name
// without its ending: ClockInOutRecord and PayrollRecord keep the word in the table name.
std::vector<Expected> expectedTables()
{
    // An index entry is a name, not a column list: "CustomerID_AppointmentDate" is one index, and
    // "unprocessed" names no column of its table. An empty list, as for Modifier and SMSCarrier,
    // means that no index may remain after the filter in the test.
    return {
        {"Appointment", AppointmentRecord::createTable,
         {{"CustomerID", v(40)}, {"Name", v(50)}, {"Telephone", v(20)}, {"RequestedService", v(60)},
          {"Description", v(60)}, {"AppointmentDate", v(10)}, {"AppointmentTime", v(10)},
          {"AppointmentLengthInMinutes", D}, {"AppointmentStatus", v(15)}, {"ScheduleeID", v(40)},
          {"EmployeeID", v(40)}},
         {"CustomerID", "Name", "Telephone", "ScheduleeID", "AppointmentDate", "CustomerID_AppointmentDate",
          "ScheduleeID_AppointmentDate"}},
        {"AppointmentRequest", AppointmentRequestRecord::createTable,
         {{"CustomerID", v(40)}, {"CustomerName", v(50)}, {"StylistID", v(40)}, {"StylistName", v(50)},
          {"Telephone", v(20)}, {"RequestedService", v(60)}, {"Note", v(60)}, {"FromDate", v(10)},
          {"FromTime", v(10)}, {"ToDate", v(10)}, {"ToTime", v(10)}, {"AppointmentLengthInMinutes", D},
          {"EmployeeID", v(40)}},
         {"CustomerID", "StylistID", "StylistName", "CustomerName"}},
        {"EmployeeSchedule", EmployeeScheduleRecord::createTable,
         {{"EmployeeID", v(40)}, {"DayNumber", D}, {"DayName", v(10)}, {"StartTime", v(5)}, {"EndTime", v(5)}},
         {"EmployeeID"}},
        {"EmployeePermissions", EmployeePermissionsRecord::createTable, permissionColumns(), {"EmployeeID"}},
        {"Reservation", ReservationRecord::createTable,
         {{"ReservationDate", v(10)}, {"ReservationTime", v(10)}, {"ReservationName", v(40)},
          {"ReservationTelephone", v(20)}, {"ReservationCount", D}, {"ReservedObject", v(20)},
          {"ReservedOn", v(10)}, {"ReservedBy", v(40)}, {"ReservationStatus", v(20)}},
         {"ReservationName", "ReservationDate"}},
        {"FloorLayoutItem", FloorLayoutItemRecord::createTable,
         {{"Name", v(30)}, {"ActionName", v(30)}, {"ImagePath", v(255)}, {"BackgroundColor", v(15)},
          {"ForegroundColor", v(15)}, {"StartRow", D}, {"StartColumn", D}, {"RowSpan", D}, {"ColumnSpan", D},
          {"Status", v(30)}, {"GuestCount", D}, {"GuestName", v(30)}, {"OrderID", v(40)}},
         // The finder by order reads through it (a key without letters compares the bare column).
         {"OrderID"}},
        {"ProductAddOn", ProductAddOnRecord::createTable,
         {{"ProductAddOnName", v(30)}, {"GroupName", v(40)}, {"AddOnName", v(30)}, {"AddOnDescription", v(50)},
          {"AddOnPrice", D}, {"IsMultiSelect", v(1)}, {"IsDefaultSelection", v(1)}},
         // The group statements compare the add-on list name exactly: it has an index of its own.
         {"ProductAddOnName"}},
        {"Modifier", ModifierRecord::createTable, {{"CategoryID", v(40)}, {"Name", v(60)}, {"Price", D}}, {}},
        {"Expense", ExpenseRecord::createTable,
         {{"PaidToID", v(40)}, {"PaidToName", v(40)}, {"InvoiceNo", v(40)}, {"PaidByID", v(40)},
          {"PaymentType", v(40)}, {"PaymentDate", v(10)}, {"PaymentNumber", v(25)}, {"Description", v(50)},
          {"PaymentAmount", D}},
         {"PaidToID", "PaidToName", "InvoiceNo", "PaymentDate"}},
        {"CashTip", CashTipRecord::createTable,
         {{"ReportedByID", v(40)}, {"TippedEmployeeID", v(40)}, {"ReportedDate", v(10)}, {"Amount", D}},
         {"TippedEmployeeID", "ReportedDate"}},
        {"FuelType", FuelTypeRecord::createTable,
         {{"Code", v(40)}, {"Name", v(40)}, {"IsBlended", v(1)}, {"Blend1ID", v(40)}, {"Blend1Percent", D},
          {"Blend2ID", v(40)}, {"Blend2Percent", D}, {"FuelCategory", v(20)}},
         {"Name"}},
        {"FuelTank", FuelTankRecord::createTable,
         {{"TankNo", v(20)}, {"Description", v(50)}, {"InitialInventory", D}, {"FuelTypeID", v(40)},
          {"TankType", v(30)}, {"TankVolume", v(20)}, {"DealerDailyPercentage", v(20)},
          {"DealerDailyVolume", v(20)}, {"FederalDailyPercentage", v(20)}, {"FederalDailyVolume", v(20)},
          {"LocalDailyPercentage", v(20)}, {"LocalDailyVolume", v(20)}, {"MaximumWater", v(20)},
          {"OilDailyPercentage", v(20)}, {"OilDailyVolume", v(20)}, {"Position", v(40)}, {"Depth", v(20)}},
         {"TankNo"}},
        {"FuelPump", FuelPumpRecord::createTable,
         {{"PumpNo", v(20)}, {"Description", v(60)}, {"Location", v(40)}},
         {"PumpNo"}},
        {"FuelSale", FuelSaleRecord::createTable,
         {{"TankID", v(40)}, {"FuelTypeID", v(40)}, {"EntryDate", v(10)}, {"Amount", D}, {"Gallons", D},
          {"StickReading", D}},
         {"TankID", "FuelTypeID", "EntryDate"}},
        {"FuelPurchase", FuelPurchaseRecord::createTable,
         {{"SupplierID", v(40)}, {"InvoiceNo", v(20)}, {"InvoiceDate", v(10)}, {"TankID", v(40)},
          {"FuelTypeID", v(40)}, {"GrossVolume", D}, {"Volume", D}, {"CostPerGallon", D}, {"FederalExciseTax", D},
          {"StateExciseTax", D}, {"OtherStateTax", D}, {"SalesTax", D}, {"TaxAmount", D},
          {"TotalCostPerGallon", D}},
         {"SupplierID", "InvoiceNo", "InvoiceDate", "FuelTypeID", "SupplierID_InvoiceNo"}},
        {"GasStationStoreSale", GasStationStoreSaleRecord::createTable,
         {{"ProductID", v(40)}, {"EntryDate", v(10)}, {"Amount", D}, {"Quantity", D}},
         {"ProductID", "EntryDate"}},
        {"GasStationStorePurchase", GasStationStorePurchaseRecord::createTable,
         {{"SupplierID", v(40)}, {"InvoiceNo", v(20)}, {"InvoiceDate", v(10)}, {"ProductID", v(40)},
          {"Quantity", D}, {"Amount", D}},
         {"SupplierID", "InvoiceNo", "ProductID", "InvoiceDate", "SupplierID_InvoiceNo"}},
        {"DailyIncome", DailyIncomeRecord::createTable,
         {{"CurrencyTypeID", v(40)}, {"EntryDate", v(10)}, {"Amount", D}},
         {"CurrencyTypeID", "EntryDate"}},
        {"PriceAdjustment", PriceAdjustmentRecord::createTable,
         {{"ProductID", v(40)}, {"EntryDate", v(10)}, {"Quantity", D}, {"PricePerUnit", D}, {"CalculatedAmount", D},
          {"QuantityPerPackage", D}, {"PackagePrice", D}, {"SaleAmount", D}, {"AdjustmentAmount", D}},
         {"ProductID", "EntryDate"}},
        {"AirtimePayment", AirtimePaymentRecord::createTable,
         {{"CarrierID", v(40)}, {"CustomerID", v(40)}, {"EmployeeID", v(40)}, {"IMEI", v(30)},
          {"Telephone", v(20)}, {"Description", v(60)}, {"ReferenceNumber", v(40)}, {"EntryDate", v(10)},
          {"PaymentAmount", D}},
         {"CarrierID", "CustomerID", "IMEI", "Telephone", "ReferenceNumber", "EntryDate", "unprocessed"}},
        {"RepairOrder", RepairOrderRecord::createTable,
         {{"CarrierID", v(40)}, {"CustomerID", v(40)}, {"EmployeeID", v(40)}, {"IMEI", v(30)},
          {"Telephone", v(20)}, {"Password", v(40)}, {"Description", v(255)}, {"RepairStatus", v(40)},
          {"EntryDate", v(10)}, {"EstimatedRepairAmount", D}, {"PaymentAmount", D}, {"ReturnedToOwner", v(1)},
          {"ReturnedToOwnerDate", v(10)}},
         {"CarrierID", "CustomerID", "IMEI", "Telephone", "EntryDate", "RepairStatus"}},
        {"CashierShift", CashierShiftRecord::createTable, shiftColumns(),
         {"EntryDate", "EmployeeID", "IsCheckedOut", "IsCheckedOut_EntryDate"}},
        {"ClockInOutRecord", ClockInOutRecord::createTable,
         {{"ClockedInEmployeeID", v(40)}, {"ClockedOutEmployeeID", v(40)}, {"ClockInDate", v(10)},
          {"ClockOutDate", v(10)}, {"ClockInTime", v(10)}, {"ClockOutTime", v(10)}},
         {"ClockedInEmployeeID", "ClockedOutEmployeeID", "ClockInDate"}},
        {"PayrollRecord", PayrollRecord::createTable, payrollColumns(), {"PaymentDate", "EmployeeID", "ReferenceNumber"}},
        {"SMSCarrier", SMSCarrierRecord::createTable,
         {{"CarrierName", v(60)}, {"Prefix", v(10)}, {"EmailDomain", v(120)}},
         {}},
        {"EmployeeTimeOff", EmployeeTimeOffRecord::createTable,
         {{"EmployeeID", v(40)}, {"StartDate", v(10)}, {"ReturnDate", v(10)}, {"VacationDays", D},
          {"IsTaken", v(1)}, {"Note", v(256)}},
         {"EmployeeID", "StartDate", "ReturnDate", "IsTaken", "StartDate_isactive"}},
    };
}

} // namespace

// Adds nothing to the base fixture; it only gives the test a suite name of its own.
class StaffBusinessSchemaTest : public RecordsFixture {};

TEST_F(StaffBusinessSchemaTest, EveryTableHasItsColumnsInOrderWithTheirTypesAndItsIndexes)
{
    SQLITE_ONLY();
    // One transaction: the file is synced once instead of once per statement.
    ASSERT_EQ(database->beginTransaction(), 1);
    // EXPECT rather than ASSERT lets the loop go on after a failure, so one run names every table
    // that could not be created.
    for (const Expected& table : expectedTables())
        EXPECT_EQ(table.create(database.get()), 1) << table.table;
    ASSERT_EQ(database->commitTransaction(), 1);
    for (const Expected& table : expectedTables()) {
        // Puts the table name into each failure message below, since the comparisons are the same
        // for every table.
        SCOPED_TRACE(table.table);
        std::vector<std::string> expectedColumns;
        // Joined with one blank, as the query joins them: "EntryDate varchar(10)". Name, type and
        // position are thus checked in a single comparison of lists.
        for (const auto& [name, type] : table.columns)
            expectedColumns.push_back(name + " " + type);
        // The eight standard columns come first.
        EXPECT_EQ(query("SELECT name || ' ' || type FROM pragma_table_info('" + std::string(table.table) +
                        "') WHERE cid >= 8 ORDER BY cid"),
                  expectedColumns);
        // Full index names are rebuilt from the table name and the short entries.
        std::vector<std::string> expectedIndexes;
        for (const std::string& column : table.indexes)
            expectedIndexes.push_back(std::string(table.table) + "_" + column);
        // Leaves out the two standard indexes and those ending in _nocase, which are not part of
        // the expected lists. The underscore is escaped because LIKE otherwise takes it for any
        // one character. Ordering by rowid gives the order of creation. An index SQLite makes
        // itself for a UNIQUE column constraint would appear here as an extra entry and fail the
        // comparison.
        EXPECT_EQ(query("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = '" +
                        std::string(table.table) + "' AND name NOT IN ('" + table.table + "_tyxuid', '" + table.table +
                        "_lastupdatedate') AND name NOT LIKE '%\\_nocase' ESCAPE '\\' ORDER BY rowid"),
                  expectedIndexes);
        // Counts index statements that contain the word UNIQUE. Exactly one is required, so both a
        // missing unique key and a second unique index fail. Indexes SQLite creates by itself have
        // no statement text and are not counted.
        EXPECT_EQ(single("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = '" +
                         std::string(table.table) + "' AND sql LIKE '%UNIQUE%'"),
                  "1")
            << "only the key is unique";
    }
}
