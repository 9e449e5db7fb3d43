/*
 * This test defines a small record whose columns are bound to array elements, saves it and loads
 * it back. The schema gives each column an accessor, and saving, loading and clearing all go
 * through those bindings, so an accessor with a wrong index would mix up two columns. It also sets
 * amounts kept to two decimals against one stored unrounded.
 */
#include "app/records/RecordTable.h"

#include "RecordsFixture.h"

// A record with columns bound to elements of array members and an unrounded amount.
class ArraySampleRecord : public RecordTable<ArraySampleRecord> {
public:
    struct Pair {
        tyxString Name;
        double Amount = 0;
    };

    ArraySampleRecord() { clear(); }
    static const Schema& schema()
    {
        // Built once, on first use, and shared by all records of this class.
        static const Schema table = [] {
            Schema made{u"ArraySample", {}, {}};
            // A pointer to member can name the array but not one of its elements, so these columns
            // use a function returning a reference to the element.
            made.columns.push_back(textElement(u"Face1", 10, [](ArraySampleRecord& r) -> tyxString& { return r.Faces[0]; }));
            made.columns.push_back(textElement(u"Face2", 10, [](ArraySampleRecord& r) -> tyxString& { return r.Faces[1]; }));
            made.columns.push_back(textElement(u"Pair1Name", 30, [](ArraySampleRecord& r) -> tyxString& { return r.Pairs[0].Name; }));
            made.columns.push_back(amountElement(u"Pair1Amount", [](ArraySampleRecord& r) -> double& { return r.Pairs[0].Amount; }));
            made.columns.push_back(amountElement(u"Pair2Amount", [](ArraySampleRecord& r) -> double& { return r.Pairs[1].Amount; }));
            made.columns.push_back(preciseAmount(u"Volume", &ArraySampleRecord::Volume));
            return made;
        }();
        return table;
    }
    int save(tyxString& error) { return saveRow(error); }
    using RecordTable::findByUid;

    tyxString Faces[2];
    Pair Pairs[2];
    double Volume = 0;
};

class RecordElementColumnTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the table is created in its database.
        RecordsFixture::SetUp();
        ArraySampleRecord::createTable(database.get());
    }
};

TEST_F(RecordElementColumnTest, ElementsAndUnroundedAmountsGoToTheirOwnColumnsAndBack)
{
    SQLITE_ONLY();
    EXPECT_EQ(single("SELECT type FROM pragma_table_info('ArraySample') WHERE name = 'Pair1Amount'"), "decimal(30,2)");
    EXPECT_EQ(single("SELECT type FROM pragma_table_info('ArraySample') WHERE name = 'Face2'"), "varchar(10)");

    ArraySampleRecord record;
    record.Faces[0] = u"0.01";
    // Faces are text, so the trailing zero of 20.0 must survive.
    record.Faces[1] = u"20.0";
    record.Pairs[0] = {u"Tax", 12.345};
    record.Pairs[1].Amount = 3;
    record.Volume = 1250.123456;
    tyxString error;
    ASSERT_EQ(record.save(error), 1) << error;
    EXPECT_EQ(single("SELECT Face1, Face2, Pair1Name, printf('%.2f', Pair1Amount), printf('%.2f', Pair2Amount), "
                     "printf('%.6f', Volume) FROM ArraySample"),
              "0.01|20.0|Tax|12.35|3.00|1250.123456");

    ArraySampleRecord loaded;
    loaded.Faces[0] = u"stale";
    ASSERT_EQ(loaded.findByUid(record.getUid()), 1);
    EXPECT_EQ(loaded.Faces[1], u"20.0");
    EXPECT_EQ(loaded.Pairs[0].Name, u"Tax");
    // The amount was rounded on its way to the table: 12.345 comes back as 12.35, while Volume
    // keeps its six decimals.
    EXPECT_DOUBLE_EQ(loaded.Pairs[0].Amount, 12.35);
    EXPECT_DOUBLE_EQ(loaded.Volume, 1250.123456);

    loaded.clear();
    EXPECT_TRUE(loaded.Faces[0].isEmpty());
    EXPECT_TRUE(loaded.Pairs[0].Name.isEmpty());
    EXPECT_EQ(loaded.Pairs[1].Amount, 0);
    EXPECT_EQ(loaded.Volume, 0);
}
