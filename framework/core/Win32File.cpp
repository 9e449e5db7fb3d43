/*
 * Wraps one POSIX descriptor with open, lock, seek, read, write and close. open and openForReading
 * meet in openWithFlags, which opens the file, turns down folders, takes the lock and only then
 * empties the file if asked. The descriptor member is set once every step has succeeded, so a
 * failed open leaves the object closed. System errors go through fail, which keeps their message
 * for errorText().
 */
#include "framework/core/Win32File.h"
#include "framework/core/DataFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

int openFlags(Win32File::Disposition disposition)
{
    // Never O_TRUNC here: a file held exclusively elsewhere must not be emptied before the
    // lock is checked.
    switch (disposition) {
    case Win32File::Disposition::CreateNew:
        return O_RDWR | O_CREAT | O_EXCL;
    case Win32File::Disposition::CreateAlways:
    case Win32File::Disposition::OpenAlways:
        return O_RDWR | O_CREAT;
    case Win32File::Disposition::OpenExisting:
        break;
    }
    return O_RDWR;
}

} // namespace

Win32File::~Win32File() { close(); }

void Win32File::fail(int error)
{
    // Files are used from the one GUI thread, so strerror's shared buffer is safe here.
    lastError = std::strerror(error);
}

bool Win32File::open(const std::string& path, Disposition disposition, Sharing sharing)
{
    return openWithFlags(path, openFlags(disposition), disposition, sharing);
}

bool Win32File::openForReading(const std::string& path)
{
    return openWithFlags(path, O_RDONLY, Disposition::OpenExisting, Sharing::Shared);
}

bool Win32File::openWithFlags(const std::string& path, int flags, Disposition disposition, Sharing sharing)
{
    // The file held before is given up first, even if the new open then fails.
    close();
    if (path.empty()) {
        fail(ENOENT);
        return false;
    }
    int fd = ::open(path.c_str(), flags | O_CLOEXEC, static_cast<mode_t>(newFileModeFor(path)));
    if (fd < 0) {
        fail(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        // info starts zeroed, so after a failed fstat the folder test is false and errno is used.
        // The error is saved before ::close, which may change errno.
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        fail(error);
        return false;
    }
    // LOCK_NB makes a conflicting lock fail at once instead of blocking the GUI thread; that case
    // is reported as EBUSY. The lock ends when the descriptor is closed.
    const int lock = (sharing == Sharing::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    if (::flock(fd, lock) != 0) {
        const int error = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        fail(error);
        return false;
    }
    // Emptying waits until the lock is held, so another opener's contents are not lost when the
    // lock is refused.
    if (disposition == Disposition::CreateAlways && ::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        fail(error);
        return false;
    }
    descriptor = fd;
    return true;
}

bool Win32File::openForAppend(const std::string& path)
{
    close();
    // No lock is asked for here, so appending works while another opener holds one. O_APPEND makes
    // each write land at the current end of the file.
    int fd = path.empty() ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC,
                                                   static_cast<mode_t>(newFileModeFor(path)));
    if (fd < 0) {
        fail(path.empty() ? ENOENT : errno);
        return false;
    }
    descriptor = fd;
    return true;
}

bool Win32File::close()
{
    if (descriptor < 0)
        return false;
    const int result = ::close(descriptor);
    // The number is forgotten even when closing reports an error: closing it again could hit
    // another file that has since been given the same number.
    descriptor = -1;
    if (result != 0) {
        fail(errno);
        return false;
    }
    return true;
}

std::int64_t Win32File::size() const
{
    struct stat info {};
    if (descriptor < 0 || ::fstat(descriptor, &info) != 0)
        return -1;
    return static_cast<std::int64_t>(info.st_size);
}

bool Win32File::seek(std::int64_t position)
{
    if (descriptor < 0 || position < 0)
        return false;
    if (::lseek(descriptor, static_cast<off_t>(position), SEEK_SET) < 0) {
        fail(errno);
        return false;
    }
    return true;
}

// Loops because one system call may return fewer bytes than asked for; a call interrupted by a
// signal is repeated. -1 means that there is no open file or the arguments are unusable. After a
// system error the count so far is returned, which can be 0.
std::int64_t Win32File::read(void* buffer, std::int64_t count)
{
    if (descriptor < 0 || !buffer || count < 0)
        return -1;
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::int64_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(descriptor, bytes + done, static_cast<std::size_t>(count - done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
            break;
        }
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

std::int64_t Win32File::write(const void* data, std::int64_t count)
{
    if (descriptor < 0 || (!data && count > 0) || count < 0)
        return -1;
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::int64_t done = 0;
    // A short write goes on from where it stopped, so a result below count means a system error,
    // with its message in errorText().
    while (done < count) {
        const ssize_t put = ::write(descriptor, bytes + done, static_cast<std::size_t>(count - done));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
            break;
        }
        done += put;
    }
    return done;
}
