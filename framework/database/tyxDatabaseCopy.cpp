/*
 * Copies a connected SQLite database into a newly made SQLite file by means of SQLite's backup
 * calls. Both methods first fetch the source handle, failing with a last error when there is none,
 * and leave the file work to copyInto. One takes the target path as given; the other builds it
 * from a folder, the edition and a time stamp.
 */
#include "framework/database/tyxDatabase.h"

#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The copy goes into a file made here (O_EXCL, 0600), so it can never replace another
// file nor be readable by others.
bool copyInto(sqlite3* source, const tyxString& path, tyxString& error)
{
    const std::string target = path.toUtf8();
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno == EEXIST ? u"The file " + path + u" exists already."
                                : u"The file " + path + u" cannot be made: " + utf8ToWide(std::strerror(errno));
        return false;
    }
    ::close(fd);
    sqlite3* copy = nullptr;
    bool done = false;
    // No SQLITE_OPEN_CREATE: SQLite may only open the file made above, not make another one.
    if (sqlite3_open_v2(target.c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        if (sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main")) {
            // -1 copies all pages in one step; any result but SQLITE_DONE, such as a locked
            // source, is a failure without a retry.
            const int stepped = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            done = stepped == SQLITE_DONE;
        }
        // Backup errors are kept in the destination connection, so the text must be read before it
        // is closed.
        if (!done)
            error = utf8ToWide(sqlite3_errmsg(copy));
    } else {
        error = u"The file " + path + u" cannot be opened.";
    }
    sqlite3_close(copy);
    // A partial file left here would make the next try at this path fail with EEXIST.
    if (!done)
        ::unlink(target.c_str());
    return done;
}

} // namespace

int tyxDatabase::exportToSqliteFile(const tyxString& databaseName)
{
    sqlite3* source = m_databaseType == typeSqlite ? m_native.sqliteHandle() : nullptr;
    if (source == nullptr) {
        setLastError(u"Only a connected SQLite database can be exported to a SQLite file.");
        return 0;
    }
    tyxString error;
    if (!copyInto(source, databaseName, error)) {
        setLastError(error);
        return 0;
    }
    return 1;
}

int tyxDatabase::backupTo(const tyxString& folder)
{
    sqlite3* source = m_databaseType == typeSqlite ? m_native.sqliteHandle() : nullptr;
    if (source == nullptr) {
        setLastError(u"Backup is not supported for a server database.");
        return 0;
    }
    tyxString path = folder;
    while (path.length() > 1 && path.charAt(path.length() - 1) == u'/')
        path = path.left(path.length() - 1);
    path += u"/" + App_Software::instance()->getEdition() + u"-" + nowStamp() + u".db";
    tyxString error;
    if (!copyInto(source, path, error)) {
        setLastError(error);
        return 0;
    }
    return 1;
}
