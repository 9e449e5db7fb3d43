// The factory the application object makes its database object with.
#include "framework/core/tyxApplication.h"
#include "framework/database/DatabaseFactory.h"
#include "framework/database/IDatabase.h"

#include <gtest/gtest.h>

TEST(DatabaseFactory, InstalledFactoryMakesDatabasesOfTheAskedKind)
{
    // Must run before the getter, which hands out what was installed.
    installDatabaseFactory();
    const tyxApplication::DatabaseFactory factory = tyxApplication::getDatabaseFactory();
    ASSERT_NE(factory.create, nullptr);
    ASSERT_NE(factory.destroy, nullptr);
    for (int kind : {1001, 1002, 1003}) {
        SCOPED_TRACE(kind);
        IDatabase* database = factory.create(kind);
        ASSERT_NE(database, nullptr);
        EXPECT_EQ(database->getDatabaseType(), kind);
        // Making an object does not connect it; that stays a separate step for the caller.
        EXPECT_EQ(database->isConnected(), 0);
        // Goes back through the factory's own destroy, the counterpart of create, not through
        // delete.
        factory.destroy(database);
    }
}
