/*
 * Turns a login password into a storable text and checks a typed password against it. hash draws a
 * salt, derives a key and joins tag, salt and key; verify cuts the text apart again, derives a key
 * with the stored salt and compares the two. Both use deriveKey, so they agree on iterations and
 * key length.
 */
#include "framework/core/PasswordHash.h"

#include "framework/core/Base64.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <string>

namespace {

constexpr char16_t schemeTag = u'P';
// The stored text carries no iteration count, so changing this number would make existing hashes
// fail; a new cost needs its own tag.
constexpr int iterations = 600000;
constexpr std::size_t saltBytes = 9;
constexpr std::size_t keyBytes = 18;
// Base64 of 9 and 18 bytes: whole groups, no padding.
constexpr int saltChars = 12;
// With the tag this adds up to 1 + 12 + 24 = 37, which must stay equal to storedLength.
constexpr int keyChars = 24;

bool deriveKey(const tyxString& password, const std::string& salt, unsigned char* key)
{
    const std::string bytes = password.toUtf8();
    return PKCS5_PBKDF2_HMAC(bytes.data(), static_cast<int>(bytes.size()),
                             reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                             iterations, EVP_sha256(), static_cast<int>(keyBytes), key) == 1;
}

bool isBase64Char(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+' ||
           c == u'/';
}

} // namespace

tyxString PasswordHash::hash(const tyxString& password)
{
    if (password.isEmpty())
        return tyxString();
    std::string salt(saltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(saltBytes)) != 1)
        return tyxString();
    std::string key(keyBytes, '\0');
    if (!deriveKey(password, salt, reinterpret_cast<unsigned char*>(key.data())))
        return tyxString();
    tyxString stored(schemeTag);
    stored += utf8ToWide(bytesToBase64(salt));
    stored += utf8ToWide(bytesToBase64(key));
    // OPENSSL_cleanse is used because a plain memset just before the memory is freed may be
    // optimised away.
    OPENSSL_cleanse(key.data(), key.size());
    return stored;
}

bool PasswordHash::isHash(const tyxString& stored)
{
    if (stored.length() != storedLength || stored.charAt(0) != schemeTag)
        return false;
    for (int i = 1; i < stored.length(); ++i)
        if (!isBase64Char(stored.charAt(i)))
            return false;
    return true;
}

bool PasswordHash::verify(const tyxString& password, const tyxString& stored)
{
    if (!isHash(stored))
        return false;
    // The shape check above makes these offsets valid: the salt is at 1 to 12, the key at 13 to
    // 36.
    const std::string salt = base64ToBytes(stored.substring(1, saltChars).toUtf8());
    const std::string expected = base64ToBytes(stored.substring(1 + saltChars, keyChars).toUtf8());
    if (salt.size() != saltBytes || expected.size() != keyBytes)
        return false;
    unsigned char key[keyBytes];
    if (!deriveKey(password, salt, key))
        return false;
    const bool same = CRYPTO_memcmp(key, expected.data(), keyBytes) == 0;
    OPENSSL_cleanse(key, keyBytes);
    return same;
}
