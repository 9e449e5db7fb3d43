// Every finder of the record classes reads through an index, whatever its value holds.
#include "RecordsFixture.h"

#include "app/records/AirtimePaymentRecord.h"
#include "app/records/AppointmentRecord.h"
#include "app/records/CashierShiftRecord.h"
#include "app/records/CategoryRecord.h"
#include "app/records/ClockInOutRecord.h"
#include "app/records/ConsignmentRecord.h"
#include "app/records/CurrencyTypeRecord.h"
#include "app/records/CustomerRecord.h"
#include "app/records/DepartmentRecord.h"
#include "app/records/EmployeePermissionsRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/EmployeeScheduleRecord.h"
#include "app/records/EmployeeTimeOffRecord.h"
#include "app/records/ExpenseRecord.h"
#include "app/records/FloorLayoutItemRecord.h"
#include "app/records/FuelPumpRecord.h"
#include "app/records/FuelTankRecord.h"
#include "app/records/FuelTypeRecord.h"
#include "app/records/GenericTypeRecord.h"
#include "app/records/GiftCertificateRecord.h"
#include "app/records/InventoryAdjustmentRecord.h"
#include "app/records/LayawayRecord.h"
#include "app/records/ModifierRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/PayrollRecord.h"
#include "app/records/ProductAddOnRecord.h"
#include "app/records/ProductCostingRecord.h"
#include "app/records/ProductInventoryRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/PurchaseOrderDetailRecord.h"
#include "app/records/PurchaseOrderRecord.h"
#include "app/records/QuoteRecord.h"
#include "app/records/RefundRecord.h"
#include "app/records/RepairOrderRecord.h"
#include "app/records/ReservationRecord.h"
#include "app/records/ReturnsRecord.h"
#include "app/records/SMSCarrierRecord.h"
#include "app/records/SupplierRecord.h"

#include <functional>
#include <vector>

namespace {

// One entry ties a call to one table whose reads are checked. A call that reads several tables
// gets several entries, as the load of a quote does for its header, lines and add-ons.
struct Finder {
    // Used in failure messages only, so it is free text.
    const char* name;
    // Must be spelled as in the SQL, which is not always the class name given in the entry:
    // ClockInOut reads ClockInOutRecord and Payroll reads PayrollRecord.
    const char* table;
    // Runs the finder with one search value and drops its result. Finding no row is fine, since
    // the statement sent to the database is what gets examined.
    std::function<void(const tyxString&)> run;
};

} // namespace

// Records the statements a finder issues, picks out the reads of its table and asks SQLite for the
// plan of each. The tables can stay almost empty, because the check looks at how a row would be
// searched for and not at how long it takes.
class FinderQueryPlan : public RecordsFixture {
protected:
    // A key as the layer makes it, names with letters and accents, and a key with letters
    // (from an import).
    static const std::vector<tyxString>& values()
    {
        // The kinds of value matter because the comparison can differ with the text searched for.
        // SQLite uses an index for a NOCASE comparison only if the index has that collation too,
        // so a finder may be indexed for a key of digits and still scan for one with letters.
        static const std::vector<tyxString> list{u"2026010112000000012345678901", u"Crème brûlée 2", u"ab12CD"};
        return list;
    }

    // Runs every finder with every value: each SELECT it issues on its table searches an
    // index and scans nothing.
    void expectIndexedReads(const std::vector<Finder>& finders)
    {
        for (const Finder& finder : finders) {
            for (const tyxString& value : values()) {
                SCOPED_TRACE(std::string(finder.name) + " with " + value.toUtf8());
                // Declared outside the block below, so the statements outlive the trace that
                // collected them.
                std::vector<std::string> reads;
                {
                    // The trace ends with this block, before the plans are requested, so the
                    // EXPLAIN statements are not recorded as reads of the finder.
                    StatementTrace trace(raw());
                    finder.run(value);
                    // Kept are statements that begin with SELECT and name the table between
                    // spaces. The space after the name keeps OrderDetail from matching
                    // OrderDetailAddOn. Writes, transaction statements and reads of other tables
                    // are passed over.
                    for (const std::string& statement : trace.statements)
                        if (statement.rfind("SELECT", 0) == 0
                            && statement.find(std::string(" FROM ") + finder.table + " ") != std::string::npos)
                            reads.push_back(statement);
                }
                // Without this check a misspelt table name, or a finder that returns before it
                // queries, would pass with nothing examined. Being an ASSERT, it leaves the
                // function, so the finders after it are not checked in that run.
                ASSERT_FALSE(reads.empty());
                for (const std::string& read : reads) {
                    // The plan of the statement as it ran (its values unbound: the text
                    // already tells whether it compares with NOCASE).
                    const std::vector<std::string> plan = rows("EXPLAIN QUERY PLAN " + read);
                    // A plan passes if no step scans and at least one searches. A separate sorting
                    // step contains neither word, so it is allowed.
                    bool searched = false;
                    for (const std::string& step : plan) {
                        // A recordset's count also reads the schema version, a one-row pragma.
                        if (step.find("SCAN pragma_schema_version") != std::string::npos)
                            continue;
                        // SQLite also says SCAN when it walks a whole index, so reading an index
                        // from end to end fails here as well.
                        EXPECT_EQ(step.find("SCAN"), std::string::npos) << read << "\n" << step;
                        searched = searched || step.find("SEARCH") != std::string::npos;
                    }
                    EXPECT_TRUE(searched) << read;
                }
            }
        }
    }
};

TEST_F(FinderQueryPlan, EveryFinderSearchesAnIndex)
{
    SQLITE_ONLY();
    // The tables have to exist before a finder runs, because a statement on a missing table cannot
    // be prepared or explained. A finder added to the list below needs its table created here.
    CategoryRecord::createTable(database.get());
    ConsignmentRecord::createTable(database.get());
    CurrencyTypeRecord::createTable(database.get());
    CustomerRecord::createTable(database.get());
    DepartmentRecord::createTable(database.get());
    EmployeeRecord::createTable(database.get());
    GenericTypeRecord::createTable(database.get());
    InventoryAdjustmentRecord::createTable(database.get());
    // The plural call covers the order header, its lines and their add-ons; the entries below read
    // all three tables.
    OrderRecord::createTables(database.get());
    OrderPaymentRecord::createTable(database.get());
    PaymentMethodRecord::createTable(database.get());
    ProductAddOnRecord::createTable(database.get());
    ProductCostingRecord::createTable(database.get());
    ProductInventoryRecord::createTable(database.get());
    ProductPartRecord::createTable(database.get());
    ProductRecord::createTable(database.get());
    RefundRecord::createTable(database.get());
    ReturnsRecord::createTable(database.get());
    SupplierRecord::createTable(database.get());

    // Each entry works on a temporary record, so nothing carries over from one value to the next.
    // Where a finder takes two arguments, either the value serves for both, as with product and
    // serial number, or the second one is a fixed word such as Retail or Freight.
    const std::vector<Finder> finders = {
        {"Category::findByUid", "Category", [](const tyxString& v) { CategoryRecord().findByUid(v); }},
        {"Category::findByNameAndType", "Category",
         [](const tyxString& v) { CategoryRecord().findByNameAndType(v, u"Retail"); }},
        {"Consignment::findByProductAndSerial", "Consignment",
         [](const tyxString& v) { ConsignmentRecord().findByProductAndSerial(v, v); }},
        {"Consignment::findByProductID", "Consignment", [](const tyxString& v) { ConsignmentRecord().findByProductID(v); }},
        {"CurrencyType::findByUid", "CurrencyType", [](const tyxString& v) { CurrencyTypeRecord().findByUid(v); }},
        {"CurrencyType::findByName", "CurrencyType", [](const tyxString& v) { CurrencyTypeRecord().findByName(v); }},
        {"Customer::findByUid", "Customer", [](const tyxString& v) { CustomerRecord().findByUid(v); }},
        {"Customer::findByName", "Customer", [](const tyxString& v) { std::int64_t count = 0; CustomerRecord().findByName(v, &count); }},
        {"Department::findByUid", "Department", [](const tyxString& v) { DepartmentRecord().findByUid(v); }},
        {"Department::findByName", "Department", [](const tyxString& v) { DepartmentRecord().findByName(v); }},
        {"Employee::findByUid", "Employee", [](const tyxString& v) { EmployeeRecord().findByUid(v); }},
        {"Employee::findByUserName", "Employee", [](const tyxString& v) { EmployeeRecord().findByUserName(v); }},
        {"GenericType::findByUid", "GenericType", [](const tyxString& v) { GenericTypeRecord().findByUid(v); }},
        {"InventoryAdjustment::findByUid", "InventoryAdjustment",
         [](const tyxString& v) { InventoryAdjustmentRecord().findByUid(v); }},
        {"Order::load (header)", "OrderHeader", [](const tyxString& v) { OrderRecord().load(v); }},
        {"Order::loadByNativeId", "OrderHeader", [](const tyxString&) { OrderRecord().loadByNativeId(u"12"); }},
        {"OrderDetail::findByUid", "OrderDetail", [](const tyxString& v) { OrderDetailRecord().findByUid(v); }},
        {"OrderDetail::listForOrder", "OrderDetail",
         [](const tyxString& v) {
             // The list functions are static and fill a vector of the caller. It is local to the
             // call and thrown away, as the recorded statement is enough.
             std::vector<OrderDetailRecord> lines;
             OrderDetailRecord::listForOrder(v, lines);
         }},
        {"OrderDetailAddOn::listForOrder", "OrderDetailAddOn",
         [](const tyxString& v) {
             // These add-ons are looked up by the order's key, not by the key of a line, so it is
             // the order column that needs the index.
             std::vector<OrderDetailAddOnRecord> addOns;
             OrderDetailAddOnRecord::listForOrder(v, addOns);
         }},
        {"OrderPayment::listForOrder", "OrderPayment",
         [](const tyxString& v) {
             std::vector<OrderPaymentRecord> payments;
             OrderPaymentRecord::listForOrder(v, payments);
         }},
        {"PaymentMethod::findByUid", "PaymentMethod", [](const tyxString& v) { PaymentMethodRecord().findByUid(v); }},
        {"PaymentMethod::findActiveByType", "PaymentMethod",
         [](const tyxString& v) { PaymentMethodRecord().findActiveByType(v); }},
        {"ProductAddOn::findByUid", "ProductAddOn", [](const tyxString& v) { ProductAddOnRecord().findByUid(v); }},
        {"ProductAddOn::findByNameAndGroup", "ProductAddOn",
         [](const tyxString& v) { ProductAddOnRecord().findByNameAndGroup(v, u"Sauces"); }},
        {"ProductCosting::findByProductAndDescription", "ProductCosting",
         [](const tyxString& v) { ProductCostingRecord().findByProductAndDescription(v, u"Freight"); }},
        {"ProductInventory::findByUid", "ProductInventory",
         [](const tyxString& v) { ProductInventoryRecord().findByUid(v); }},
        {"ProductPart::findByUid", "ProductPart", [](const tyxString& v) { ProductPartRecord().findByUid(v); }},
        {"ProductPart::findByProductAndSerial", "ProductPart",
         [](const tyxString& v) { ProductPartRecord().findByProductAndSerial(v, v); }},
        {"ProductPart::findBySerialNumber", "ProductPart",
         [](const tyxString& v) { ProductPartRecord().findBySerialNumber(v); }},
        {"Product::findByUid", "Product", [](const tyxString& v) { ProductRecord().findByUid(v); }},
        {"Product::findBySku", "Product", [](const tyxString& v) { ProductRecord().findBySku(v); }},
        {"Product::findByImportedProductID", "Product",
         [](const tyxString& v) { ProductRecord().findByImportedProductID(v); }},
        {"Product::findByName", "Product", [](const tyxString& v) { ProductRecord().findByName(v); }},
        {"Refund::findByUid", "Refund", [](const tyxString& v) { RefundRecord().findByUid(v); }},
        {"Refund::listForOrder", "Refund",
         [](const tyxString& v) {
             // Refunds are listed by order here, a different search from the one by their own key
             // in the entry above.
             std::vector<RefundRecord> refunds;
             RefundRecord::listForOrder(v, refunds);
         }},
        {"Returns::findByUid", "Returns", [](const tyxString& v) { ReturnsRecord().findByUid(v); }},
        {"Supplier::findByUid", "Supplier", [](const tyxString& v) { SupplierRecord().findByUid(v); }},
        {"Supplier::findByName", "Supplier", [](const tyxString& v) { SupplierRecord().findByName(v); }},
    };
    expectIndexedReads(finders);
}

TEST_F(FinderQueryPlan, EveryDocumentAndStaffFinderSearchesAnIndex)
{
    SQLITE_ONLY();
    // Quotes and purchase orders each create their header and child tables in one call. The other
    // classes here create one table apiece.
    QuoteRecord::createTables(database.get());
    PurchaseOrderRecord::createTables(database.get());
    AirtimePaymentRecord::createTable(database.get());
    AppointmentRecord::createTable(database.get());
    CashierShiftRecord::createTable(database.get());
    ClockInOutRecord::createTable(database.get());
    EmployeePermissionsRecord::createTable(database.get());
    EmployeeScheduleRecord::createTable(database.get());
    EmployeeTimeOffRecord::createTable(database.get());
    ExpenseRecord::createTable(database.get());
    FloorLayoutItemRecord::createTable(database.get());
    FuelPumpRecord::createTable(database.get());
    FuelTankRecord::createTable(database.get());
    FuelTypeRecord::createTable(database.get());
    GiftCertificateRecord::createTable(database.get());
    LayawayRecord::createTable(database.get());
    ModifierRecord::createTable(database.get());
    PayrollRecord::createTable(database.get());
    RepairOrderRecord::createTable(database.get());
    ReservationRecord::createTable(database.get());
    SMSCarrierRecord::createTable(database.get());
    // A load reads the lines and add-ons only once it has found the header.
    for (const tyxString& value : values()) {
        // One header for each search value. Without it the load would stop at the header, no read
        // of the lines or add-ons would be recorded, and their entries would fail as empty. The
        // key can be pasted into the statement as it stands because none of the values contains a
        // quote mark.
        exec("INSERT INTO QuoteHeader (tyxuid) VALUES ('" + value.toUtf8() + "')");
        exec("INSERT INTO PurchaseOrderHeader (tyxuid) VALUES ('" + value.toUtf8() + "')");
    }

    // Entries that search by document number ignore the value and pass 12, so they run the same
    // search three times. The two receiving entries are here because they look up rows before
    // changing them; with no detail rows stored, they find nothing to change.
    const std::vector<Finder> finders = {
        {"Quote::load (header)", "QuoteHeader", [](const tyxString& v) { QuoteRecord().load(v); }},
        {"Quote::load (lines)", "QuoteDetail", [](const tyxString& v) { QuoteRecord().load(v); }},
        {"Quote::load (add-ons)", "QuoteDetailAddOn", [](const tyxString& v) { QuoteRecord().load(v); }},
        {"Quote::loadByNativeId", "QuoteHeader", [](const tyxString&) { QuoteRecord().loadByNativeId(u"12"); }},
        {"PurchaseOrder::load (header)", "PurchaseOrderHeader",
         [](const tyxString& v) { PurchaseOrderRecord().load(v); }},
        {"PurchaseOrder::load (lines)", "PurchaseOrderDetail",
         [](const tyxString& v) { PurchaseOrderRecord().load(v); }},
        {"PurchaseOrder::loadByNativeId", "PurchaseOrderHeader",
         [](const tyxString&) { PurchaseOrderRecord().loadByNativeId(u"12"); }},
        {"PurchaseOrder::findUidByNativeId", "PurchaseOrderHeader",
         [](const tyxString&) {
             // Receives the key if one is found; the entry does not look at it.
             tyxString key;
             PurchaseOrderRecord::findUidByNativeId(u"12", key);
         }},
        {"PurchaseOrder::receiveProduct", "PurchaseOrderDetail",
         [](const tyxString& v) { PurchaseOrderRecord::receiveProduct(v, v, 1); }},
        {"PurchaseOrderDetail::addToReceivedQuantity", "PurchaseOrderDetail",
         [](const tyxString& v) { PurchaseOrderDetailRecord::addToReceivedQuantity(v, 1); }},
        {"AirtimePayment::findByUid", "AirtimePayment", [](const tyxString& v) { AirtimePaymentRecord().findByUid(v); }},
        {"AirtimePayment::findByNativeID", "AirtimePayment",
         [](const tyxString&) { AirtimePaymentRecord().findByNativeID(u"12"); }},
        {"Appointment::findByUid", "Appointment", [](const tyxString& v) { AppointmentRecord().findByUid(v); }},
        {"CashierShift::findOpenShift", "CashierShift",
         [](const tyxString& v) {
             // This finder takes no argument and searches for the shift of the current user, so
             // the test value has to be set as the user's key first.
             theApplication().setCurrentUser(v, u"ann", u"");
             CashierShiftRecord().findOpenShift();
             // Cleared again so that the finders after this one do not run as a user that exists
             // only for this entry.
             theApplication().setCurrentUser(u"", u"", u"");
         }},
        {"ClockInOut::findByUid", "ClockInOutRecord", [](const tyxString& v) { ClockInOutRecord().findByUid(v); }},
        {"ClockInOut::findTodayForEmployee", "ClockInOutRecord",
         [](const tyxString& v) { ClockInOutRecord().findTodayForEmployee(v); }},
        {"EmployeePermissions::findByEmployeeID", "EmployeePermissions",
         [](const tyxString& v) { EmployeePermissionsRecord().findByEmployeeID(v); }},
        {"EmployeeSchedule::findByUid", "EmployeeSchedule",
         [](const tyxString& v) { EmployeeScheduleRecord().findByUid(v); }},
        {"EmployeeSchedule::findByEmployeeAndDay", "EmployeeSchedule",
         [](const tyxString& v) { EmployeeScheduleRecord().findByEmployeeAndDay(v, u"Monday"); }},
        {"EmployeeTimeOff::findByUid", "EmployeeTimeOff", [](const tyxString& v) { EmployeeTimeOffRecord().findByUid(v); }},
        {"Expense::findByUid", "Expense", [](const tyxString& v) { ExpenseRecord().findByUid(v); }},
        {"FloorLayoutItem::findByUid", "FloorLayoutItem", [](const tyxString& v) { FloorLayoutItemRecord().findByUid(v); }},
        {"FloorLayoutItem::findByOrderID", "FloorLayoutItem",
         [](const tyxString& v) { FloorLayoutItemRecord().findByOrderID(v); }},
        {"FuelPump::findByUid", "FuelPump", [](const tyxString& v) { FuelPumpRecord().findByUid(v); }},
        {"FuelPump::findByPumpNo", "FuelPump", [](const tyxString& v) { FuelPumpRecord().findByPumpNo(v); }},
        {"FuelTank::findByUid", "FuelTank", [](const tyxString& v) { FuelTankRecord().findByUid(v); }},
        {"FuelTank::findByTankNo", "FuelTank", [](const tyxString& v) { FuelTankRecord().findByTankNo(v); }},
        {"FuelType::findByUid", "FuelType", [](const tyxString& v) { FuelTypeRecord().findByUid(v); }},
        {"FuelType::findByName", "FuelType", [](const tyxString& v) { FuelTypeRecord().findByName(v); }},
        {"GiftCertificate::findByUid", "GiftCertificate", [](const tyxString& v) { GiftCertificateRecord().findByUid(v); }},
        {"GiftCertificate::findByNativeID", "GiftCertificate",
         [](const tyxString&) { GiftCertificateRecord().findByNativeID(u"12"); }},
        {"Layaway::findByUid", "Layaway", [](const tyxString& v) { LayawayRecord().findByUid(v); }},
        {"Modifier::findByUid", "Modifier", [](const tyxString& v) { ModifierRecord().findByUid(v); }},
        {"Payroll::findByUid", "PayrollRecord", [](const tyxString& v) { PayrollRecord().findByUid(v); }},
        {"RepairOrder::findByUid", "RepairOrder", [](const tyxString& v) { RepairOrderRecord().findByUid(v); }},
        {"RepairOrder::findByNativeID", "RepairOrder", [](const tyxString&) { RepairOrderRecord().findByNativeID(u"12"); }},
        {"Reservation::findByUid", "Reservation", [](const tyxString& v) { ReservationRecord().findByUid(v); }},
        {"SMSCarrier::findByUid", "SMSCarrier", [](const tyxString& v) { SMSCarrierRecord().findByUid(v); }},
    };
    expectIndexedReads(finders);
}

// The case-ignoring finders match exactly the rows that an upper-cased comparison matched:
// ASCII letters fold, accented letters and digits compare as they are.
TEST_F(FinderQueryPlan, CaseIgnoringFindsMatchWhatUpperCaseMatched)
{
    SQLITE_ONLY();
    ProductRecord::createTable(database.get());
    CustomerRecord::createTable(database.get());
    // Each text has a trap: accented letters in both cases, leading zeros that a numeric
    // comparison would drop, a sharp s that full upper-casing turns into SS, and an underscore
    // that LIKE reads as a wildcard.
    const char16_t* stored[] = {u"Crème brûlée", u"SKU-0042", u"0042", u"Straße 7", u"ÉCLAIR", u"a_b"};
    for (const char16_t* text : stored) {
        // The same text becomes SKU and name of a product and name of a customer, so one expected
        // result serves three finders.
        ProductRecord product;
        product.Sku = text;
        product.Name = text;
        product.CategoryID = u"cat";
        CustomerRecord customer;
        customer.Name = text;
        customer.FirstName = u"F";
        customer.LastName = text;
        tyxString error;
        // A missing row would make the cases that expect no match pass for the wrong reason, so a
        // failed save ends the test.
        ASSERT_EQ(product.save(error), 1) << error;
        ASSERT_EQ(customer.save(error), 1) << error;
    }
    struct Case {
        const char16_t* searched;
        const char* found; // the stored text found, or "" for none
    };
    // CRèME BRûLéE differs from the stored text in ASCII letters only and is found; crème BRÛLÉE
    // also changes accented ones and is not. In the same way Éclair finds ÉCLAIR but éclair does
    // not. The search for 42 must not reach 0042, and a%b must not reach a_b, which it would as a
    // LIKE pattern.
    const Case cases[] = {
        {u"crème BRÛLÉE", ""},           {u"CRèME BRûLéE", "Crème brûlée"}, {u"crème brûlée", "Crème brûlée"},
        {u"sku-0042", "SKU-0042"},       {u"0042", "0042"},                 {u"42", ""},
        {u"STRASSE 7", ""},              {u"STRAßE 7", "Straße 7"},         {u"éclair", ""},
        {u"Éclair", "ÉCLAIR"},           {u"A_B", "a_b"},                   {u"a%b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.searched).toUtf8());
        // The reference is asked of the database itself: SQLite's built-in UPPER changes ASCII
        // letters only. This checks the expected column of the cases before the finders are
        // measured against it.
        const std::string before =
            single("SELECT Sku FROM Product WHERE UPPER(Sku) = UPPER('" + tyxString(c.searched).toUtf8() + "')");
        // The helper's marker for no row is turned into the empty text that the cases use for no
        // match.
        EXPECT_EQ(before == "<none>" ? "" : before, c.found) << "what the upper-cased comparison finds";
        // New records for each case, so a row found earlier cannot pass for a match now.
        ProductRecord bySku;
        ProductRecord byName;
        CustomerRecord customer;
        std::int64_t count = 0;
        // An empty expected text starts with the terminating zero and so means that nothing should
        // be found.
        const bool expected = *c.found != 0;
        EXPECT_EQ(bySku.findBySku(c.searched) == 1, expected);
        EXPECT_EQ(byName.findByName(c.searched) == 1, expected);
        EXPECT_EQ(customer.findByName(c.searched, &count) == 1, expected);
        // The stored texts differ from one another even when case is ignored, so a match is a
        // single row and a miss must set the count to 0.
        EXPECT_EQ(count, expected ? 1 : 0);
        if (expected) {
            // The record holds the stored spelling and not the one searched for: sku-0042 gives
            // back SKU-0042.
            EXPECT_EQ(bySku.Sku.toUtf8(), c.found);
            EXPECT_EQ(customer.Name.toUtf8(), c.found);
        }
    }
}
