#include "app/records/SchemaCreation.h"

#include "RecordsFixture.h"

// The returns history and the sales cost base list every row, one customer's or product's,
// or a month's, newest update first, fifty at a time; a layaway item's payments and a
// certificate's are found among every payment of the shop. On a large shop each must come
// from an index: a list's count from the index alone, its window in the index's order
// without sorting the table, the payments without reading every one.
class DocumentListIndexesTest : public RecordsFixture {};

TEST_F(DocumentListIndexesTest, ListsAndPaymentFindersReadTheirIndexes)
{
    ASSERT_TRUE(createAllTables(database.get()));
    if (onMariaDb()) {
        const auto columnsOf = [this](const std::string& table, const std::string& index) {
            return single("SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) FROM information_schema.STATISTICS "
                          "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '" + table + "' AND INDEX_NAME LIKE '" +
                          index + "%' GROUP BY INDEX_NAME ORDER BY INDEX_NAME LIMIT 1");
        };
        EXPECT_EQ(columnsOf("Returns", "Returns_lastupdatedate_lastupdatetime"), "lastupdatedate,lastupdatetime,isactive");
        EXPECT_EQ(columnsOf("Returns", "Returns_CustomerID_lastupdatedate"),
                  "CustomerID,lastupdatedate,lastupdatetime,isactive");
        EXPECT_EQ(columnsOf("OrderDetail", "OrderDetail_lastupdatedate_lastupdatetime"),
                  "lastupdatedate,lastupdatetime,isactive");
        EXPECT_EQ(columnsOf("OrderDetail", "OrderDetail_ProductID_lastupdatedate"),
                  "ProductID,lastupdatedate,lastupdatetime,isactive");
        EXPECT_EQ(columnsOf("OrderPayment", "OrderPayment_LayawayItemID"), "LayawayItemID");
        EXPECT_NE(columnsOf("OrderPayment", "OrderPayment_PaymentReferenceNo"), "<none>");
        return;
    }
    const std::string active = " and (isActive<>'N' COLLATE NOCASE or isActive IS NULL  )";
    const std::string month = " WHERE lastupdatedate>='20260301' and lastupdatedate<='20260331'" + active;
    const std::string order = " ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC LIMIT 50";
    const std::string next = " AND (lastupdatedate < '20260320' OR (lastupdatedate = '20260320' AND "
                             "lastupdatetime < '120000000'))";
    struct Case {
        std::string query;
        std::string plan;
    };
    std::vector<Case> cases;
    for (const auto& [table, owner] : {std::pair<std::string, std::string>{"Returns", "CustomerID"},
                                       std::pair<std::string, std::string>{"OrderDetail", "ProductID"}}) {
        const std::string all = table + "_lastupdatedate_lastupdatetime_isactive";
        const std::string mine = table + "_" + owner + "_lastupdatedate_lastupda";
        const std::string ofOwner = " WHERE " + owner + "='K1'" + active;
        cases.push_back({"SELECT count(*) FROM " + table + " WHERE 1=1" + active, "COVERING INDEX " + all});
        cases.push_back({"SELECT * FROM " + table + " WHERE 1=1" + active + order, "SCAN " + table + " USING INDEX " + all});
        cases.push_back({"SELECT * FROM " + table + " WHERE 1=1" + active + next + order, "USING INDEX " + all});
        cases.push_back({"SELECT count(*) FROM " + table + month, "COVERING INDEX " + all});
        cases.push_back({"SELECT * FROM " + table + month + order, "USING INDEX " + all});
        cases.push_back({"SELECT count(*) FROM " + table + ofOwner, "COVERING INDEX " + mine});
        cases.push_back({"SELECT * FROM " + table + ofOwner + order, "SEARCH " + table + " USING INDEX " + mine});
        cases.push_back({"SELECT * FROM " + table + ofOwner + next + order, "SEARCH " + table + " USING INDEX " + mine});
    }
    cases.push_back({"SELECT * FROM OrderPayment WHERE LayawayItemID='K1'" + active +
                         " ORDER BY lastupdatetime DESC, NativeID DESC",
                     "SEARCH OrderPayment USING INDEX OrderPayment_LayawayItemID (LayawayItemID=?)"});
    cases.push_back({"SELECT * FROM OrderPayment WHERE PaymentType='GiftCard' COLLATE NOCASE and "
                         "PaymentReferenceNo='OebovPKkRPvvOqWP1g4jyg==' COLLATE NOCASE" + active +
                         " ORDER BY lastupdatetime DESC, NativeID DESC",
                     "SEARCH OrderPayment USING INDEX OrderPayment_PaymentReferenceNo"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const std::vector<std::string> plan = rows("EXPLAIN QUERY PLAN " + c.query);
        ASSERT_FALSE(plan.empty());
        EXPECT_NE(plan[0].find(c.plan), std::string::npos) << plan[0];
        // A list's rows come in the index's order: only rows equal in date and time may be
        // sorted among themselves (a finder's few rows may be sorted).
        for (const std::string& step : plan) {
            if (c.query.find("OrderPayment") == std::string::npos) {
                EXPECT_EQ(step.find("TEMP B-TREE FOR ORDER BY"), std::string::npos) << step;
            }
        }
    }
}
