// The global scratch database and its path.
#include "framework/database/ScratchDatabase.h"

#include "framework/core/GlobalObjects.h"
#include "framework/database/tyxDatabaseCache.h"

#include <memory>

namespace {

// The slot is a local static, so it exists whenever the first caller asks, whatever the
// initialization order of other globals.
std::unique_ptr<tyxString>& pathSlot()
{
    static std::unique_ptr<tyxString> path;
    return path;
}

std::unique_ptr<tyxDatabaseCache>& databaseSlot()
{
    static std::unique_ptr<tyxDatabaseCache> database;
    return database;
}

void dropPath() { pathSlot().reset(); }

void dropDatabase() { databaseSlot().reset(); }

} // namespace

tyxString& scratchDatabasePath()
{
    std::unique_ptr<tyxString>& path = pathSlot();
    // An empty slot means not built yet or already dropped; either way the text is made and its
    // teardown registered again. References handed out earlier dangle once dropPath has run.
    if (!path) {
        path = std::make_unique<tyxString>();
        registerGlobalTeardown(GlobalObject::scratchDatabasePath, &dropPath);
    }
    return *path;
}

tyxDatabaseCache& theScratchDatabase()
{
    std::unique_ptr<tyxDatabaseCache>& database = databaseSlot();
    if (!database) {
        // The path exists before the database, which fills it.
        tyxString& path = scratchDatabasePath();
        // If construction throws, the slot stays empty, no teardown is registered and the next
        // call tries again.
        database = std::make_unique<tyxDatabaseCache>();
        path = database->getFilePath();
        registerGlobalTeardown(GlobalObject::scratchDatabase, &dropDatabase);
    }
    return *database;
}
