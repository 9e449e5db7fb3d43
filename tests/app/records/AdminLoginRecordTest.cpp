/*
 * Checks how the administrator's login row is loaded, saved and compared with a typed password.
 * Records are filled and saved through the class, while raw SQL reads the same row back to show
 * what the table holds. The static password check takes no record, so it answers from the stored
 * row and shows whether a save took effect. The last test covers the version table instead, which
 * it creates itself.
 */
#include "app/records/AdminLoginRecord.h"
#include "app/records/DatabaseVersionRecord.h"

#include "RecordsFixture.h"
#include "framework/core/PasswordHash.h"

class AdminLoginRecordTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        AdminLoginRecord::createTable(database.get());
    }
};

TEST_F(AdminLoginRecordTest, ANewDatabaseHasNoAdministratorPassword)
{
    AdminLoginRecord login;
    // Filled beforehand so that the empty password below proves a load that finds no row also
    // clears the field.
    login.Password = u"left over";
    EXPECT_EQ(login.loadActive(), 0);
    EXPECT_EQ(login.UserName, u"ADMIN");
    EXPECT_TRUE(login.Password.isEmpty()) << "there is no built-in password";
    // An empty stored password must not match an empty typed one, or a new database would let
    // anyone in.
    EXPECT_FALSE(login.verifyPassword(u""));
    EXPECT_EQ(AdminLoginRecord::checkPassword(u""), AdminLoginRecord::PasswordCheck::NotSet);
    EXPECT_EQ(AdminLoginRecord::checkPassword(u"admin"), AdminLoginRecord::PasswordCheck::NotSet);
}

TEST_F(AdminLoginRecordTest, StoresOnlyTheHashAndChecksExactly)
{
    AdminLoginRecord login;
    login.loadActive();
    login.setPassword(u"Open Sesame");
    tyxString error;
    ASSERT_EQ(login.save(error), 1) << error;

    const std::string stored = single("SELECT Password FROM AdminLogin");
    // Searching for one word of the password also catches a value stored partly readable.
    EXPECT_EQ(stored.find("Sesame"), std::string::npos);
    EXPECT_TRUE(PasswordHash::isHash(utf8ToWide(stored)));

    AdminLoginRecord loaded;
    ASSERT_EQ(loaded.loadActive(), 1);
    EXPECT_EQ(loaded.getUid(), login.getUid());
    EXPECT_EQ(loaded.Password, utf8ToWide(stored)) << "nothing is deciphered";
    EXPECT_TRUE(loaded.verifyPassword(u"Open Sesame"));
    EXPECT_EQ(AdminLoginRecord::checkPassword(u"Open Sesame"), AdminLoginRecord::PasswordCheck::Accepted);
    // Differs from the accepted password only in the case of two letters.
    EXPECT_EQ(AdminLoginRecord::checkPassword(u"open sesame"), AdminLoginRecord::PasswordCheck::Refused);

    // A later change updates the one row.
    loaded.setPassword(u"second");
    ASSERT_EQ(loaded.save(error), 1) << error;
    EXPECT_EQ(single("SELECT COUNT(*) FROM AdminLogin"), "1");
    EXPECT_EQ(AdminLoginRecord::checkPassword(u"second"), AdminLoginRecord::PasswordCheck::Accepted);
    EXPECT_EQ(AdminLoginRecord::checkPassword(u"Open Sesame"), AdminLoginRecord::PasswordCheck::Refused);
}

TEST_F(AdminLoginRecordTest, APasswordAssignedDirectlyIsHashedBySave)
{
    AdminLoginRecord login;
    login.Password = u"typed";
    tyxString error;
    ASSERT_EQ(login.save(error), 1) << error;
    EXPECT_NE(single("SELECT Password FROM AdminLogin"), "typed");
    // The record that was saved must verify too, so save leaves the hash in its own field and not
    // the typed text.
    EXPECT_TRUE(login.verifyPassword(u"typed"));
    EXPECT_EQ(AdminLoginRecord::checkPassword(u"typed"), AdminLoginRecord::PasswordCheck::Accepted);
}

TEST_F(AdminLoginRecordTest, SaveValidations)
{
    AdminLoginRecord stored;
    stored.setPassword(u"kept");
    tyxString error;
    ASSERT_EQ(stored.save(error), 1) << error;
    const std::string before = single("SELECT UserName, Password FROM AdminLogin");

    struct Case {
        const char16_t* userName;
        const char16_t* password;
        const char16_t* message;
    };
    // With both fields empty the user name is reported, which fixes the order of the two checks.
    const Case cases[] = {
        {u"", u"x", u"User name is not set"},
        {u"", u"", u"User name is not set"},
        {u"ADMIN", u"", u"Password is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.message).toUtf8());
        AdminLoginRecord login;
        // Loading the existing row makes the save an update, so a missed validation would
        // overwrite the kept password.
        ASSERT_EQ(login.loadActive(), 1);
        login.UserName = c.userName;
        login.Password = c.password;
        error = tyxString();
        EXPECT_EQ(login.save(error), 0);
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(single("SELECT UserName, Password FROM AdminLogin"), before);
    }
}

TEST_F(AdminLoginRecordTest, DatabaseVersionTableIsCreatedOnceAndKeepsItsRow)
{
    DatabaseVersionRecord::createTable(database.get());
    exec("INSERT INTO DatabaseVersion (tyxuid, isactive, VersionNo) VALUES ('v', 'Y', '2.26')");
    // The second call reports success although the table is already there, and the row inserted
    // before it survives.
    EXPECT_EQ(DatabaseVersionRecord::createTable(database.get()), 1);
    EXPECT_EQ(DatabaseVersionRecord::getTableName(), u"DatabaseVersion");
    EXPECT_EQ(single("SELECT VersionNo FROM DatabaseVersion"), "2.26");
}
