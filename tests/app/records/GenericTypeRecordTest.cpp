#include "app/records/GenericTypeRecord.h"

#include "RecordsFixture.h"

class GenericTypeRecordTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        GenericTypeRecord::createTable(database.get());
    }
};

TEST_F(GenericTypeRecordTest, RoundTripAndHardDelete)
{
    GenericTypeRecord entry;
    entry.TypeName = u"JobTitleType";
    entry.TypeText = u"  Cashier  ";
    tyxString error;
    ASSERT_EQ(entry.save(error), 1) << error;
    ASSERT_FALSE(entry.getUid().isEmpty());
    EXPECT_EQ(single("SELECT TypeName, TypeText, NativeID FROM GenericType"),
              "JobTitleType|  Cashier  |" + utf8(entry.getNativeId()));

    GenericTypeRecord found;
    ASSERT_EQ(found.findByUid(entry.getUid()), 1);
    EXPECT_EQ(found.TypeText, u"Cashier");

    EXPECT_EQ(GenericTypeRecord::remove(entry.getUid()), 1);
    EXPECT_EQ(single("SELECT COUNT(*) FROM GenericType"), "0");
    EXPECT_EQ(found.findByUid(entry.getUid()), 0);
}

TEST_F(GenericTypeRecordTest, TypeNameIsRequiredAndTextIsNot)
{
    GenericTypeRecord entry;
    entry.TypeText = u"Manager";
    tyxString error;
    EXPECT_EQ(entry.save(error), 0);
    EXPECT_EQ(error, u"TypeName cannot be null");
    EXPECT_EQ(single("SELECT COUNT(*) FROM GenericType"), "0");

    entry.TypeName = u"JobTitleType";
    entry.TypeText = tyxString();
    error = tyxString();
    EXPECT_EQ(entry.save(error), 1) << error;
    EXPECT_TRUE(error.isEmpty());
}
