/*
 * Encrypts and decrypts single 16-byte blocks through two OpenSSL contexts, one for each
 * direction. setKey has to succeed first: it picks the ECB cipher by key length, loads the key
 * into both contexts and sets the flag that runBlock checks before it touches a context.
 */
#include "framework/core/AesCipher.h"

#include <openssl/evp.h>

#include <cstring>

namespace {

const EVP_CIPHER* ecbFor(std::size_t length)
{
    switch (length) {
    case 16:
        return EVP_aes_128_ecb();
    case 24:
        return EVP_aes_192_ecb();
    case 32:
        return EVP_aes_256_ecb();
    default:
        return nullptr;
    }
}

} // namespace

// Either allocation can give null; that is not reported here but makes each later setKey return
// false.
AesCipher::AesCipher() : encryptContext(EVP_CIPHER_CTX_new()), decryptContext(EVP_CIPHER_CTX_new()) {}

AesCipher::~AesCipher()
{
    EVP_CIPHER_CTX_free(encryptContext);
    EVP_CIPHER_CTX_free(decryptContext);
}

bool AesCipher::setKey(const unsigned char* key, std::size_t length)
{
    // Cleared before anything can fail, so a refused key change leaves the object without a key,
    // not with one context on the new key and the other on the old.
    keyed = false;
    const EVP_CIPHER* cipher = ecbFor(length);
    if (!cipher || !key || !encryptContext || !decryptContext)
        return false;
    if (EVP_EncryptInit_ex(encryptContext, cipher, nullptr, key, nullptr) != 1
        || EVP_DecryptInit_ex(decryptContext, cipher, nullptr, key, nullptr) != 1)
        return false;
    // Whole blocks only: the caller does its own zero fill.
    EVP_CIPHER_CTX_set_padding(encryptContext, 0);
    EVP_CIPHER_CTX_set_padding(decryptContext, 0);
    keyed = true;
    return true;
}

bool AesCipher::encryptBlock(const unsigned char* in, unsigned char* out) { return runBlock(encryptContext, in, out); }

bool AesCipher::decryptBlock(const unsigned char* in, unsigned char* out) { return runBlock(decryptContext, in, out); }

bool AesCipher::runBlock(evp_cipher_ctx_st* context, const unsigned char* in, unsigned char* out)
{
    if (!keyed || !in || !out)
        return false;
    // ECB without padding turns each full block of input into a block of output at once,
    // so the context holds nothing between calls.
    unsigned char block[blockSize];
    // The result goes to a local block first, so out is written only after the library has
    // reported a full 16 bytes.
    int written = 0;
    if (EVP_CipherUpdate(context, block, &written, in, static_cast<int>(blockSize)) != 1
        || written != static_cast<int>(blockSize))
        return false;
    std::memcpy(out, block, blockSize);
    return true;
}
