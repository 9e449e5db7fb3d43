#include "app/shell/RebuildPath.h"

#include "app/records/SchemaCreation.h"
#include "app/shell/ConnectionSettings.h"
#include "app/shell/DatabaseRebuild.h"
#include "framework/core/GlobalObjects.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"

namespace {

bool connectWith(tyxDatabase& database, const ConnectionSettings& settings)
{
    return database.connect(settings.databaseName, settings.provider, settings.server, settings.port,
                            settings.userName, settings.password, settings.windowsAuthentication) == 1;
}

} // namespace

bool runRebuildPath(const ConnectionSettings& settings, const tyxString& settingsPath, tyxString* reasonOut)
{
    bool created = false;
    tyxString reason;
    {
        tyxDatabase temporary;
        const int kind = tyxApplication::databaseKindFor(settings.sqlDialect);
        temporary.setDatabaseType(kind);
        if (kind != tyxApplication::sqliteDatabaseKind)
            temporary.setServerLoginPassword(theApplication().readDatabaseLoginPassword(settingsPath));
        // A database that exists already is fine: the connect below decides.
        temporary.createDatabase(settings.databaseName, settings.provider, settings.server, settings.port,
                                 settings.userName, settings.password, settings.windowsAuthentication);
        temporary.disconnect();
        if (connectWith(temporary, settings)) {
            created = createAllTables(&temporary, reason);
            temporary.disconnect();
            if (connectWith(temporary, settings)) {
                temporary.afterSchemaCreated();
                // A database made now is as new as the program: the version check that
                // follows must not call it outdated and rebuild it again.
                if (created && !storeDatabaseVersion(&temporary, programVersion(), reason))
                    created = false;
                temporary.disconnect();
            } else if (created) {
                created = false;
                temporary.getLastError(reason);
            }
        } else {
            temporary.getLastError(reason);
            if (reason.isEmpty())
                reason = u"the database cannot be reached";
        }
    }
    if (!created)
        theApplication().writeLog(u"Rebuilding the database failed: " + reason);
    else
        theApplication().writeRebuildDatabaseFlag(settingsPath, 0);
    if (reasonOut != nullptr)
        *reasonOut = reason;
    return created;
}
