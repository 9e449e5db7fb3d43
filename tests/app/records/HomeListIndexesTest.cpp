#include "app/records/SchemaCreation.h"

#include "RecordsFixture.h"

// The edition homes list a few rows among years of them: the cellular grids the latest
// payments and repairs (a walk down the entry dates that stops after 251 rows, never a sort
// of every row), their queues (the payments still to pass on, the repairs not started or in
// progress: a few hundred) from indexes of their own, the jewelry and rental homes one
// customer's open repairs and titles out, the wholesale home a customer's lines still to ship,
// the salon a day of all stylists or one stylist's week.
class HomeListIndexesTest : public RecordsFixture {};

TEST_F(HomeListIndexesTest, HomeListsReadTheirIndexes)
{
    ASSERT_TRUE(createAllTables(database.get()));
    if (onMariaDb()) {
        EXPECT_EQ(indexColumns("AirtimePayment", "AirtimePayment_EntryDate"), "EntryDate");
        EXPECT_EQ(indexColumns("RepairOrder", "RepairOrder_EntryDate"), "EntryDate");
        EXPECT_EQ(indexColumns("RepairOrder", "RepairOrder_RepairStatus"), "RepairStatus");
        EXPECT_EQ(indexColumns("ProductPart", "ProductPart_RentedByCustomerID"), "RentedByCustomerID");
        EXPECT_EQ(indexColumns("Appointment", "Appointment_ScheduleeID_AppointmentDate"), "ScheduleeID,AppointmentDate");
        return;
    }
    const std::string payments = "SELECT Customer.Name AS CustomerName, AirtimePayment.* FROM AirtimePayment INNER JOIN "
                                 "Customer ON Customer.tyxuid = AirtimePayment.CustomerID WHERE ";
    const std::string repairs = "SELECT Customer.Name AS CustomerName, RepairOrder.* FROM RepairOrder INNER JOIN "
                                "Customer ON Customer.tyxuid = RepairOrder.CustomerID WHERE ";
    const std::string queued = "(RepairOrder.ReturnedToOwner <> ? AND (RepairOrder.RepairStatus = ? OR "
                               "RepairOrder.RepairStatus = ?))";
    const std::string unprocessed =
        "(AirtimePayment.ReferenceNumber IS NULL OR LENGTH(AirtimePayment.ReferenceNumber) = 0)";
    const std::string customer = "2026010112000000048100004242";
    const std::vector<IndexPlanCase> cases = {
        // The queue to pass on: only its own few rows, from the partial index, even narrowed by a lookup.
        {payments + unprocessed + " ORDER BY AirtimePayment.EntryDate DESC",
         "SCAN AirtimePayment USING INDEX AirtimePayment_unprocessed", false},
        {payments + unprocessed + " AND AirtimePayment.Telephone LIKE '%5551%' ESCAPE '!' ORDER BY "
                    "AirtimePayment.EntryDate DESC",
         "SCAN AirtimePayment USING INDEX AirtimePayment_unprocessed", false},
        {payments + "(AirtimePayment.ReferenceNumber IS NOT NULL AND LENGTH(AirtimePayment.ReferenceNumber) > 0) AND "
                    "AirtimePayment.IMEI LIKE '%4711%' ESCAPE '!' ORDER BY AirtimePayment.EntryDate DESC",
         "SCAN AirtimePayment USING INDEX AirtimePayment_EntryDate", false},
        // The repair queue, its status texts bound, from the status index: a few hundred rows sorted.
        {repairs + queued + " ORDER BY RepairOrder.EntryDate DESC",
         "SEARCH RepairOrder USING INDEX RepairOrder_RepairStatus (RepairStatus=?)", true},
        {repairs + queued + " AND RepairOrder.IMEI LIKE ? ESCAPE '!' ORDER BY RepairOrder.EntryDate DESC",
         "SEARCH RepairOrder USING INDEX RepairOrder_RepairStatus (RepairStatus=?)", true},
        {repairs + "(RepairOrder.ReturnedToOwner <> 'Y') AND RepairOrder.Telephone LIKE '%5551%' ESCAPE '!' ORDER BY "
                   "RepairOrder.EntryDate DESC",
         "SCAN RepairOrder USING INDEX RepairOrder_EntryDate", false},
        // One customer's rows come from the customer's key, not from a walk down every date.
        {"SELECT * FROM RepairOrder WHERE UPPER(ReturnedToOwner) <> ? AND (RepairStatus = ? OR RepairStatus = ?) AND "
         "CustomerID = ? ORDER BY EntryDate DESC",
         "SEARCH RepairOrder USING INDEX RepairOrder_CustomerID (CustomerID=?)", true},
        {"SELECT * FROM ProductPart WHERE RentedByCustomerID = '" + customer +
             "' AND RentalStartDateTime > RentalLastReturnDateTime ORDER BY RentalStartDateTime ASC",
         "SEARCH ProductPart USING INDEX ProductPart_RentedByCustomerID (RentedByCustomerID=?)", true},
        // The salon's day of all stylists, and one stylist's week.
        {"SELECT * FROM Appointment WHERE AppointmentDate=? and (isActive<>'N' COLLATE NOCASE or isActive IS NULL  ) "
         "ORDER BY lastupdatetime DESC, NativeID DESC",
         "SEARCH Appointment USING INDEX Appointment_AppointmentDate (AppointmentDate=?)", true},
        {"SELECT * FROM Appointment WHERE ScheduleeID=? and AppointmentDate>=? and AppointmentDate<=? and (isActive<>'N' "
         "COLLATE NOCASE or isActive IS NULL  ) ORDER BY lastupdatetime DESC, NativeID DESC",
         "SEARCH Appointment USING INDEX Appointment_ScheduleeID_AppointmentDate (ScheduleeID=? AND AppointmentDate>? AND "
         "AppointmentDate<?)",
         true},
        // A wholesale customer's lines still to ship, a window at a time newest first, and their count.
        {"SELECT * FROM OrderDetail WHERE CustomerID=? and OrderQuantity>ShippedQuantity and (isActive<>'N' COLLATE "
         "NOCASE or isActive IS NULL  ) ORDER BY updatedatetime DESC, NativeID DESC LIMIT 50 OFFSET 0",
         "SEARCH OrderDetail USING INDEX OrderDetail_unshipped (CustomerID=?)", false},
        {"SELECT COUNT(*) FROM OrderDetail WHERE CustomerID=? and OrderQuantity>ShippedQuantity",
         "SEARCH OrderDetail USING INDEX OrderDetail_unshipped (CustomerID=?)", false},
    };
    expectIndexPlans(cases);
}

TEST_F(HomeListIndexesTest, AnOlderShopFileGainsThePartialIndexes)
{
    if (onMariaDb())
        GTEST_SKIP() << "a server has no partial index";
    ASSERT_TRUE(createAllTables(database.get()));
    exec("DROP INDEX AirtimePayment_unprocessed");
    exec("DROP INDEX AirtimePayment_EntryDate");
    exec("DROP INDEX OrderDetail_unshipped");
    ASSERT_TRUE(createAllTables(database.get()));
    EXPECT_EQ(single("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                     "('AirtimePayment_unprocessed', 'AirtimePayment_EntryDate', 'OrderDetail_unshipped')"),
              "3");
}
