/*
 * Checks how the company's name, address and contacts travel between a CompanyInformation block in
 * memory and the single row of system_locations_table1234. Loading fills the block with readable
 * text, storing writes enciphered text, and raw SQL on the side shows what the table really holds.
 * Loading never creates a row, and both storing and saving leave at most one.
 */
#include "ShellFixture.h"

#include "app/shell/CompanyInformation.h"
#include "framework/core/FieldCipher.h"

namespace {

class CompanyInformationTest : public ShellFixture {
protected:
    // Reads the column by SQL and deciphers it here, so a check of what was stored does not depend
    // on loadCompanyInformation.
    std::string storedName() { return utf8(decryptIfEnciphered(utf8ToWide(single("SELECT companyname FROM system_locations_table1234")))); }
};

// A new shop starts with no name, address or contacts, none of them the program maker's,
// and nothing is written until the shop saves its own.
TEST_F(CompanyInformationTest, ANewDatabaseStartsEmptyAndSavedFieldsComeBackEnciphered)
{
    CompanyInformation block;
    // Loading reports success even though the table has no row; the fields are simply empty.
    ASSERT_EQ(loadCompanyInformation(database.get(), &block), 1);
    for (const char16_t* field : {block.companyName, block.address1, block.address2, block.city, block.state,
                                  block.postalCode, block.telephone, block.fax, block.email, block.webSite})
        EXPECT_EQ(utf8(companyField(field)), "");
    EXPECT_EQ(single("SELECT COUNT(*) FROM system_locations_table1234"), "0");
    // The return value 0 means that no row was written, since a block without a name is not
    // stored.
    EXPECT_EQ(storeCompanyInformation(database.get(), &block), 0) << "no name, nothing stored";

    setCompanyField(block.companyName, 100, u"Lantern Stationers");
    setCompanyField(block.telephone, 50, u"(302) 555-0100");
    ASSERT_EQ(storeCompanyInformation(database.get(), &block), 1);
    EXPECT_EQ(single("SELECT COUNT(*) FROM system_locations_table1234"), "1");
    EXPECT_NE(single("SELECT companyname FROM system_locations_table1234"), "Lantern Stationers") << "enciphered";
    EXPECT_EQ(storedName(), "Lantern Stationers");
    EXPECT_TRUE(isFieldCipherText(utf8ToWide(single("SELECT companytelephone FROM system_locations_table1234"))));

    // Saved values come back, trimmed; a long name is cut to 98 characters.
    struct Case {
        std::u16string name;
        std::string loaded;
    };
    const Case cases[] = {
        {u"  Harbour Books  ", "Harbour Books"},
        {std::u16string(120, u'x'), std::string(98, 'x')},
    };
    for (const Case& c : cases) {
        // Each case starts from a copy of the stored block, so only the name differs between them.
        CompanyInformation changed = block;
        setCompanyField(changed.companyName, 100, tyxString(std::u16string_view(c.name)).left(99));
        if (c.name.size() > 99) {
            // Longer than a field: written straight into the table.
            tyxString cipher;
            encryptString(cipher, tyxString(std::u16string_view(c.name)));
            // The update replaces the name in the one existing row. Loading then has to decipher
            // all 120 characters and cut them to the 98 that are expected.
            exec("UPDATE system_locations_table1234 SET companyname = '" + utf8(cipher) + "'");
        } else {
            ASSERT_EQ(saveCompanyInformation(database.get(), &changed), 1);
        }
        // A new block is used so that the values can only have come from the table.
        CompanyInformation again;
        loadCompanyInformation(database.get(), &again);
        EXPECT_EQ(utf8(companyField(again.companyName)), c.loaded);
        EXPECT_EQ(single("SELECT COUNT(*) FROM system_locations_table1234"), "1");
    }
}

TEST_F(CompanyInformationTest, ARowWithoutANameKeepsItsFieldsAndAFailedReadStoresNothing)
{
    CompanyInformation block;
    // The city is inserted as plain text, so the check for Dover also shows that values which were
    // never enciphered are loaded unchanged.
    exec("INSERT INTO system_locations_table1234 (tyxuid, companyname, companycity) VALUES ('k1', '', 'Dover')");
    loadCompanyInformation(database.get(), &block);
    EXPECT_EQ(utf8(companyField(block.companyName)), "");
    EXPECT_EQ(utf8(companyField(block.city)), "Dover");
    EXPECT_EQ(single("SELECT COUNT(*) FROM system_locations_table1234"), "1");
    EXPECT_EQ(single("SELECT companyname FROM system_locations_table1234"), "");

    // A table that cannot be read may hold the real record: empty fields in memory only.
    exec("ALTER TABLE system_locations_table1234 RENAME TO locations_aside");
    // The block still holds Dover from the load before, so an empty city proves that a failed read
    // clears old values.
    loadCompanyInformation(database.get(), &block);
    EXPECT_EQ(utf8(companyField(block.companyName)), "");
    EXPECT_EQ(utf8(companyField(block.city)), "");
    // The failed load must not recreate the table either, as an empty new one would stand in the
    // way of the real record set aside.
    EXPECT_EQ(single("SELECT COUNT(*) FROM sqlite_master WHERE name = 'system_locations_table1234'"), "0");
    EXPECT_EQ(single("SELECT COUNT(*) FROM locations_aside"), "1");
}

} // namespace
