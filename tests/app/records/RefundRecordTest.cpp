#include "OrderFixture.h"

namespace {

class RefundRecordTest : public OrderFixture {};

TEST_F(RefundRecordTest, BalanceFollowsTheRowAndTheBatchIsKept)
{
    RefundRecord record;
    EXPECT_EQ(utf8(record.RefundDate), today());
    record.CustomerID = u"C1";
    record.ReturnsBatchID = u"B1";
    tyxString error;
    for (double refused : {0.01, 0.0, -1.0}) {
        record.RefundAmount = refused;
        EXPECT_EQ(record.save(error), 0);
        EXPECT_EQ(utf8(error), "Refund amount cannot be zero");
    }
    record.RefundDate = u"2026";
    record.RefundAmount = 20;
    EXPECT_EQ(record.save(error), 0);
    EXPECT_EQ(utf8(error), "Refund date is invalid");
    record.RefundDate = todayYYYYMMDD();
    ASSERT_EQ(record.save(error), 1);
    EXPECT_DOUBLE_EQ(balance("C1"), 20);

    record.RefundAmount = 15;
    record.ReturnsBatchID = u"";
    ASSERT_EQ(record.save(error), 1);
    EXPECT_DOUBLE_EQ(balance("C1"), 15);
    EXPECT_EQ(single("SELECT ReturnsBatchID FROM Refund"), "B1");
    record.CustomerID = u"C2";
    ASSERT_EQ(record.save(error), 1);
    EXPECT_DOUBLE_EQ(balance("C1"), 0);
    EXPECT_DOUBLE_EQ(balance("C2"), 15);

    RefundRecord found;
    ASSERT_EQ(found.findByUid(record.getUid()), 1);
    EXPECT_EQ(utf8(found.CustomerID), "C2");
    EXPECT_EQ(RefundRecord::remove(record.getUid()), 1);
    EXPECT_DOUBLE_EQ(balance("C2"), 0);
    EXPECT_EQ(count("Refund"), 0);
}

} // namespace
