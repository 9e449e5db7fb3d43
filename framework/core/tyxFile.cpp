/*
 * Opens, reads, writes, copies and lists files for the framework, and splits paths at "/" or "\".
 * A tyxFile object works on one Win32File, and its opening methods meet in openWith, which logs
 * failures. The static helpers write in two ways: copyFile, writeText and writeBytes write
 * straight into the target, while writeWhole, createWhole, writeWholePrivate and copyWhole go
 * through replaceTarget, which completes a new file before it takes the target's name. Those four
 * hand back a reason on failure, most of the others just false. The listing methods fill
 * tyxFileEntry records, and chooseFileToOpen checks a dialog's answer with the path helpers.
 */
#include "framework/core/tyxFile.h"

#include "framework/core/DataFolders.h"
#include "framework/core/FileChooserHook.h"
#include "framework/core/Win32File.h"
#include "framework/core/tyxApplication.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

bool isSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

// The dialog's name buffer holds 260 characters with the terminating zero.
constexpr int fileNameBoxCharacters = 260;

bool isFolderPath(const tyxString& path)
{
    struct stat info {};
    return ::stat(path.toUtf8().c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Gives -1 when the path has no separator, so callers can take at + 1 as the start of the name.
int lastSeparatorOf(const tyxString& path)
{
    for (int i = path.length() - 1; i >= 0; --i) {
        if (isSeparator(path.charAt(i)))
            return i;
    }
    return -1;
}

void logOpenFailure(const tyxString& path, const Win32File& file)
{
    theApplication().writeLog(path + u": " + utf8ToWide(file.errorText()));
}

// Windows-style wildcard match ("*" any run, "?" one character), ignoring the case of A-Z.
bool matchesPattern(std::u16string_view name, std::u16string_view pattern)
{
    // Instead of recursing, it remembers the last "*" and how much of the name that star has
    // swallowed. On a mismatch the star takes one character more and the rest is tried again. With
    // "*.txt" and "a.txt.txt", ".txt" first matches at 1, but the pattern ends before the name
    // does; the star grows until ".txt" matches at 5, where both end together.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starAt = std::u16string_view::npos;
    std::size_t resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || toUpperChar(pattern[p]) == toUpperChar(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt != std::u16string_view::npos) {
            // Only the latest star is retried: what stood before it has matched already, and an
            // earlier star taking more could not help.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which also match nothing, may remain in the pattern.
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

void fillFromStat(tyxFileEntry& entry, const struct stat& info)
{
    entry.setFolder(S_ISDIR(info.st_mode) ? 1 : 0);
    // A folder's own st_size says nothing about its contents, so folders are given 0.
    entry.setSize(S_ISDIR(info.st_mode) ? 0 : static_cast<std::int64_t>(info.st_size));
    std::tm local {};
    const std::time_t seconds = info.st_mtim.tv_sec;
    if (!localtime_r(&seconds, &local))
        return;
    // Nanoseconds are cut, not rounded, so the value stays within 0 to 999 and fits three digits.
    const int millis = static_cast<int>(info.st_mtim.tv_nsec / 1000000);
    tyxString text;
    text.format(u"%02d/%02d/%04d  %02d:%02d:%02d:%03d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                local.tm_hour, local.tm_min, local.tm_sec, millis);
    entry.setModifiedText(text);
    // Packs the local time into one decimal number, the year first and two digits for each later
    // part, so comparing two stamps compares the times. A time of 14:07:09 with 250 ms ends the
    // number as 140709250. The whole has 17 digits, hence the 64-bit cast before the first
    // multiplication.
    const std::int64_t stamp = ((((static_cast<std::int64_t>(local.tm_year + 1900) * 100 + local.tm_mon + 1) * 100
                                  + local.tm_mday) * 100 + local.tm_hour) * 100 + local.tm_min) * 100 + local.tm_sec;
    entry.setModifiedStamp(stamp * 1000 + millis);
}

tyxFileEntry driveEntry(const std::string& root)
{
    tyxFileEntry entry;
    const tyxString text = utf8ToWide(root);
    entry.setFolder(1);
    entry.setName(text);
    entry.setPath(text);
    return entry;
}

// /proc/self/mounts writes blanks and the like as "\040".
std::string decodeMountPath(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash counts as an escape only with three octal digits behind it; otherwise it is
        // copied as it is. "\040" is octal 40, 32 in decimal, a blank: "/mnt/my\040disk" becomes
        // "/mnt/my disk".
        if (text[i] == '\\' && i + 3 < text.size()) {
            const std::string digits = text.substr(i + 1, 3);
            if (digits.size() == 3 && digits.find_first_not_of("01234567") == std::string::npos) {
                out += static_cast<char>(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace

tyxString pathSeparator() { return tyxString(u"/"); }

char16_t pathSeparatorChar() { return u'/'; }

tyxFile::tyxFile() : file(std::make_unique<Win32File>()) {}

tyxFile::~tyxFile() = default;

// The two numbers are cast back to Win32File's enums, so callers must pass values of those enums.
// A failure is logged with the path and the system's reason.
bool tyxFile::openWith(const tyxString& path, int disposition, int sharing)
{
    if (file->open(path.toUtf8(), static_cast<Win32File::Disposition>(disposition),
                   static_cast<Win32File::Sharing>(sharing)))
        return true;
    logOpenFailure(path, *file);
    return false;
}

// Without failIfExists an existing file is emptied at once, before anything new is written to it.
bool tyxFile::create(const tyxString& path, bool failIfExists)
{
    const auto disposition = failIfExists ? Win32File::Disposition::CreateNew : Win32File::Disposition::CreateAlways;
    return openWith(path, static_cast<int>(disposition), static_cast<int>(Win32File::Sharing::Shared));
}

bool tyxFile::open(const tyxString& path, bool createIfMissing)
{
    const auto disposition = createIfMissing ? Win32File::Disposition::OpenAlways : Win32File::Disposition::OpenExisting;
    return openWith(path, static_cast<int>(disposition), static_cast<int>(Win32File::Sharing::Shared));
}

bool tyxFile::openExclusive(const tyxString& path, bool createIfMissing)
{
    const auto disposition = createIfMissing ? Win32File::Disposition::OpenAlways : Win32File::Disposition::OpenExisting;
    return openWith(path, static_cast<int>(disposition), static_cast<int>(Win32File::Sharing::Exclusive));
}

bool tyxFile::close() { return file->close(); }

std::int64_t tyxFile::size() const { return file->size(); }

bool tyxFile::seek(std::int64_t position) { return file->seek(position); }

bool tyxFile::rewind() { return file->seek(0); }

// A partial write is reported as a failure, though the bytes that fitted may already be in the
// file.
bool tyxFile::write(const void* data, std::int64_t count)
{
    if (count < 0 || !file->isOpen())
        return false;
    return file->write(data, count) == count;
}

bool tyxFile::read(void* buffer, std::int64_t count)
{
    if (!buffer || count < 0)
        return false;
    // Cleared before the open check, so a failed or short read leaves no old bytes behind: asking
    // for 10 bytes with 4 left gives those 4, six zeros and false. readBytes differs when the file
    // cannot be opened.
    std::memset(buffer, 0, static_cast<std::size_t>(count));
    if (!file->isOpen())
        return false;
    return file->read(buffer, count) == count;
}

bool tyxFile::exists(const tyxString& path)
{
    // A quiet probe that takes no lock: a file held exclusively elsewhere still exists,
    // and a missing file is an answer, not a failure to log.
    const std::string name = path.toUtf8();
    if (name.empty())
        return false;
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // A folder can be opened read-only too, so the kind must be checked. Asking through the
    // descriptor describes the very file that was opened, even if the name changes hands
    // meanwhile.
    const bool isFile = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    ::close(fd);
    return isFile;
}

// Removes the name only: a link goes while its target stays, and a process that has the file open
// keeps its data. Folders are refused by unlink.
bool tyxFile::deleteFile(const tyxString& path)
{
    const std::string name = path.toUtf8();
    return !name.empty() && ::unlink(name.c_str()) == 0;
}

// Writes into the target itself, so its old content is lost once it is opened, and a failed copy
// deletes it. Use copyWhole where the old file must survive a failure.
bool tyxFile::copyFile(const tyxString& source, const tyxString& target, bool failIfExists)
{
    const std::string from = source.toUtf8();
    const std::string to = target.toUtf8();
    struct stat sourceInfo {};
    struct stat targetInfo {};
    if (from.empty() || to.empty() || ::stat(from.c_str(), &sourceInfo) != 0)
        return false;
    // Copying a file onto itself would empty it before it is read.
    if (::stat(to.c_str(), &targetInfo) == 0 && sourceInfo.st_dev == targetInfo.st_dev
        && sourceInfo.st_ino == targetInfo.st_ino)
        return false;
    Win32File in;
    if (!in.openForReading(from))
        return false;
    Win32File out;
    if (!out.open(to, failIfExists ? Win32File::Disposition::CreateNew : Win32File::Disposition::CreateAlways,
                  Win32File::Sharing::Shared))
        return false;
    char buffer[65536];
    for (;;) {
        const std::int64_t got = in.read(buffer, sizeof buffer);
        if (got < 0 || (got > 0 && out.write(buffer, got) != got)) {
            // A half-copied target must not pass for the file.
            out.close();
            ::unlink(to.c_str());
            return false;
        }
        // A short block ends the copy: 150000 bytes come as 65536, 65536 and 18928. A file of
        // exactly 65536 bytes needs a second read, which gives 0 and writes nothing.
        if (got < static_cast<std::int64_t>(sizeof buffer))
            break;
    }
    // A read error ends the loop like the end of the file; the sizes tell them apart.
    if (in.size() != out.size()) {
        out.close();
        ::unlink(to.c_str());
        return false;
    }
    // An error reported only on closing still makes the copy fail.
    return out.close();
}

namespace {

// Takes the error number as an argument because a later system call may change errno;
// replaceTarget keeps its first error in a variable for this.
tyxString systemReason(int error) { return utf8ToWide(std::strerror(error)); }

// Writes to a fresh file beside the target, then renames it over the target (or, when
// the target must not exist yet, links it in under the target's name). The replacement
// keeps the mode of the file it replaces; a new file gets the usual modes, or 0600 (always
// in the data folder).
bool replaceTarget(const std::string& target, const char* data, std::int64_t count, tyxString& reason,
                   bool ownerOnly = false, bool mayReplace = true)
{
    if (target.empty()) {
        reason = u"No file name was given.";
        return false;
    }
    // A link is followed: the file it names is replaced, the link stays.
    std::string to = target;
    struct stat linkInfo {};
    if (::lstat(target.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode)) {
        if (char* resolved = ::realpath(target.c_str(), nullptr)) {
            to = resolved;
            std::free(resolved);
        }
    }
    struct stat targetInfo {};
    // targetInfo holds the old file's mode only when this is true; the mode is taken from it
    // further down.
    const bool replacing = ::stat(to.c_str(), &targetInfo) == 0;
    // An early answer that saves the writing. A file that appears after this check is caught by
    // link() below.
    if (replacing && !mayReplace) {
        reason = systemReason(EEXIST);
        return false;
    }
    // The new file must lie in the target's folder, because rename and link do not work across
    // file systems. mkstemp puts the real name into this string, which the later chmod, rename and
    // unlink use.
    std::string pattern = to + ".XXXXXX";
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) {
        reason = systemReason(errno);
        return false;
    }
    int error = 0;
    // write may take fewer bytes than offered, so the loop goes on from done. A call interrupted
    // by a signal is repeated; another error ends the loop and is kept.
    for (std::int64_t done = 0; done < count && error == 0;) {
        const ssize_t wrote = ::write(descriptor, data + done, static_cast<std::size_t>(count - done));
        if (wrote < 0 && errno != EINTR)
            error = errno;
        else if (wrote > 0)
            done += wrote;
    }
    // The content must reach the disk before the name is switched, or a crash could leave the
    // target's name on an empty or partial file.
    if (error == 0 && ::fsync(descriptor) != 0)
        error = errno;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0) {
        // mkstemp makes the file private, which a file of secrets stays.
        if (!ownerOnly && replacing && S_ISREG(targetInfo.st_mode)) {
            ::chmod(pattern.c_str(), targetInfo.st_mode & 07777);
        } else if (!ownerOnly && !liesInDataFolder(to)) {
            // The mask can be read only by setting it, so it is put back at once. With a mask of
            // 022 the new file gets 0666 & ~022 = 0644.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            ::chmod(pattern.c_str(), 0666 & ~mask);
        }
        // rename swaps the name in one step, so a reader finds either the old file or the whole
        // new one. link refuses a name that exists; after it succeeds the file has two names, and
        // the temporary one is removed.
        if (mayReplace) {
            if (::rename(pattern.c_str(), to.c_str()) != 0)
                error = errno;
        } else if (::link(pattern.c_str(), to.c_str()) != 0) {
            error = errno; // EEXIST: a file appeared meanwhile and is kept
        } else {
            ::unlink(pattern.c_str());
        }
    }
    // Only the temporary file is removed; the target has not been touched.
    if (error != 0) {
        ::unlink(pattern.c_str());
        reason = systemReason(error);
        return false;
    }
    // The new name itself must survive a crash too.
    const std::size_t slash = to.rfind('/');
    // Keeps the slash, so that "/a.txt" gives "/" and not an empty name; a bare "a.txt" gives the
    // current folder. A failure to sync the folder is not reported, as the new file is already in
    // place.
    const std::string folder = slash == std::string::npos ? std::string(".") : to.substr(0, slash + 1);
    const int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folderDescriptor >= 0) {
        ::fsync(folderDescriptor);
        ::close(folderDescriptor);
    }
    return true;
}

} // namespace

bool tyxFile::writeWhole(const tyxString& target, const void* data, std::int64_t count, tyxString& reason)
{
    // A null pointer is accepted with a count of 0, which makes an empty file.
    if (count < 0 || (count > 0 && data == nullptr)) {
        reason = u"Nothing to write.";
        return false;
    }
    return replaceTarget(target.toUtf8(), static_cast<const char*>(data), count, reason);
}

// Never replaces: when the target exists, by then or by the time the new file is linked in, it is
// kept and the reason is the system's text for EEXIST.
bool tyxFile::createWhole(const tyxString& target, const void* data, std::int64_t count, tyxString& reason)
{
    if (count < 0 || (count > 0 && data == nullptr)) {
        reason = u"Nothing to write.";
        return false;
    }
    return replaceTarget(target.toUtf8(), static_cast<const char*>(data), count, reason, false, false);
}

// The file ends up with mode 0600 even when it replaces one with wider rights; writeWhole would
// carry the old mode over.
bool tyxFile::writeWholePrivate(const tyxString& target, const void* data, std::int64_t count, tyxString& reason)
{
    if (count < 0 || (count > 0 && data == nullptr)) {
        reason = u"Nothing to write.";
        return false;
    }
    return replaceTarget(target.toUtf8(), static_cast<const char*>(data), count, reason, true);
}

// Holds the whole source in memory before the target is touched, so copying a file onto itself
// works, unlike in copyFile. The source's mode is not copied; replaceTarget chooses it.
bool tyxFile::copyWhole(const tyxString& source, const tyxString& target, tyxString& reason)
{
    const std::string from = source.toUtf8();
    struct stat info {};
    if (from.empty() || ::stat(from.c_str(), &info) != 0) {
        reason = from.empty() ? tyxString(u"No file name was given.") : systemReason(errno);
        return false;
    }
    // Reading a pipe or a device might never reach an end.
    if (!S_ISREG(info.st_mode)) {
        reason = systemReason(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        return false;
    }
    std::ifstream in(from, std::ios::binary);
    if (!in) {
        // A stream need not set errno when it fails to open, so EACCES stands in for 0.
        reason = systemReason(errno != 0 ? errno : EACCES);
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        reason = systemReason(EIO);
        return false;
    }
    return replaceTarget(target.toUtf8(), bytes.data(), static_cast<std::int64_t>(bytes.size()), reason);
}

bool tyxFile::writeText(const tyxString& path, const tyxString& text)
{
    tyxFile output;
    if (!output.create(path, false))
        return false;
    const std::string bytes = text.toUtf8();
    const bool written = output.write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    // close() stands first so that it also runs after a failed write; with the operands swapped,
    // && would skip it.
    return output.close() && written;
}

bool tyxFile::readBytes(const tyxString& path, void* buffer, std::int64_t count)
{
    if (!buffer || count < 0)
        return false;
    Win32File input;
    if (!input.openForReading(path.toUtf8())) {
        // Callers put their defaults into the buffer first: a missing file must keep them.
        logOpenFailure(path, input);
        return false;
    }
    // From here on the caller's defaults are gone: a file shorter than count gives its bytes,
    // zeros after them, and false.
    std::memset(buffer, 0, static_cast<std::size_t>(count));
    return input.read(buffer, count) == count;
}

bool tyxFile::writeBytes(const tyxString& path, const void* data, std::int64_t count)
{
    tyxFile output;
    if (!output.create(path, false))
        return false;
    const bool written = output.write(data, count);
    return output.close() && written;
}

// A path ending in a separator gives an empty name, which chooseFileToOpen relies on to refuse a
// folder.
tyxString tyxFile::fileNameOf(const tyxString& path)
{
    const int at = lastSeparatorOf(path);
    return at < 0 ? path : path.substring(at + 1);
}

tyxString tyxFile::extensionOf(const tyxString& path)
{
    for (int i = path.length() - 1; i >= 0; --i) {
        if (path.charAt(i) == u'.')
            return path.substring(i + 1);
    }
    return tyxString();
}

// The separator stays on the result, so folderOf and fileNameOf put together give the path again:
// "a/b.txt" splits into "a/" and "b.txt".
tyxString tyxFile::folderOf(const tyxString& path)
{
    const int at = lastSeparatorOf(path);
    return at < 0 ? tyxString() : path.left(at + 1);
}

bool tyxFile::createFolders(const tyxString& path)
{
    // Both separators are accepted; the system is given "/".
    std::u16string walked;
    const int end = path.length();
    int lastNameStart = 0;
    for (int i = 0; i < end; ++i) {
        if (isSeparator(path.charAt(i)))
            lastNameStart = i + 1;
    }
    // Skips what cannot be created: the empty text before a leading "/", a drive such as "C:", and
    // the root. For a folder that exists mkdir fails and changes nothing, and its result is not
    // looked at.
    auto makeFolder = [](const std::u16string& folder) {
        if (folder.empty() || folder.back() == u':' || folder == u"/")
            return;
        const std::string name = wideToUtf8(tyxString(std::u16string_view(folder)));
        ::mkdir(name.c_str(), static_cast<mode_t>(newFolderModeFor(name)));
    };
    for (int i = 0; i < end; ++i) {
        const char16_t c = path.charAt(i);
        if (isSeparator(c)) {
            // Made before the separator is added, so parents come before children:
            // "data/in/list.txt" makes "data", then "data/in", and leaves "list.txt" alone.
            makeFolder(walked);
            walked += u'/';
        } else {
            walked += c;
        }
    }
    // A dotted last name is a file name, not a folder.
    const tyxString lastName = path.substring(lastNameStart);
    if (lastName.indexOf(u".", 0, 1) < 0)
        makeFolder(walked);
    return true;
}

// Not the root of the file system but the data folder's path up to its last separator: "/a/b"
// gives "/a/".
tyxString tyxFile::getSystemDriveRoot() { return folderOf(utf8ToWide(dataFolderPath())); }

tyxString tyxFile::getTempFolder()
{
    const std::string folder = privateTemporaryFolderPath();
    // An empty path must stay empty, since adding the "/" would turn it into the root folder.
    return folder.empty() ? tyxString() : utf8ToWide(folder + "/");
}

bool tyxFile::listDrives(std::vector<tyxFileEntry>& entries)
{
    entries.clear();
    entries.push_back(driveEntry("/"));
    // If this cannot be opened, the loop ends at once and the list still has the root and the home
    // folder.
    std::ifstream mounts("/proc/self/mounts");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device;
        std::string mountPoint;
        if (!(fields >> device >> mountPoint))
            continue;
        // Decoded only after the line is split, because a decoded blank would have cut the path in
        // two.
        mountPoint = decodeMountPath(mountPoint);
        // rfind from position 0 tests for a prefix, so only mounts below these two folders are
        // listed.
        if (mountPoint.rfind("/media/", 0) == 0 || mountPoint.rfind("/mnt/", 0) == 0)
            entries.push_back(driveEntry(mountPoint + "/"));
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        std::string folder = home;
        if (folder.back() != '/')
            folder += '/';
        // A home of "/" is in the list already.
        if (folder != "/")
            entries.push_back(driveEntry(folder));
    }
    return true;
}

bool tyxFile::listFolder(std::vector<tyxFileEntry>& entries, const tyxString& folder, const tyxString& extension)
{
    entries.clear();
    tyxString base = folder;
    // An empty folder name becomes "/", so it lists the root.
    if (base.isEmpty() || !isSeparator(base.charAt(base.length() - 1)))
        base += pathSeparator();
    // A folder named with a dot (".local") is listed like any other.
    const tyxString pattern = (extension.isEmpty() || extension == u"*") ? tyxString(u"*") : u"*." + extension;
    const std::string systemFolder = base.toUtf8();
    DIR* directory = ::opendir(systemFolder.c_str());
    if (!directory)
        return false;
    while (const dirent* item = ::readdir(directory)) {
        const std::string name = item->d_name;
        if (name == "." || name == "..")
            continue;
        const tyxString wideName = utf8ToWide(name);
        // The pattern applies to subfolders as well: with the extension "txt", a folder without
        // that ending is left out.
        if (!matchesPattern(wideName.view(), pattern.view()))
            continue;
        tyxFileEntry entry;
        entry.setName(wideName);
        entry.setPath(base + wideName);
        struct stat info {};
        // Uses the name's original bytes, not the converted text. When stat fails, as for a link
        // whose target is gone, the entry is still listed with its name and path.
        if (::stat((systemFolder + name).c_str(), &info) == 0)
            fillFromStat(entry, info);
        entries.push_back(entry);
    }
    ::closedir(directory);
    return true;
}

bool tyxFile::chooseFileToOpen(tyxComponent* owner, std::vector<tyxString>& paths, bool mustExist,
                               const tyxString& title, const tyxString& initialName,
                               const tyxString& defaultExtension, const tyxString& initialFolder)
{
    paths.clear();
    FileChooserRequest request;
    request.owner = owner;
    request.title = title.isEmpty() ? tyxString(u"Please select or enter a file name") : title;
    // 259 characters at most, leaving room for the terminating zero.
    request.initialName = initialName.left(fileNameBoxCharacters - 1);
    request.defaultExtension = defaultExtension;
    // The dot is added again when the extension is appended, so ".txt" is reduced to "txt" here.
    while (request.defaultExtension.startsWith(u".", 1))
        request.defaultExtension.removeAt(0);
    request.initialFolder = initialFolder;
    request.mustExist = mustExist;

    tyxString chosen;
    if (!runFileChooser(request, chosen) || chosen.isEmpty())
        return false;
    // The rules the dialog enforces hold whatever answered it.
    if (folderOf(chosen).isEmpty() && !initialFolder.isEmpty()) {
        // A bare name is taken to lie in the initial folder: "list" with the folder "/data"
        // becomes "/data/list", and with the default extension "txt" it ends as "/data/list.txt".
        tyxString folderText = initialFolder;
        if (!isSeparator(folderText.charAt(folderText.length() - 1)))
            folderText += pathSeparator();
        chosen = folderText + chosen;
    }
    const tyxString name = fileNameOf(chosen);
    if (name.isEmpty())
        return false;
    // Done before the existence check, so that mustExist tests the name that is returned. A name
    // with a dot anywhere keeps its own ending.
    if (!request.defaultExtension.isEmpty() && name.indexOf(u".", 0, 1) < 0)
        chosen += u"." + request.defaultExtension;
    const tyxString folderText = folderOf(chosen);
    // The folder must exist even when the file need not.
    if (!folderText.isEmpty() && !isFolderPath(folderText))
        return false;
    if (mustExist && !exists(chosen))
        return false;
    paths.push_back(chosen);
    return true;
}
