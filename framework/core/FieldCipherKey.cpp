#include "framework/core/FieldCipherKey.h"
#include "framework/core/DataFolders.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

struct KeyState {
    bool fixed = false;
    FieldCipherKey::Key fixedKey{};
    bool cached = false;
    std::string cachedFolder;
    FieldCipherKey::Key cachedKey{};
    std::string error;
};

KeyState& state()
{
    static KeyState theState;
    return theState;
}

std::string systemReason() { return std::strerror(errno); }

bool readAll(int fd, unsigned char* out, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, out + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool writeAll(int fd, const unsigned char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, data + done, size - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// 1 read, 0 no such file, -1 error (reason in error).
int readKeyFile(const std::string& path, FieldCipherKey::Key& key, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return 0;
        error = "The field cipher key file " + path + " cannot be opened: " + systemReason();
        return -1;
    }
    struct stat info {};
    int result = -1;
    if (::fstat(fd, &info) != 0) {
        error = "The field cipher key file " + path + " cannot be examined: " + systemReason();
    } else if (!S_ISREG(info.st_mode)) {
        error = "The field cipher key file " + path + " is not a regular file.";
    } else if (info.st_size != static_cast<off_t>(key.size())) {
        error = "The field cipher key file " + path + " holds " + std::to_string(info.st_size)
            + " bytes instead of 16; stored secrets cannot be read without the original key file.";
    } else if (!readAll(fd, key.data(), key.size())) {
        error = "The field cipher key file " + path + " cannot be read.";
    } else {
        result = 1;
    }
    ::close(fd);
    return result;
}

// Writes a fresh key beside the final name and links it into place, so the key file
// appears whole or not at all, and a key made meanwhile by another process is kept.
bool createKeyFile(const std::string& folder, const std::string& path, std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "The data folder " + folder + " cannot be created: " + ec.message();
        return false;
    }
    FieldCipherKey::Key fresh{};
    if (RAND_bytes(fresh.data(), static_cast<int>(fresh.size())) != 1) {
        error = "No random bytes are available for a new field cipher key.";
        return false;
    }
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data()); // mode 0600
    if (fd < 0) {
        error = "The field cipher key file cannot be created in " + folder + ": " + systemReason();
        OPENSSL_cleanse(fresh.data(), fresh.size());
        return false;
    }
    const bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, fresh.data(), fresh.size()) && ::fsync(fd) == 0;
    OPENSSL_cleanse(fresh.data(), fresh.size());
    const bool closed = ::close(fd) == 0;
    bool ok = written && closed;
    if (!ok) {
        error = "The field cipher key file cannot be written in " + folder + ".";
    } else if (::link(temporary.c_str(), path.c_str()) != 0 && errno != EEXIST) {
        error = "The field cipher key file " + path + " cannot be created: " + systemReason();
        ok = false;
    }
    ::unlink(temporary.c_str());
    return ok;
}

bool loadFromFolder(const std::string& folder, FieldCipherKey::Key& key, std::string& error)
{
    const std::string path = FieldCipherKey::keyFilePath(folder);
    const int found = readKeyFile(path, key, error);
    if (found != 0)
        return found > 0;
    if (!createKeyFile(folder, path, error))
        return false;
    if (readKeyFile(path, key, error) > 0)
        return true;
    if (error.empty())
        error = "The field cipher key file " + path + " vanished after it was created.";
    return false;
}

} // namespace

bool FieldCipherKey::obtain(Key& key, std::string& error)
{
    KeyState& s = state();
    if (s.fixed) {
        key = s.fixedKey;
        s.error.clear();
        return true;
    }
    const std::string folder = dataFolderPath();
    if (s.cached && s.cachedFolder == folder) {
        key = s.cachedKey;
        return true;
    }
    s.cached = false;
    std::string reason;
    if (!loadFromFolder(folder, key, reason)) {
        OPENSSL_cleanse(key.data(), key.size());
        s.error = reason;
        error = reason;
        return false;
    }
    s.cachedKey = key;
    s.cachedFolder = folder;
    s.cached = true;
    s.error.clear();
    return true;
}

std::string FieldCipherKey::lastError() { return state().error; }

void FieldCipherKey::setFixed(const Key& key)
{
    state().fixed = true;
    state().fixedKey = key;
}

void FieldCipherKey::clearFixed()
{
    KeyState& s = state();
    s.fixed = false;
    s.cached = false; // read the file afresh at the next use
    OPENSSL_cleanse(s.fixedKey.data(), s.fixedKey.size());
    OPENSSL_cleanse(s.cachedKey.data(), s.cachedKey.size());
}

std::string FieldCipherKey::keyFilePath(const std::string& dataFolder) { return dataFolder + "/field.key"; }
