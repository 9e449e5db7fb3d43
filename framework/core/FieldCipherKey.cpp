#include "framework/core/FieldCipherKey.h"
#include "framework/core/Base64.h"
#include "framework/core/DataFolders.h"
#include "framework/core/GlobalObjects.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxIniFile.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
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
    std::string cachedSettings;
    // False while the settings file lacks the check value of the cached key.
    bool checkRecorded = false;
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

constexpr const char16_t* checkSection = u"Security";
constexpr const char16_t* checkKey = u"FieldKeyCheck";

std::string currentSettingsPath()
{
    tyxString path = theApplication().getSettingsPath();
    if (path.isEmpty())
        path = settingsFilePath();
    return path.toUtf8();
}

// Canonical Base64 of whole 16-byte blocks: what the cipher writes.
bool looksEnciphered(const std::string& text)
{
    if (text.empty() || text.size() % 4 != 0)
        return false;
    const std::string bytes = base64ToBytes(text);
    return !bytes.empty() && bytes.size() % 16 == 0 && bytesToBase64(bytes) == text;
}

struct StoredSecrets {
    std::string check;       // the check value, "" when none
    bool cipherText = false; // a password of the file is shaped like a cipher text
};

// What the settings file tells of secrets stored under a key. A file written before
// check values were kept still shows its enciphered passwords.
StoredSecrets storedSecrets(const std::string& settingsPath)
{
    StoredSecrets found;
    tyxIniFile settings;
    if (settingsPath.empty() || !settings.load(utf8ToWide(settingsPath)))
        return found;
    found.check = settings.getValue(checkSection, checkKey).toUtf8();
    for (const char16_t* key : {u"Password", u"DatabaseLoginPassword"})
        found.cipherText = found.cipherText || looksEnciphered(settings.getValue(u"Connection", key).toUtf8());
    return found;
}

// True once the settings file holds the key's check value. A file that yields no section
// (not a settings file we can read) is left alone: saving it would lose what it holds.
bool recordCheckValue(const std::string& settingsPath, const FieldCipherKey::Key& key)
{
    tyxIniFile settings;
    if (settingsPath.empty() || !settings.load(utf8ToWide(settingsPath)) || settings.isEmpty())
        return false;
    const tyxString check = utf8ToWide(FieldCipherKey::checkValue(key));
    if (settings.getValue(checkSection, checkKey) == check)
        return true;
    settings.setValue(checkSection, checkKey, check);
    return settings.save();
}

std::string restoreAdvice(const std::string& folder)
{
    return " Copy \"field.key\" from the backup of this installation into the data folder " + folder
        + " and start the program again.";
}

bool loadFromFolder(const std::string& folder, const StoredSecrets& secrets, bool mayCreate,
                    FieldCipherKey::Key& key, std::string& error)
{
    const std::string path = FieldCipherKey::keyFilePath(folder);
    const int found = readKeyFile(path, key, error);
    if (found != 0)
        return found > 0;
    if (!secrets.check.empty() || secrets.cipherText) {
        error = "The field cipher key file " + path
            + " is missing, but the settings file holds values enciphered with it; they cannot be read without it."
            + restoreAdvice(folder);
        return false;
    }
    if (!mayCreate) {
        error = "The field cipher key file " + path + " is missing, so no enciphered value can be read."
            + restoreAdvice(folder);
        return false;
    }
    if (!createKeyFile(folder, path, error))
        return false;
    if (readKeyFile(path, key, error) > 0)
        return true;
    if (error.empty())
        error = "The field cipher key file " + path + " vanished after it was created.";
    return false;
}

} // namespace

bool FieldCipherKey::obtain(Key& key, std::string& error, bool mayCreate)
{
    KeyState& s = state();
    if (s.fixed) {
        key = s.fixedKey;
        s.error.clear();
        return true;
    }
    const std::string folder = dataFolderPath();
    const std::string settings = currentSettingsPath();
    if (s.cached && s.cachedFolder == folder && s.cachedSettings == settings) {
        key = s.cachedKey;
        return true;
    }
    s.cached = false;
    const StoredSecrets secrets = storedSecrets(settings);
    const std::string& storedCheck = secrets.check;
    std::string reason;
    bool ok = loadFromFolder(folder, secrets, mayCreate, key, reason);
    if (ok && !storedCheck.empty() && storedCheck != checkValue(key)) {
        reason = "The field cipher key file " + keyFilePath(folder) + " is not the key the settings file " + settings
            + " was written with; the values enciphered there cannot be read." + restoreAdvice(folder);
        ok = false;
    }
    if (!ok) {
        OPENSSL_cleanse(key.data(), key.size());
        // Whoever shows the reason, the log keeps it (once while it stays the same).
        if (reason != s.error)
            theApplication().writeLog(utf8ToWide(reason));
        s.error = reason;
        error = reason;
        return false;
    }
    s.cachedKey = key;
    s.cachedFolder = folder;
    s.cachedSettings = settings;
    s.checkRecorded = !storedCheck.empty();
    s.cached = true;
    s.error.clear();
    return true;
}

void FieldCipherKey::noteKeyInUse()
{
    KeyState& s = state();
    // Tried again at each use until it holds: the settings file may be made later.
    if (s.fixed || !s.cached || s.checkRecorded)
        return;
    s.checkRecorded = recordCheckValue(s.cachedSettings, s.cachedKey);
}

std::string FieldCipherKey::checkValue(const Key& key)
{
    static const char text[] = "VexaPointOfSale field key check";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text),
              sizeof text - 1, digest, &length)
        || length < 12)
        return std::string();
    // 12 bytes tell keys apart well enough and keep the line short.
    return bytesToBase64(std::string(reinterpret_cast<const char*>(digest), 12));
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
