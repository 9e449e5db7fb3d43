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
        const auto columnsOf = [this](const std::string& table, const std::string& index) {
            return single("SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) FROM information_schema.STATISTICS "
                          "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '" + table + "' AND INDEX_NAME = '" +
                          index + "' GROUP BY INDEX_NAME");
        };
        EXPECT_EQ(columnsOf("OrderHeader", "OrderHeader_OrderStatus_updatedatetime"), "OrderStatus,updatedatetime");
        EXPECT_EQ(columnsOf("Reservation", "Reservation_ReservationDate"), "ReservationDate");
        return;
    }
    const std::string active = " and (isActive<>'N' COLLATE NOCASE or isActive IS NULL  )";
    struct Case {
        std::string query;
        std::string plan;
        bool sorts;
    };
    const Case cases[] = {
        {"SELECT tyxuid, NativeID, OrderType, OrderStatus FROM OrderHeader WHERE OrderStatus = 'New' ORDER BY "
         "updatedatetime ASC",
         "SEARCH OrderHeader USING INDEX OrderHeader_OrderStatus_updatedatetime (OrderStatus=?)", false},
        {"SELECT * FROM Reservation WHERE ReservationDate='20261228'" + active +
             " ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC LIMIT 50 OFFSET 0",
         "SEARCH Reservation USING INDEX Reservation_ReservationDate (ReservationDate=?)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const std::vector<std::string> plan = rows("EXPLAIN QUERY PLAN " + c.query);
        ASSERT_FALSE(plan.empty());
        EXPECT_NE(plan[0].find(c.plan), std::string::npos) << plan[0];
        if (c.sorts)
            continue;
        for (const std::string& step : plan) {
            EXPECT_EQ(step.find("TEMP B-TREE"), std::string::npos) << step;
        }
    }
}
