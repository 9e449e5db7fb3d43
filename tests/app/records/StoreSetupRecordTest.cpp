/*
 * Saves, finds, edits and removes the records a store is set up with: currency denominations,
 * currency types and suppliers. SetUp creates their three tables on top of the shared fixture, and
 * the tests go through the records' own save and finder methods, with plain SQL to see what was
 * stored. The rules that differ between the records are the point here: defaults when nothing is
 * stored, names that match in any case, and a duplicate test that applies to new suppliers.
 */
#include "app/records/CurrencyDenominationsRecord.h"
#include "app/records/CurrencyTypeRecord.h"
#include "app/records/SupplierRecord.h"

#include "RecordsFixture.h"

class StoreSetupRecordTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        CurrencyDenominationsRecord::createTable(database.get());
        CurrencyTypeRecord::createTable(database.get());
        SupplierRecord::createTable(database.get());
    }

    // Builds an unsaved supplier; nothing reaches the database until the caller saves it.
    static SupplierRecord supplier(const char16_t* name, const char16_t* address1, const char16_t* address2)
    {
        SupplierRecord record;
        record.Name = name;
        record.AddressLine1 = address1;
        record.AddressLine2 = address2;
        return record;
    }
};

TEST_F(StoreSetupRecordTest, DenominationsStartFromTheDefaultsAndAreStoredAsTyped)
{
    CurrencyDenominationsRecord denominations;
    // With no row stored the load returns 0 but leaves usable defaults. The empty key shows that
    // they come from no row.
    EXPECT_EQ(denominations.loadActive(), 0);
    EXPECT_TRUE(denominations.getUid().isEmpty());
    EXPECT_EQ(denominations.Denomination1, u"0.01");
    EXPECT_EQ(denominations.Denomination10, u"20.0");
    EXPECT_EQ(denominations.Denomination12, u"100.00");

    tyxString error;
    ASSERT_EQ(denominations.save(error), 1) << error;
    // The values are kept as text: "20.0" and "100.00" come back with the decimals they were typed
    // with, which a numeric column would not promise.
    EXPECT_EQ(single("SELECT Denomination1, Denomination3, Denomination10, Denomination12 FROM CurrencyDenominations"),
              "0.01|0.10|20.0|100.00");

    CurrencyDenominationsRecord loaded;
    ASSERT_EQ(loaded.loadActive(), 1);
    // A word is accepted as a denomination, since no number is required. The single row read back
    // shows that the save replaced the row and added none.
    loaded.Denomination7 = u"two";
    ASSERT_EQ(loaded.save(error), 1) << error;
    EXPECT_EQ(rows("SELECT Denomination7 FROM CurrencyDenominations"), std::vector<std::string>{"two"});
}

TEST_F(StoreSetupRecordTest, CurrencyTypesFindIgnoringCaseAndDeleteForGood)
{
    CurrencyTypeRecord type;
    type.Name = u"Lottery";
    type.Description = u"Lottery sales";
    tyxString error;
    ASSERT_EQ(type.save(error), 1) << error;
    CurrencyTypeRecord unnamed;
    ASSERT_EQ(unnamed.save(error), 1) << "an empty name is accepted: " << error;

    CurrencyTypeRecord found;
    ASSERT_EQ(found.findByName(u"LOTTERY"), 1);
    EXPECT_EQ(found.Description, u"Lottery sales");
    EXPECT_EQ(CurrencyTypeRecord::remove(found.getUid()), 1);
    EXPECT_EQ(found.findByUid(type.getUid()), 0);
    // The row left is the unnamed type; the removed one is gone from the table, not just marked
    // inactive.
    EXPECT_EQ(single("SELECT COUNT(*) FROM CurrencyType"), "1");
}

TEST_F(StoreSetupRecordTest, SupplierDuplicateRuleAndFinders)
{
    SupplierRecord acme = supplier(u"Acme", u"", u"");
    acme.AccountNumber = u"AC-1";
    tyxString error;
    ASSERT_EQ(acme.save(error), 1) << error;
    SupplierRecord other = supplier(u"Other", u"1 Road", u"");
    ASSERT_EQ(other.save(error), 1) << error;

    struct Case {
        SupplierRecord record;
        int result;
        const char16_t* message;
    };
    // A new supplier is refused when name and address match a stored one. "Acme" without an
    // address meets the first row; "Acme" at "2 Road" differs in the address and is accepted.
    const Case cases[] = {
        {supplier(u"", u"", u""), 0, u"Supplier name is not set"},
        {supplier(u"Acme", u"", u""), 0, u"Record Already Exists"},
        {supplier(u"Acme", u"2 Road", u""), 1, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.record.Name + u"/" + c.record.AddressLine1));
        // The cases are const, so the save works on a copy.
        SupplierRecord record = c.record;
        // Emptied for each case, because an accepted save is expected to leave no message.
        error = tyxString();
        EXPECT_EQ(record.save(error), c.result);
        EXPECT_EQ(error, c.message);
    }

    SupplierRecord found;
    ASSERT_EQ(found.findByName(u"OTHER"), 1);
    EXPECT_EQ(found.AddressLine1, u"1 Road");
    // After this edit two rows hold "Acme" with no address, which a new record would not be
    // allowed to do.
    found.Name = u"Acme";
    found.AddressLine1 = tyxString();
    EXPECT_EQ(found.save(error), 1) << "an edit makes no duplicate test: " << error;

    // Both rows that hold "Acme" without an address are made inactive, so none in force matches
    // the new one. "Acme" at "2 Road" stays active but has another address.
    ASSERT_EQ(database->executeSql(u"UPDATE Supplier SET isactive = 'N' WHERE tyxuid = ?", {acme.getUid()}), 1);
    ASSERT_EQ(database->executeSql(u"UPDATE Supplier SET isactive = 'N' WHERE tyxuid = ?", {found.getUid()}), 1);
    SupplierRecord again = supplier(u"Acme", u"", u"");
    EXPECT_EQ(again.save(error), 1) << error;
}
