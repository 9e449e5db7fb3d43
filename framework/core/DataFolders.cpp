/*
 * Works out from environment variables where files go, picks file and folder modes by whether a
 * path lies in the data folder, and makes temporary files in a folder private to the process. The
 * only state is the record of that private folder, which is checked again before each reuse and
 * before its removal. Removal clears the record, so a later request makes a new folder.
 */
#include "framework/core/DataFolders.h"
#include "framework/core/tyxApplication.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::string environment(const char* name)
{
    // An unset variable and one set to nothing both give "", so callers need a single test.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string withoutTrailingSlash(std::string path)
{
    // The size test keeps the root: "/data//" becomes "/data", but "//" stops at "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::string dataFolderPath()
{
    std::string folder = environment("VEXAPOS_DATA_DIR");
    if (!folder.empty())
        return withoutTrailingSlash(folder);
    folder = environment("XDG_DATA_HOME");
    if (folder.empty()) {
        std::string home = environment("HOME");
        if (home.empty())
            home = "/tmp";
        folder = withoutTrailingSlash(home) + "/.local/share";
    }
    return withoutTrailingSlash(folder) + "/VexaPointOfSale";
}

namespace {

std::filesystem::path normalised(const std::string& path)
{
    // The error_code form does not throw; on failure the path is used as given. Normalising works
    // on the text alone, so files not yet made can be judged, and symbolic links are not followed.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        absolute = path;
    absolute = absolute.lexically_normal();
    // "a/b/" and "a/b" name the same folder.
    if (!absolute.has_filename() && absolute.has_parent_path() && absolute != absolute.root_path())
        absolute = absolute.parent_path();
    return absolute;
}

} // namespace

bool liesInDataFolder(const std::string& path)
{
    if (path.empty())
        return false;
    const std::filesystem::path folder = normalised(dataFolderPath());
    const std::filesystem::path target = normalised(path);
    auto f = folder.begin();
    auto t = target.begin();
    // Compares whole path parts, so "/data/shopping" is not taken to lie in "/data/shop" as a
    // plain prefix test would have it.
    for (; f != folder.end(); ++f, ++t)
        if (t == target.end() || *f != *t)
            return false;
    return true;
}

unsigned newFileModeFor(const std::string& path) { return liesInDataFolder(path) ? 0600u : 0666u; }

unsigned newFolderModeFor(const std::string& path) { return liesInDataFolder(path) ? 0700u : 0755u; }

namespace {

bool isFolder(const std::string& path)
{
    // stat follows links, so a link to a folder counts as a folder here; isUsablePrivateFolder
    // uses lstat to refuse one.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::string temporaryFolderPath()
{
    const std::string folder = withoutTrailingSlash(environment("TMPDIR"));
    // A TMPDIR naming no folder would leave every temporary file unmade.
    return folder.empty() || !isFolder(folder) ? std::string("/tmp") : folder;
}

namespace {

// The private folder made for this process and the temporary folder it was made under.
struct PrivateFolder {
    // Compared on each request, so a changed TMPDIR leads to a new private folder.
    std::string parent;
    std::string path;
};

PrivateFolder& privateFolder()
{
    static PrivateFolder folder;
    return folder;
}

// Ours, a real folder (not a link planted in its place) and closed to others.
bool isUsablePrivateFolder(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 0077) == 0;
}

} // namespace

std::string privateTemporaryFolderPath()
{
    PrivateFolder& folder = privateFolder();
    const std::string parent = temporaryFolderPath();
    if (folder.parent == parent && !folder.path.empty() && isUsablePrivateFolder(folder.path))
        return folder.path;
    // mkdtemp replaces the six X characters in place; afterwards pattern holds the real path.
    std::string pattern = parent + "/vexapos-XXXXXX";
    // mkdtemp makes the folder with mode 0700 under a name nobody could have guessed.
    if (!::mkdtemp(pattern.data()))
        return std::string();
    // Reached only when a folder has just been made, so the fallback to "/tmp" is not logged on
    // every request.
    const std::string asked = environment("TMPDIR");
    if (!asked.empty() && withoutTrailingSlash(asked) != parent)
        theApplication().writeLog(utf8ToWide("TMPDIR names " + asked + ", which is not a folder; temporary files go to "
                                             + pattern + " instead."));
    folder.parent = parent;
    folder.path = pattern;
    return folder.path;
}

std::string createUniqueTemporaryFile(const std::string& prefix, const std::string& suffix)
{
    return createUniqueFileIn(privateTemporaryFolderPath(), prefix, suffix);
}

std::string createUniqueFileIn(const std::string& folder, const std::string& prefix, const std::string& suffix)
{
    if (!folder.empty()) {
        std::error_code ignored;
        // mkdir makes one level only: when the parent is missing too, the result is "".
        if (!std::filesystem::is_directory(folder, ignored) && ::mkdir(folder.c_str(), 0700) != 0)
            return std::string();
    }
    // A "/" in either text would move the file out of the folder asked for.
    if (folder.empty() || prefix.find('/') != std::string::npos || suffix.find('/') != std::string::npos)
        return std::string();
    std::string path = folder + "/" + prefix + "XXXXXX" + suffix;
    // mkstemps needs the suffix length to find the X characters before it. It also creates the
    // file, so the name is already taken when the caller gets it.
    const int fd = ::mkstemps(path.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        return std::string();
    ::close(fd);
    return path;
}

void removePrivateTemporaryFolder()
{
    PrivateFolder& folder = privateFolder();
    if (!folder.path.empty() && isUsablePrivateFolder(folder.path)) {
        std::error_code ignored;
        std::filesystem::remove_all(folder.path, ignored);
    }
    folder = PrivateFolder();
}
