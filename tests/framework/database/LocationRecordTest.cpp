// The company record in the location table.
#include "DatabaseFixture.h"

using LocationRecordTest = DatabaseFixture;

TEST_F(LocationRecordTest, LoadSaveAndSaveAgainKeepOneRow)
{
    LocationRecord record;
    record.companyname = u"Old";
    EXPECT_EQ(database->loadLocation(record), 1);
    EXPECT_TRUE(record.companyname.isEmpty());
    EXPECT_TRUE(record.locationid.isEmpty());

    record.companyname = u"Bob's \"Best\" Shop";
    record.companycity = u"Springfield";
    record.companystate = u"IL";
    record.companyzipcode = u"62701";
    record.companyaddress2 = u"   ";
    record.companywebsite = u"example.test";
    ASSERT_EQ(database->saveLocation(record), 1);
    const std::string nativeId = single("SELECT NativeID FROM system_locations_table1234");
    EXPECT_EQ(single("SELECT companyaddress2 FROM system_locations_table1234"), "Springfield, IL 62701");
    EXPECT_EQ(single("SELECT locationid || isactive FROM system_locations_table1234"), "1Y");

    record.companyname = u"Renamed";
    record.companyaddress2 = u"Suite 4";
    ASSERT_EQ(database->saveLocation(record), 1);
    EXPECT_EQ(single("SELECT count(*) || '/' || NativeID FROM system_locations_table1234"), "1/" + nativeId);

    LocationRecord loaded;
    ASSERT_EQ(database->loadLocation(loaded), 1);
    EXPECT_EQ(loaded.locationid.toUtf8(), "1");
    EXPECT_EQ(loaded.companyname.toUtf8(), "Renamed");
    EXPECT_EQ(loaded.companyaddress2.toUtf8(), "Suite 4");
    EXPECT_EQ(loaded.companywebsite.toUtf8(), "example.test");
    EXPECT_EQ(loaded.companyzipcode.toUtf8(), "62701");

    // A row whose second line is empty shows city, state and zip.
    ASSERT_EQ(database->executeSql(u"UPDATE system_locations_table1234 SET companyaddress2=''"), 1);
    ASSERT_EQ(database->loadLocation(loaded), 1);
    EXPECT_EQ(loaded.companyaddress2.toUtf8(), "Springfield, IL 62701");
}
