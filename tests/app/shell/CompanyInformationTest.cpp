#include "ShellFixture.h"

#include "app/shell/CompanyInformation.h"
#include "framework/core/App_Software.h"
#include "framework/core/FieldCipher.h"

namespace {

class CompanyInformationTest : public ShellFixture {
protected:
    std::string storedName() { return utf8(decryptIfEnciphered(utf8ToWide(single("SELECT companyname FROM system_locations_table1234")))); }
};

TEST_F(CompanyInformationTest, DefaultsAreStoredOnceEncipheredAndTheStoredRowWins)
{
    CompanyInformation block;
    ASSERT_EQ(loadCompanyInformation(database.get(), &block), 1);
    EXPECT_EQ(utf8(companyField(block.companyName)), utf8(App_Software::instance()->getMakerName()));
    EXPECT_EQ(utf8(companyField(block.telephone)), "(999) 999-9999");
    EXPECT_EQ(utf8(companyField(block.fax)), "(999) 999-9999");
    EXPECT_EQ(single("SELECT COUNT(*) FROM system_locations_table1234"), "1");
    const std::string raw = single("SELECT companyname FROM system_locations_table1234");
    EXPECT_NE(raw, utf8(companyField(block.companyName))) << "enciphered";
    EXPECT_EQ(storedName(), utf8(companyField(block.companyName)));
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
        CompanyInformation changed = block;
        setCompanyField(changed.companyName, 100, tyxString(std::u16string_view(c.name)).left(99));
        if (c.name.size() > 99) {
            // Longer than a field: written straight into the table.
            tyxString cipher;
            encryptString(cipher, tyxString(std::u16string_view(c.name)));
            exec("UPDATE system_locations_table1234 SET companyname = '" + utf8(cipher) + "'");
        } else {
            ASSERT_EQ(saveCompanyInformation(database.get(), &changed), 1);
        }
        CompanyInformation again;
        loadCompanyInformation(database.get(), &again);
        EXPECT_EQ(utf8(companyField(again.companyName)), c.loaded);
        EXPECT_EQ(single("SELECT COUNT(*) FROM system_locations_table1234"), "1");
    }
}

TEST_F(CompanyInformationTest, EmptyNameIsReplacedButAFailedReadStoresNothing)
{
    CompanyInformation block;
    exec("INSERT INTO system_locations_table1234 (tyxuid, companyname, companycity) VALUES ('k1', '', 'kept?')");
    loadCompanyInformation(database.get(), &block);
    EXPECT_EQ(storedName(), utf8(App_Software::instance()->getMakerName())) << "an empty name counts as no row";
    EXPECT_EQ(single("SELECT COUNT(*) FROM system_locations_table1234"), "1");

    // storeCompanyInformation refuses an empty name.
    CompanyInformation empty;
    clearCompanyInformation(&empty);
    EXPECT_EQ(storeCompanyInformation(database.get(), &empty), 0);

    // A table that cannot be read may hold the real record: defaults in memory only.
    exec("ALTER TABLE system_locations_table1234 RENAME TO locations_aside");
    loadCompanyInformation(database.get(), &block);
    EXPECT_EQ(utf8(companyField(block.companyName)), utf8(App_Software::instance()->getMakerName()));
    EXPECT_EQ(single("SELECT COUNT(*) FROM sqlite_master WHERE name = 'system_locations_table1234'"), "0");
    EXPECT_EQ(single("SELECT COUNT(*) FROM locations_aside"), "1");
}

} // namespace
