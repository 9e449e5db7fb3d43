// The company record in the location table.
#include "DatabaseFixture.h"

#include "framework/core/FieldCipher.h"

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

// The company form stores the fields enciphered: the built line holds their plain texts,
// and a line once built of the cipher texts themselves is rebuilt at load and at save.
TEST_F(LocationRecordTest, TheBuiltSecondLineHoldsThePlainTextsOfEncipheredFields)
{
    const unsigned char key[16] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
    setFieldCipherKey(key);
    struct KeyFileAfterwards {
        ~KeyFileAfterwards() { useFieldCipherKeyFile(); }
    } keyFileAfterwards;
    const auto cipher = [](const char16_t* text) {
        tyxString out;
        encryptString(out, tyxString(text));
        return out;
    };
    LocationRecord record;
    record.companyname = cipher(u"Harbour Goods");
    record.companycity = cipher(u"Springfield");
    record.companystate = cipher(u"IL");
    record.companyzipcode = cipher(u"62701");
    const tyxString damaged = record.companycity + u", " + record.companystate + u" " + record.companyzipcode;
    const tyxString suite = cipher(u"Suite 4");
    const tyxString foreign = u"AAAAAAAAAAAAAAAAAAAAAA=="; // cipher-shaped, not of this key

    struct Case {
        const char* name;
        tyxString saved;     // what the caller saves as the second line
        tyxString stored;    // put straight into the row before the load ("" : as saved)
        const char* plain;   // the loaded line, deciphered
    };
    const Case cases[] = {
        {"empty", u"", u"", "Springfield, IL 62701"},
        {"typed", suite, u"", "Suite 4"},
        {"built of cipher texts, saved", damaged, u"", "Springfield, IL 62701"},
        {"built of cipher texts, stored", suite, damaged, "Springfield, IL 62701"},
        {"foreign cipher text, stored", suite, foreign, "Springfield, IL 62701"},
        {"plain text, stored", suite, u"12 Quay Road, Unit 2", "12 Quay Road, Unit 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.companyaddress2 = c.saved;
        ASSERT_EQ(database->saveLocation(record), 1);
        if (!c.stored.isEmpty()) {
            ASSERT_EQ(database->executeSql(u"UPDATE system_locations_table1234 SET companyaddress2='" + c.stored + u"'"),
                      1);
        }
        LocationRecord loaded;
        ASSERT_EQ(database->loadLocation(loaded), 1);
        EXPECT_EQ(decryptIfEnciphered(loaded.companyaddress2).toUtf8(), c.plain);
        // The next save writes the line right.
        ASSERT_EQ(database->saveLocation(loaded), 1);
        const tyxString row = utf8ToWide(single("SELECT companyaddress2 FROM system_locations_table1234"));
        EXPECT_EQ(decryptIfEnciphered(row).toUtf8(), c.plain) << row.toUtf8();
        EXPECT_EQ(row.indexOf(record.companycity, 0, 1), -1) << row.toUtf8();
    }
}
