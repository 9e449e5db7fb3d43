/*
 * Checks how customer records derive names, refuse duplicates, encipher card data and keep
 * balances. The tests save through CustomerRecord and read the columns back with SQL, since the
 * record and its row may differ on purpose: card fields are enciphered only in the table, and the
 * stored balance moves through addToCustomerBalance without the loaded record knowing. SetUp
 * creates the Customer table anew for each test.
 */
#include "app/records/CustomerRecord.h"

#include "RecordsFixture.h"

class CustomerRecordTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        CustomerRecord::createTable(database.get());
    }

    // Leaves Name empty, so save has to build it from the two parts. Two calls with the same names
    // need different addresses, because the default address would make the second a duplicate.
    CustomerRecord saved(const char16_t* first, const char16_t* last, const char16_t* address1 = u"1 Main St")
    {
        CustomerRecord customer;
        customer.FirstName = first;
        customer.LastName = last;
        customer.AddressLine1 = address1;
        tyxString error;
        EXPECT_EQ(customer.save(error), 1) << error;
        return customer;
    }
    // Reads the row and not the record passed in, whose Balance may be out of date; only its uid
    // is used.
    std::string balanceOf(const CustomerRecord& customer)
    {
        return single("SELECT printf('%.2f', Balance) FROM Customer WHERE tyxuid = '" + utf8(customer.getUid()) + "'");
    }
};

TEST_F(CustomerRecordTest, NamesAreDerivedBeforeTheValidations)
{
    struct Case {
        const char16_t* name;
        const char16_t* first;
        const char16_t* last;
        int result;
        const char16_t* message;
        const char16_t* savedName;
        const char16_t* savedFirst;
        const char16_t* savedLast;
    };
    // Name is trimmed and split at its first run of blanks, and the parts fill only fields that
    // are empty: Mary Ann Smith gives Mary and Ann Smith, while Acme Trading Co with Wile given
    // keeps Wile and takes Trading Co as the last name. Cher has no second word, so the last name
    // stays empty and the save is refused. Blanks alone end as a single space, what two empty
    // parts joined by a space give.
    const Case cases[] = {
        {u"  Mary Ann Smith  ", u"", u"", 1, u"", u"Mary Ann Smith", u"Mary", u"Ann Smith"},
        {u"Joe    Bloggs", u"", u"", 1, u"", u"Joe    Bloggs", u"Joe", u"Bloggs"},
        {u"Cher", u"", u"", 0, u"Last name is not set", u"Cher", u"Cher", u""},
        {u"", u"Jane", u"Doe", 1, u"", u"Jane Doe", u"Jane", u"Doe"},
        {u"    ", u"", u"", 0, u"First name is not set", u" ", u"", u""},
        {u"Acme Trading Co", u"Wile", u"", 1, u"", u"Acme Trading Co", u"Wile", u"Trading Co"},
        {u"Acme", u"", u"Coyote", 1, u"", u"Acme", u"Acme", u"Coyote"},
    };
    int street = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.name).toUtf8() + "/" + tyxString(c.first).toUtf8() + "/" +
                     tyxString(c.last).toUtf8());
        CustomerRecord customer;
        customer.Name = c.name;
        customer.FirstName = c.first;
        customer.LastName = c.last;
        // A new address for each case keeps the duplicate rule from interfering with the name
        // rules.
        customer.AddressLine1 = tyxString::fromInt(++street);
        tyxString error;
        EXPECT_EQ(customer.save(error), c.result);
        EXPECT_EQ(error, c.message);
        // The derived names are expected in the record even when the save was refused, as with
        // Cher, whose first name is already filled in.
        EXPECT_EQ(customer.Name, c.savedName);
        EXPECT_EQ(customer.FirstName, c.savedFirst);
        EXPECT_EQ(customer.LastName, c.savedLast);
        if (c.result) {
            EXPECT_EQ(single("SELECT Name || '/' || FirstName || '/' || LastName FROM Customer WHERE tyxuid = '" +
                             utf8(customer.getUid()) + "'"),
                      utf8(tyxString(c.savedName) + u"/" + c.savedFirst + u"/" + c.savedLast));
        }
    }
}

TEST_F(CustomerRecordTest, DuplicateRuleAppliesToNewCustomersOnly)
{
    CustomerRecord first = saved(u"Al", u"Bo");
    CustomerRecord other = saved(u"Cy", u"Di");

    CustomerRecord twin;
    twin.FirstName = u"Al";
    twin.LastName = u"Bo";
    twin.AddressLine1 = u"1 Main St";
    tyxString error;
    EXPECT_EQ(twin.save(error), 0);
    EXPECT_EQ(error, u"Record Already Exists");
    // The address is part of the comparison, so changing it alone is enough to let the same name
    // in.
    twin.AddressLine1 = u"2 Main St";
    EXPECT_EQ(twin.save(error), 1) << error;

    // This customer is already stored at 1 Main St, so the new names make it match the first one
    // completely, and the save still succeeds.
    other.FirstName = u"Al";
    other.LastName = u"Bo";
    EXPECT_EQ(other.save(error), 1) << "an edit makes no duplicate test: " << error;
}

TEST_F(CustomerRecordTest, RoundTripAndFindByName)
{
    CustomerRecord customer;
    customer.Name = u"Acme Corp";
    customer.Email = u"a@b.c";
    customer.CreditLimit = 250;
    customer.IncludeInMarketing = 1;
    customer.Active = u"Y";
    tyxString error;
    ASSERT_EQ(customer.save(error), 1) << error;
    // The flag is a number in the record but Y or N in the table; the wholesale flag was never set
    // and is stored as N.
    EXPECT_EQ(single("SELECT IncludeInMarketing, ChargeWholesalePrices, printf('%.2f', CreditLimit), "
                     "printf('%.2f', Balance), Active FROM Customer"),
              "Y|N|250.00|0.00|Y");

    CustomerRecord second;
    second.Name = u"ACME CORP";
    second.AddressLine1 = u"elsewhere";
    ASSERT_EQ(second.save(error), 1) << error;

    CustomerRecord found;
    std::int64_t count = -1;
    // The search ignores case and outer blanks, so both customers match. count tells how many,
    // while the record holds just one of them, here the one saved last.
    ASSERT_EQ(found.findByName(u"   acme corp ", &count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(found.FirstName, u"ACME");
    EXPECT_EQ(found.IncludeInMarketing, 0);

    ASSERT_EQ(found.findByUid(customer.getUid()), 1);
    EXPECT_EQ(found.IncludeInMarketing, 1);
    EXPECT_DOUBLE_EQ(found.CreditLimit, 250);
    EXPECT_EQ(found.Email, u"a@b.c");

    EXPECT_EQ(found.findByName(u"nobody", &count), 0);
    // A search without a match must reset the count, which still holds 2 from the search above.
    EXPECT_EQ(count, 0);
}

TEST_F(CustomerRecordTest, CardIsStoredEncipheredAndShownMasked)
{
    CustomerRecord customer;
    customer.Name = u"Card Holder";
    customer.CreditCardNumber = u"4111 1111 1111 1234";
    customer.CreditCardExpiration = u"1229";
    tyxString error;
    ASSERT_EQ(customer.save(error), 1) << error;
    // Goes to the columns directly, because loading through the record would give the plain number
    // back.
    const std::string stored = single("SELECT CreditCardNumber || '|' || CreditCardExpiration FROM Customer");
    EXPECT_EQ(stored.find("1111"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("1229"), std::string::npos) << stored;
    // Masking keeps the blanks and the last four digits; a number stored without blanks gives
    // twelve stars in a row, as checked further down.
    EXPECT_EQ(customer.getMaskedCardNumber(), u"**** **** **** 1234");

    CustomerRecord loaded;
    ASSERT_EQ(loaded.findByUid(customer.getUid()), 1);
    EXPECT_EQ(loaded.CreditCardNumber, u"4111 1111 1111 1234");
    EXPECT_EQ(loaded.CreditCardExpiration, u"1229");
    EXPECT_EQ(loaded.getMaskedCardNumber(), u"**** **** **** 1234");

    // A plain number from an older database loads as it is, and is enciphered by the next save.
    exec("UPDATE Customer SET CreditCardNumber = '5500000000000004'");
    ASSERT_EQ(loaded.findByUid(customer.getUid()), 1);
    EXPECT_EQ(loaded.CreditCardNumber, u"5500000000000004");
    ASSERT_EQ(loaded.save(error), 1) << error;
    // The save enciphered the plain number just loaded, and the next load must still return it
    // unchanged.
    EXPECT_NE(single("SELECT CreditCardNumber FROM Customer"), "5500000000000004");
    ASSERT_EQ(loaded.findByUid(customer.getUid()), 1);
    EXPECT_EQ(loaded.CreditCardNumber, u"5500000000000004");
    EXPECT_EQ(loaded.getMaskedCardNumber(), u"************0004");
}

TEST_F(CustomerRecordTest, BalanceMovesInsideTheDatabase)
{
    CustomerRecord customer = saved(u"Bal", u"Ance");
    // Starts from NULL, where a bare Balance + amount in SQL would stay NULL.
    exec("UPDATE Customer SET Balance = NULL");
    struct Step {
        const char16_t* id;
        double amount;
        const char* expected;
    };
    const tyxString key = customer.getUid();
    // The steps build on each other: 0 - 12.34 + 0.1 + 0.2 = -12.04, then + 112.04 = 100.00. A
    // zero amount, an empty id, 99999999 and an unknown id must leave the balance as it was.
    const Step steps[] = {
        {key.c_str(), -12.34, "-12.34"}, // empty balance counts as 0, cents kept
        {key.c_str(), 0.1, "-12.24"},    {key.c_str(), 0.2, "-12.04"}, {key.c_str(), 0, "-12.04"},
        {u"", 50, "-12.04"},             {u"99999999", 50, "-12.04"},  {u"unknown", 50, "-12.04"},
        {key.c_str(), 112.04, "100.00"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(tyxString(step.id).toUtf8() + " " + std::to_string(step.amount));
        addToCustomerBalance(step.id, step.amount);
        EXPECT_EQ(balanceOf(customer), step.expected);
    }
    // Reads the column unformatted, since the two decimals of balanceOf would hide a remainder
    // such as 99.99999999999999.
    EXPECT_EQ(single("SELECT Balance FROM Customer"), "100") << "no binary fractions are left behind";
}

TEST_F(CustomerRecordTest, WalkInAndEmptyMovesRunNoStatement)
{
    // The trigger below uses SQLite's syntax, without the FOR EACH ROW that MariaDB requires.
    SQLITE_ONLY();
    saved(u"Any", u"One");
    exec("CREATE TABLE Moves (n INTEGER)");
    exec("CREATE TRIGGER CountMoves AFTER UPDATE ON Customer BEGIN INSERT INTO Moves VALUES (1); END");
    addToCustomerBalance(u"99999999", 5);
    addToCustomerBalance(u"", 5);
    addToCustomerBalance(u"x", 0);
    EXPECT_EQ(single("SELECT COUNT(*) FROM Moves"), "0");
}

TEST_F(CustomerRecordTest, SavingAStoredCustomerKeepsBalanceMovesMadeMeanwhile)
{
    CustomerRecord opening;
    opening.FirstName = u"Open";
    opening.LastName = u"Ing";
    opening.Balance = 40;
    tyxString error;
    ASSERT_EQ(opening.save(error), 1) << error;
    EXPECT_EQ(balanceOf(opening), "40.00") << "a new customer's opening balance is written";

    // Loaded before the sale, so this copy still carries a balance of 40 when it is saved.
    CustomerRecord onScreen;
    ASSERT_EQ(onScreen.findByUid(opening.getUid()), 1);
    addToCustomerBalance(opening.getUid(), 9.99); // a sale at another till
    onScreen.Note = u"called";
    // Neither this 0 nor the loaded 40 may reach the row: saving a stored customer leaves Balance
    // out, giving 40 + 9.99 = 49.99, while the note is written.
    onScreen.Balance = 0;
    ASSERT_EQ(onScreen.save(error), 1) << error;
    EXPECT_EQ(balanceOf(opening), "49.99");
    EXPECT_EQ(single("SELECT Note FROM Customer"), "called");
}
