/*
 * Saves employees through EmployeeRecord and checks both the stored row and what a later load
 * gives back. The tests cover the login by user name and password hash, the checks a save makes
 * before it writes, and the rules applied to stored values on loading. Where a save could not
 * produce a value, such as a commission of 150 or a plain-text password, the row is inserted by
 * SQL instead.
 */
#include "app/records/EmployeeRecord.h"

#include "RecordsFixture.h"
#include "framework/core/PasswordHash.h"

class EmployeeRecordTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        EmployeeRecord::createTable(database.get());
    }

    // The second address line is the same for everyone built here, so employees differ only in the
    // arguments, which lets the duplicate cases vary one field at a time.
    static EmployeeRecord person(const char16_t* first, const char16_t* last, const char16_t* address1)
    {
        EmployeeRecord employee;
        employee.FirstName = first;
        employee.LastName = last;
        employee.AddressLine1 = address1;
        employee.AddressLine2 = u"Springfield";
        return employee;
    }
};

TEST_F(EmployeeRecordTest, RoundTripWithLoginHashAndFlags)
{
    EmployeeRecord employee = person(u"Ann", u"Lee", u"1 Main St");
    employee.UserName = u"ann";
    employee.setPassword(u"Pa55word");
    employee.IsAdministrator = true;
    employee.CommissionRate = 12.5;
    employee.Salary = 1500;
    employee.TitleID = u"t1";
    tyxString error;
    ASSERT_EQ(employee.save(error), 1) << error;

    // The two flags are stored as Y and N, the one never set as N. MarketingMethod and Active are
    // not set either and must be stored as NULL, not as empty text.
    const std::string row =
        single("SELECT FirstName, LastName, UserName, IsAdministrator, IsServiceStaff, printf('%.2f', CommissionRate), "
               "printf('%.2f', Salary), TitleID, MarketingMethod, Active FROM Employee");
    EXPECT_EQ(row, "Ann|Lee|ann|Y|N|12.50|1500.00|t1|<null>|<null>");
    const std::string stored = single("SELECT Password FROM Employee");
    // The column must hold a hash rather than the typed password, and one of at most 40
    // characters.
    EXPECT_TRUE(PasswordHash::isHash(utf8ToWide(stored))) << stored;
    EXPECT_LE(stored.size(), 40u);

    EmployeeRecord login;
    // Saved as "ann" and looked up as "ANN": the finder ignores case, while the password check
    // below does not.
    ASSERT_EQ(login.findByUserName(u"ANN"), 1);
    EXPECT_EQ(login.getUid(), employee.getUid());
    EXPECT_TRUE(login.verifyPassword(u"Pa55word"));
    EXPECT_FALSE(login.verifyPassword(u"pa55word"));
    EXPECT_TRUE(login.IsAdministrator);
    EXPECT_DOUBLE_EQ(login.CommissionRate, 12.5);

    // A save without a new password keeps the stored hash.
    login.MobilePhone = u"555";
    // This record was loaded, so it carries the stored hash and no typed password. Hashing that
    // value again on save would lock the employee out; the text comparison below would show it.
    ASSERT_EQ(login.save(error), 1) << error;
    EXPECT_EQ(single("SELECT Password FROM Employee"), stored);
    EXPECT_EQ(single("SELECT COUNT(*) FROM Employee"), "1");

    // Deactivated by SQL, the row still exists but the login finder must no longer return it.
    ASSERT_EQ(database->executeSql(u"UPDATE Employee SET isactive = 'N'"), 1);
    EXPECT_EQ(login.findByUserName(u"ann"), 0);
}

TEST_F(EmployeeRecordTest, ValidationsAndTheDuplicateRuleOfNewEmployees)
{
    tyxString error;
    EmployeeRecord first = person(u"Bob", u"Ray", u"2 Elm St");
    ASSERT_EQ(first.save(error), 1) << error;
    EmployeeRecord other = person(u"Cy", u"Dee", u"3 Oak St");
    ASSERT_EQ(other.save(error), 1) << error;

    struct Case {
        EmployeeRecord employee;
        int result;
        const char16_t* message;
    };
    // The third case is refused because the first employee saved above has the same names and
    // address. The last two differ from that employee in one field, the case of the first name or
    // the street number, and are stored.
    const Case cases[] = {
        {person(u"", u"Ray", u"2 Elm St"), 0, u"First name is not set"},
        {person(u"Bob", u"", u"2 Elm St"), 0, u"Last name is not set"},
        {person(u"Bob", u"Ray", u"2 Elm St"), 0, u"Record Already Exists"},
        // plain equality, unlike the finders
        {person(u"BOB", u"Ray", u"2 Elm St"), 1, u""},
        {person(u"Bob", u"Ray", u"9 Elm St"), 1, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.employee.FirstName + u" " + c.employee.LastName + u", " + c.employee.AddressLine1));
        EmployeeRecord employee = c.employee;
        // Cleared before each save because the message is compared on success too, where it must
        // still be empty.
        error = tyxString();
        EXPECT_EQ(employee.save(error), c.result);
        EXPECT_EQ(error, c.message);
    }

    // An existing employee may be changed into another's names and address.
    other.FirstName = u"Bob";
    other.LastName = u"Ray";
    other.AddressLine1 = u"2 Elm St";
    // The values now equal those of the first employee, yet the save succeeds: the duplicate rule
    // applies to new records only.
    EXPECT_EQ(other.save(error), 1) << error;
}

TEST_F(EmployeeRecordTest, StoredValuesLoadWithTheirRules)
{
    SQLITE_ONLY();
    struct Case {
        const char* commission;
        const char* administrator;
        double expectedCommission;
        bool expectedAdministrator;
    };
    // A commission outside 0 to 100 loads as 0 and is not cut to the nearest limit: 150 gives 0,
    // not 100, while 100 itself is kept. The administrator flag is true for "y" or "Y" alone, so
    // "yes" loads as false.
    const Case cases[] = {
        {"150", "y", 0, true}, {"100", "Y", 100, true}, {"-5", "N", 0, false},
        {"0", "", 0, false},   {"99.5", "yes", 99.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commission);
        // Each case inserts the same key e1, so the previous row has to go first.
        exec("DELETE FROM Employee");
        exec(std::string("INSERT INTO Employee (tyxuid, isactive, lastupdatetime, FirstName, CommissionRate, "
                         "IsAdministrator) VALUES ('e1', 'Y', '1', 'X', '") +
             c.commission + "', '" + c.administrator + "')");
        EmployeeRecord employee;
        ASSERT_EQ(employee.findByUid(u"e1"), 1);
        EXPECT_DOUBLE_EQ(employee.CommissionRate, c.expectedCommission);
        EXPECT_EQ(employee.IsAdministrator, c.expectedAdministrator);
    }
}

TEST_F(EmployeeRecordTest, APasswordFromAnOlderFormIsNeverTakenAsThePassword)
{
    // Written by SQL to get past setPassword, which leaves plain text where a hash belongs.
    exec("INSERT INTO Employee (tyxuid, isactive, lastupdatetime, FirstName, LastName, UserName, Password) "
         "VALUES ('e1', 'Y', '1', 'Old', 'Row', 'old', 'secret')");
    EmployeeRecord employee;
    ASSERT_EQ(employee.findByUserName(u"old"), 1);
    // The stored text is no hash, so no password matches it, neither the identical text nor an
    // empty one.
    EXPECT_FALSE(employee.verifyPassword(u"secret"));
    EXPECT_FALSE(employee.verifyPassword(u""));
}
