/*
 * Checks the cached rights of the logged-in user. setCurrentUser says who is logged in,
 * reloadCurrentUserRights reads that user's permissions again, and getCurrentUserRights hands out
 * what was loaded until the next reload or drop. A login therefore has to set the user first and
 * reload afterwards.
 */
#include "ShellFixture.h"

#include "app/records/CurrentUserRights.h"
#include "app/records/SchemaCreation.h"

namespace {

class CurrentUserRightsTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(createAllTables(database.get()));
        // E1 and E2 differ only in the supplier right, so that right shows whose row was loaded.
        grant(u"E1", 1);
        grant(u"E2", 0);
    }
    void TearDown() override
    {
        // The user and the cached rights belong to the application, not to the fixture, so they
        // are cleared here to keep them out of the next test.
        theApplication().setCurrentUser(tyxString(), tyxString(), tyxString());
        dropCurrentUserRights();
        ShellFixture::TearDown();
    }
    void grant(const tyxString& employee, int suppliers)
    {
        EmployeePermissionsRecord row;
        row.EmployeeID = employee;
        row.EditSuppliers = suppliers;
        row.EditProducts = 1;
        tyxString error;
        ASSERT_EQ(row.save(error), 1) << utf8(error);
    }
};

TEST_F(CurrentUserRightsTest, RightsFollowTheLoggedInUser)
{
    struct Case {
        const char16_t* employee;
        const char16_t* userName;
        int suppliers;
        int employees;
        int administrator;
    };
    // The order matters because all rows share one cache. E1 comes again right after the
    // administrator to show that no administrator right is left over, and the key "0" gives rights
    // only together with the administrator's name, as the clerk row shows.
    const Case cases[] = {
        {u"0", u"admin", 1, 1, 1},   // every right, no row needed
        {u"E1", u"ann", 1, 0, 0},
        {u"E2", u"bob", 0, 0, 0},
        {u"0", u"ADMIN", 1, 1, 1},
        {u"E1", u"ann", 1, 0, 0},     // reloaded after the administrator
        {u"E9", u"nobody", 0, 0, 0},  // no row: nothing
        {u"0", u"clerk", 0, 0, 0},    // key "0" alone is not the administrator
        {u"", u"", 0, 0, 0},          // logged out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.userName).toUtf8());
        theApplication().setCurrentUser(c.employee, c.userName, tyxString());
        const EmployeePermissionsRecord& rights = reloadCurrentUserRights();
        EXPECT_EQ(rights.EditSuppliers, c.suppliers);
        EXPECT_EQ(rights.EditEmployees, c.employees);
        EXPECT_EQ(rights.IsAdministrator, c.administrator);
        EXPECT_EQ(getCurrentUserRights().EditSuppliers, c.suppliers) << "the same on a later call";
    }
}

TEST_F(CurrentUserRightsTest, RevokedRightIsGoneAtTheNextLoginAndLogoutDropsAll)
{
    theApplication().setCurrentUser(u"E1", u"ann", tyxString());
    EXPECT_EQ(reloadCurrentUserRights().EditSuppliers, 1);
    // The change goes straight into the table, past the cache, as if made elsewhere during the
    // session.
    exec("UPDATE EmployeePermissions SET EditSuppliers = 0 WHERE EmployeeID = 'E1'");
    EXPECT_EQ(getCurrentUserRights().EditSuppliers, 1) << "kept while the same user stays";
    EXPECT_EQ(reloadCurrentUserRights().EditSuppliers, 0) << "read again at the login";
    // Only the supplier right was revoked; the product right in the same row must survive the
    // reload.
    EXPECT_EQ(reloadCurrentUserRights().EditProducts, 1);
    dropCurrentUserRights();
    theApplication().setCurrentUser(tyxString(), tyxString(), tyxString());
    // With the cache dropped and nobody logged in, even the product right that E1 still has in the
    // table is gone.
    EXPECT_EQ(getCurrentUserRights().EditProducts, 0);
}

} // namespace
