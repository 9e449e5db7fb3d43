#include "framework/database/SqliteErrorText.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <string>

namespace {

bool isNoRoomReason(int system) { return system == ENOSPC || system == EFBIG || system == EDQUOT; }

// Less than a megabyte left for this user: a write that failed there failed for room.
bool folderHasNoRoom(const std::string& folder)
{
    struct statvfs info {};
    if (folder.empty() || ::statvfs(folder.c_str(), &info) != 0)
        return false;
    return static_cast<unsigned long long>(info.f_bavail) * info.f_frsize < 1024ull * 1024ull;
}

} // namespace

tyxString sqliteErrorText(sqlite3* handle)
{
    // SQLite does not keep the system's reason of every failed write (a write of the
    // write-ahead log above a file-size limit leaves it 0): errno, as the failed call left
    // it, is asked too.
    const int lastErrno = errno;
    if (handle == nullptr)
        return tyxString();
    const char* message = sqlite3_errmsg(handle);
    const tyxString text = message ? utf8ToWide(message) : tyxString();
    const int code = sqlite3_extended_errcode(handle) & 0xff;
    const char* file = sqlite3_db_filename(handle, "main");
    std::string folder = file != nullptr ? file : "";
    const std::size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash == 0 ? 1 : slash);
    const bool noRoom = code == SQLITE_FULL ||
                        (code == SQLITE_IOERR && (isNoRoomReason(sqlite3_system_errno(handle)) ||
                                                  isNoRoomReason(lastErrno) || folderHasNoRoom(folder)));
    if (!noRoom)
        return text;
    if (folder.empty())
        return u"The disk is full (" + text + u"). Nothing was saved; make room on it, then try again.";
    return u"The disk holding " + utf8ToWide(folder) + u" is full (" + text +
           u"). Nothing was saved; make room on it, then try again.";
}
