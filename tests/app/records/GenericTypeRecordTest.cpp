/*
 * Saves, loads, finds and removes entries of the generic type table, and sends a wide range of
 * characters through the same path. The last test writes its rows in one transaction, keeps their
 * keys in the order of the texts, then loads each row by key and finds it by name. On MariaDB it
 * also compares the stored bytes, since a wrong character set can be hidden when writing and
 * reading err in the same way.
 */
#include "app/records/GenericTypeRecord.h"

#include "RecordsFixture.h"
#include "tests/framework/database/EveryCharacter.h"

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
    // The blanks around the text are stored as given and trimmed on loading: the row holds "
    // Cashier  " while the loaded record has "Cashier".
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
    // Counts without any condition on isactive, so 0 means that the row is gone and not just
    // marked inactive.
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
    // Clears the message of the refused save, so that the check for an empty one speaks for this
    // save alone.
    error = tyxString();
    EXPECT_EQ(entry.save(error), 1) << error;
    EXPECT_TRUE(error.isEmpty());
}

// The record with its finder by any column, as the records use it.
struct FindableType : GenericTypeRecord {
    using GenericTypeRecord::findWhere;
};

// Every character through the record's save, its load by key and its finder by equality;
// on the server the stored bytes are the text's UTF-8 ones. The long text holds 255
// characters of four UTF-8 bytes each, as its column allows.
TEST_F(GenericTypeRecordTest, EveryCharacterIsStoredLoadedAndFoundUnchanged)
{
    const std::vector<tyxString> names = everycharacter::texts(40);
    tyxString wide;
    // Alternates two characters from beyond the 16-bit range, starting with U+10400. Each takes
    // four bytes in UTF-8, so the whole text has 1020 bytes.
    for (int i = 0; i < 255; ++i)
        wide += i % 2 ? tyxString(u"\U0001F600") : tyxString(u"\U00010400");
    std::vector<tyxString> keys;
    ASSERT_EQ(database->beginTransaction(), 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        GenericTypeRecord entry;
        entry.TypeName = names[i];
        // Rows 0, 100, 200 and so on get the long text. The others get the names in reverse order,
        // so a row's two columns normally hold different texts and a mix-up of columns would show.
        entry.TypeText = i % 100 == 0 ? wide : names[names.size() - 1 - i];
        tyxString error;
        ASSERT_EQ(entry.save(error), 1) << i << ": " << utf8(error);
        keys.push_back(entry.getUid());
    }
    ASSERT_EQ(database->commitTransaction(), 1);

    // Counts failed checks over the loops below. The counter rises only when a comparison fails,
    // and the limits of 5, 10 and 15 restrict the printed messages, not the count, so the final
    // check still sees every failure.
    int damaged = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const tyxString& text = i % 100 == 0 ? wide : names[names.size() - 1 - i];
        GenericTypeRecord loaded;
        if ((loaded.findByUid(keys[i]) != 1 || !(loaded.TypeName == names[i]) || !(loaded.TypeText == text)) &&
            ++damaged <= 5)
            ADD_FAILURE() << "row " << i << " loads as " << utf8(loaded.TypeName) << " / " << utf8(loaded.TypeText);
        FindableType found;
        std::int64_t count = 0;
        // A count of exactly 1 matters: a comparison that treats two different characters as equal
        // would find more than one row for a name.
        if ((found.findWhere({{u"TypeName", names[i]}}, &count) != 1 || count != 1 || !(found.getUid() == keys[i])) &&
            ++damaged <= 10)
            ADD_FAILURE() << "row " << i << " is not found by its name " << utf8(names[i]);
    }
    if (onMariaDb()) {
        // Ordered by NativeID so that the rows come in the order they were saved and line up with
        // names.
        const std::vector<std::string> stored = query("SELECT HEX(TypeName) FROM GenericType ORDER BY NativeID");
        ASSERT_EQ(stored.size(), names.size());
        for (std::size_t i = 0; i < names.size(); ++i)
            if (stored[i] != everycharacter::hexOfUtf8(names[i]) && ++damaged <= 15)
                ADD_FAILURE() << "row " << i << " is stored as " << stored[i];
        // The first 8 bytes are two whole characters of four bytes each, so the pattern does not
        // cut a character in half.
        EXPECT_EQ(single("SELECT HEX(TypeText) FROM GenericType WHERE TypeText LIKE '" + wide.toUtf8().substr(0, 8) +
                         "%'"),
                  everycharacter::hexOfUtf8(wide));
    }
    EXPECT_EQ(damaged, 0) << "of " << names.size() << " rows";
}
