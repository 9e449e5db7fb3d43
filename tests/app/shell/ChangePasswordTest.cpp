/*
 * Runs changeLoginPassword and setAdministratorPassword against a freshly created schema holding
 * one employee, ann, and compares both the message returned and what the database holds
 * afterwards. Employees are found by user name in the Employee table, while the administrator's
 * password lives in the adminlogin table, which starts empty. Calls within a test build on each
 * other: a successful one changes which current password the next call has to give. That is why
 * rows expected to fail come before the one that succeeds.
 */
#include "ShellFixture.h"

#include "app/records/AdminLoginRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/SchemaCreation.h"
#include "app/shell/App_ChangePassword.h"

namespace {

class ChangePasswordTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the database is used.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(createAllTables(database.get()));
        EmployeeRecord employee;
        employee.FirstName = u"Ann";
        employee.LastName = u"Lee";
        employee.UserName = u"ann";
        employee.setPassword(u"Old-1");
        tyxString error;
        ASSERT_EQ(employee.save(error), 1) << utf8(error);
    }
};

TEST_F(ChangePasswordTest, MessagesOfEachRefusalAndTheStoredHash)
{
    struct Case {
        const char16_t* user;
        const char16_t* current;
        const char16_t* fresh;
        const char16_t* confirm;
        const char* text;
    };
    // The successful row stands last because it replaces Old-1, which the ann rows before it rely
    // on. Blanks are treated differently by field: the user name and the new password are trimmed
    // (" ann " and " New-2 " pass), but the current password is compared exactly, so " Old-1" is
    // refused. Three blanks as new password count as none.
    const Case cases[] = {
        {u"  ", u"Old-1", u"n", u"n", "You did not enter a user name."},
        {u"zed", u"Old-1", u"n", u"n", "Error loading the information of the selected user!"},
        {u"ann", u"old-1", u"n", u"n", "Invalid password. Please re-enter your old password."},
        {u"ann", u" Old-1", u"n", u"n", "Invalid password. Please re-enter your old password."},
        {u"ann", u"Old-1", u"   ", u"", "You did not enter a new password."},
        {u"ann", u"Old-1", u"New-2", u"new-2", "The (confirm) password you entered does not match the new password."},
        // No administrator password yet: nothing matches, not even an empty text.
        {u"ADMIN", u"", u"n", u"n", "Invalid password. Please re-enter your old password."},
        {u" ann ", u"Old-1", u" New-2 ", u"New-2",
         "Your password has been changed. The new password becomes effective on your next login."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PasswordChangeOutcome outcome = changeLoginPassword(c.user, c.current, c.fresh, c.confirm);
        EXPECT_EQ(utf8(outcome.text), c.text);
    }
    EmployeeRecord ann;
    ASSERT_EQ(ann.findByUserName(u"ann"), 1);
    // Checking both passwords shows that the new one replaced the old one and was stored trimmed.
    EXPECT_TRUE(ann.verifyPassword(u"New-2"));
    EXPECT_FALSE(ann.verifyPassword(u"Old-1"));
    EXPECT_EQ(single("SELECT COUNT(*) FROM Employee WHERE Password = 'New-2'"), "0") << "a hash is stored";
}

TEST_F(ChangePasswordTest, AdministratorPasswordIsSetOnceThenChangedWithTheCurrentOne)
{
    // Both texts are also shorter than eight characters, so this message shows that the comparison
    // of the two comes before the length check.
    EXPECT_EQ(utf8(setAdministratorPassword(u"a", u"b").text),
              "The (confirm) password you entered does not match the new password.");
    EXPECT_EQ(single("SELECT COUNT(*) FROM adminlogin"), "0");
    EXPECT_TRUE(setAdministratorPassword(u" First-11 ", u"First-11").stored);
    EXPECT_EQ(AdminLoginRecord::checkPassword(u"First-11"), AdminLoginRecord::PasswordCheck::Accepted);
    // The text is long enough and confirmed, so the password already set is the only reason left
    // for refusing it.
    EXPECT_FALSE(setAdministratorPassword(u"x-long-enough", u"x-long-enough").stored) << "never over a set password";
    // The administrator's name matches in any case, but the password does not: first-11 fails
    // where First-11 succeeds on the next line.
    EXPECT_FALSE(changeLoginPassword(u"admin", u"first-11", u"Second-2", u"Second-2").stored);
    EXPECT_TRUE(changeLoginPassword(u"Admin", u"First-11", u"Second-2", u"Second-2").stored);
    EXPECT_EQ(AdminLoginRecord::checkPassword(u"Second-2"), AdminLoginRecord::PasswordCheck::Accepted);
    // A change updates the existing row, so a second administrator row must never appear.
    EXPECT_EQ(single("SELECT COUNT(*) FROM adminlogin"), "1");
    EXPECT_EQ(single("SELECT UserName FROM adminlogin"), "Admin");
}

// The administrator opens every screen: a short password is refused, when set and when
// changed; an employee's rules stay as they were.
TEST_F(ChangePasswordTest, AnAdministratorPasswordHasAtLeastEightCharacters)
{
    const std::string tooShort = "The password must have at least 8 characters";
    struct Case {
        const char16_t* fresh;
        bool stored;
    };
    // The limit is tested on both sides: Seven-7 has seven characters and fails, Eight-88 has
    // eight and passes. It must come last, because once a password is stored
    // setAdministratorPassword refuses every further one for another reason.
    const Case cases[] = {
        {u"a", false},
        {u"Seven-7", false},
        {u"  Seven-7  ", false},                 // blanks around it do not count
        {u"\U0001F511\U0001F511\U0001F511\U0001F511", false}, // four characters, eight UTF-16 units
        {u"Eight-88", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.fresh).toUtf8());
        const PasswordChangeOutcome outcome = setAdministratorPassword(c.fresh, c.fresh);
        EXPECT_EQ(outcome.stored, c.stored);
        // Compares two truth values: the length message must appear exactly when the password is
        // refused, and not on success.
        EXPECT_EQ(utf8(outcome.text) == tooShort, !c.stored) << utf8(outcome.text);
    }
    EXPECT_EQ(AdminLoginRecord::checkPassword(u"Eight-88"), AdminLoginRecord::PasswordCheck::Accepted);

    PasswordChangeOutcome change = changeLoginPassword(u"ADMIN", u"Eight-88", u"short", u"short");
    EXPECT_FALSE(change.stored);
    EXPECT_EQ(utf8(change.text), tooShort);
    // The refused change must leave the previous password working.
    EXPECT_EQ(AdminLoginRecord::checkPassword(u"Eight-88"), AdminLoginRecord::PasswordCheck::Accepted);

    change = changeLoginPassword(u"ann", u"Old-1", u"n", u"n");
    EXPECT_TRUE(change.stored) << "an employee keeps his rules";
}

} // namespace
