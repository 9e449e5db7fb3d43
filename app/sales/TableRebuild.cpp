#include "app/sales/TableRebuild.h"

#include "app/records/RecordTransaction.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/MessageBoxes.h"

void runTableRebuild(const tyxString& table, const tyxString& what, const tyxString& doneText,
                     const std::function<bool(IDatabase* db, tyxString& reason)>& write)
{
    auto showError = [&what](const tyxString& reason) {
        tyxString text = u"Error rebuilding " + what;
        if (!reason.isEmpty())
            text += u": " + reason;
        errorBox(nullptr, text, u"Database Error");
    };
    IDatabase* db = theApplication().getDatabase();
    ReadOnlyCursor cursor;
    if (!db || !cursor.execute(db->getNativeConnection(), db->getDatabaseType(), u"SELECT COUNT(*) FROM " + table)
        || !cursor.next()) {
        showError(db ? cursor.getLastError() : tyxString());
        return;
    }
    const bool any = cursor.getFieldValueAt(0).toDouble() > 0;
    cursor.close();
    if (any) {
        RecordTransaction transaction(db);
        if (!transaction.isOpen()) {
            showError(lastDatabaseError());
            return;
        }
        tyxString reason;
        if (!write(db, reason)) {
            // A statement of the database object leaves its text there, a cursor's in reason.
            if (reason.isEmpty())
                reason = lastDatabaseError();
            transaction.rollback();
            showError(reason);
            return;
        }
        tyxString error;
        if (!transaction.commit(error)) {
            errorBox(nullptr, error.isEmpty() ? tyxString(u"Error saving the changes") : u"Error saving the changes: " + error,
                     u"Save Error");
            return;
        }
    }
    infoBox(nullptr, doneText, u"Done...");
}
