#include "app/records/SchemaCreation.h"

#include "RecordsFixture.h"

// The restaurant home lists the "New" orders among a year of settled ones at every
// refresh; the reservations list reads one day among years of them at each day change.
// Each must come from an index, the home's list in its order without sorting.
class RestaurantListIndexesTest : public RecordsFixture {};

TEST_F(RestaurantListIndexesTest, RestaurantListsReadTheirIndexes)
{
    ASSERT_TRUE(createAllTables(database.get()));
    if (onMariaDb()) {
        EXPECT_EQ(indexColumns("OrderHeader", "OrderHeader_OrderStatus_updatedatetime"), "OrderStatus,updatedatetime");
        EXPECT_EQ(indexColumns("Reservation", "Reservation_ReservationDate"), "ReservationDate");
        return;
    }
    const std::string active = " and (isActive<>'N' COLLATE NOCASE or isActive IS NULL  )";
    const std::vector<IndexPlanCase> cases = {
        {"SELECT tyxuid, NativeID, OrderType, OrderStatus FROM OrderHeader WHERE OrderStatus = 'New' ORDER BY "
         "updatedatetime ASC",
         "SEARCH OrderHeader USING INDEX OrderHeader_OrderStatus_updatedatetime (OrderStatus=?)", false},
        {"SELECT * FROM Reservation WHERE ReservationDate='20261228'" + active +
             " ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC LIMIT 50 OFFSET 0",
         "SEARCH Reservation USING INDEX Reservation_ReservationDate (ReservationDate=?)", true},
    };
    expectIndexPlans(cases);
}
