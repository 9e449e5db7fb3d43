#include "framework/core/FieldCipher.h"
#include "framework/core/AesCipher.h"
#include "framework/core/Base64.h"
#include "framework/core/FieldCipherKey.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>

namespace {

// A fresh AES set-up per call: nothing of the key stays in it after the call.
struct KeyedCipher {
    AesCipher aes;
    bool ready = false;

    explicit KeyedCipher(bool mayCreateKey)
    {
        FieldCipherKey::Key key{};
        std::string error;
        ready = FieldCipherKey::obtain(key, error, mayCreateKey) && aes.setKey(key.data(), key.size());
        OPENSSL_cleanse(key.data(), key.size());
    }
};

constexpr std::size_t block = AesCipher::blockSize;

// The deciphered bytes of whole blocks, zero fill included; false without a key.
bool decipherBytes(const std::string& cipherBytes, std::string& plain)
{
    KeyedCipher cipher(false);
    if (!cipher.ready)
        return false;
    plain.clear();
    for (std::size_t at = 0; at < cipherBytes.size(); at += block) {
        // A short last block (a damaged text) is zero-filled like a plain one.
        unsigned char in[block] = {};
        std::memcpy(in, cipherBytes.data() + at, std::min(block, cipherBytes.size() - at));
        unsigned char out[block];
        if (!cipher.aes.decryptBlock(in, out))
            return false;
        plain.append(reinterpret_cast<const char*>(out), block);
    }
    return true;
}

} // namespace

std::string encryptField(const tyxString& plain)
{
    // Up to a zero, as deciphering reads: bytes after it would make a cipher text that is
    // no longer recognised as one (and would then pass for plain text).
    std::string bytes = toNarrowString(plain);
    bytes.resize(std::min(bytes.size(), bytes.find('\0')));
    if (bytes.empty())
        return std::string();
    KeyedCipher cipher(true);
    if (!cipher.ready)
        return std::string();
    std::string cipherBytes;
    for (std::size_t at = 0; at < bytes.size(); at += block) {
        unsigned char in[block] = {}; // the zero fill of the last block
        std::memcpy(in, bytes.data() + at, std::min(block, bytes.size() - at));
        unsigned char out[block];
        if (!cipher.aes.encryptBlock(in, out))
            return std::string();
        cipherBytes.append(reinterpret_cast<const char*>(out), block);
    }
    FieldCipherKey::noteKeyInUse();
    return bytesToBase64(cipherBytes);
}

tyxString decryptField(const std::string& cipherText)
{
    const std::string cipherBytes = base64ToBytes(cipherText);
    if (cipherBytes.empty())
        return tyxString();
    std::string plain;
    if (!decipherBytes(cipherBytes, plain))
        return tyxString();
    return utf8BytesToString(plain);
}

tyxString encryptString(tyxString& text)
{
    text = utf8ToWide(encryptField(text));
    return text;
}

tyxString decryptString(tyxString& text)
{
    text = decryptField(toNarrowString(text));
    return text;
}

void encryptString(tyxString& out, const tyxString& text) { out = utf8ToWide(encryptField(text)); }

void decryptString(tyxString& out, const tyxString& text) { out = decryptField(toNarrowString(text)); }

namespace {

// The cipher bytes of a text shaped like our output (canonical Base64 of whole blocks),
// or "" for a text that cannot be one.
std::string cipherShapedBytes(const tyxString& text)
{
    const std::string narrow = toNarrowString(text);
    if (narrow.empty() || narrow.size() % 4 != 0)
        return std::string();
    // Whole and canonical: re-encoding the bytes gives the very text.
    const std::string cipherBytes = base64ToBytes(narrow);
    if (cipherBytes.empty() || cipherBytes.size() % block != 0 || bytesToBase64(cipherBytes) != narrow)
        return std::string();
    return cipherBytes;
}

} // namespace

bool isFieldCipherText(const tyxString& text)
{
    const std::string cipherBytes = cipherShapedBytes(text);
    if (cipherBytes.empty())
        return false;
    std::string plain;
    if (!decipherBytes(cipherBytes, plain))
        return false;
    // Our own output: text, then the zero fill of less than one block, nothing else.
    const std::size_t end = plain.find('\0');
    const std::size_t textSize = end == std::string::npos ? plain.size() : end;
    if (textSize == 0 || plain.size() - textSize >= block)
        return false;
    if (plain.find_first_not_of('\0', textSize) != std::string::npos)
        return false;
    const std::string textBytes = plain.substr(0, textSize);
    if (std::any_of(textBytes.begin(), textBytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return false;
    if (utf8ToWide(textBytes).toUtf8() != textBytes)
        return false;
    FieldCipherKey::noteKeyInUse(); // a stored value of ours: the key is the right one
    return true;
}

bool isFieldCipherShaped(const tyxString& text) { return !cipherShapedBytes(text).empty(); }

tyxString decryptIfEnciphered(const tyxString& text)
{
    if (cipherShapedBytes(text).empty())
        return text;
    // Without the key a stored cipher text must not pass for the plain value.
    if (!fieldCipherKeyAtHand())
        return tyxString();
    if (!isFieldCipherText(text))
        return text;
    return decryptField(toNarrowString(text));
}

bool fieldCipherKeyAtHand()
{
    FieldCipherKey::Key key{};
    std::string reason;
    const bool ok = FieldCipherKey::obtain(key, reason, false);
    OPENSSL_cleanse(key.data(), key.size());
    return ok;
}

bool fieldCipherReady(tyxString& error)
{
    FieldCipherKey::Key key{};
    std::string reason;
    const bool ok = FieldCipherKey::obtain(key, reason);
    OPENSSL_cleanse(key.data(), key.size());
    error = utf8ToWide(reason);
    return ok;
}

tyxString fieldCipherError() { return utf8ToWide(FieldCipherKey::lastError()); }

void setFieldCipherKey(const unsigned char* key16)
{
    if (!key16)
        return;
    FieldCipherKey::Key key{};
    std::memcpy(key.data(), key16, key.size());
    FieldCipherKey::setFixed(key);
    OPENSSL_cleanse(key.data(), key.size());
}

void useFieldCipherKeyFile() { FieldCipherKey::clearFixed(); }

std::string toNarrowString(const tyxString& text) { return wideToUtf8(text); }

tyxString utf8BytesToString(const std::string& bytes) { return utf8ToWide(bytes); }
