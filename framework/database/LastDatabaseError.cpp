/*
 * Turns the last error of the application's database into message text: without a database or an
 * error, the fallback or bare message comes back, and a locked file gets the busy advice first.
 */
#include "framework/database/LastDatabaseError.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"

tyxString lastDatabaseError(const tyxString& fallback)
{
    tyxString text;
    if (IDatabase* db = theApplication().getDatabase())
        db->getLastError(text);
    return text.isEmpty() ? fallback : text;
}

tyxString withDatabaseReason(const tyxString& message)
{
    const tyxString reason = lastDatabaseError();
    return reason.isEmpty() ? message : message + u": " + reason;
}

tyxString explainWriteFailure(const tyxString& reason)
{
    if (!reason.contains(u"database is locked", 1))
        return reason;
    return tyxString(stationBusyMessage) + u" (" + reason + u")";
}
