#pragma once
#include <cstddef>

struct evp_cipher_ctx_st;

// AES block operations (FIPS-197) on single 16-byte blocks, no chaining. Keys of 16, 24
// or 32 bytes; the field cipher uses 16. Each object holds its own key schedule.
class AesCipher {
public:
    static constexpr std::size_t blockSize = 16;

    AesCipher();
    AesCipher(const AesCipher&) = delete;
    AesCipher& operator=(const AesCipher&) = delete;
    ~AesCipher();

    // False for another key length or when the cipher library refuses; the block
    // operations then fail until a key is set.
    bool setKey(const unsigned char* key, std::size_t length);
    bool hasKey() const { return keyed; }

    // One block in, one block out; in and out may be the same buffer. False without a key.
    bool encryptBlock(const unsigned char* in, unsigned char* out);
    bool decryptBlock(const unsigned char* in, unsigned char* out);

private:
    bool runBlock(evp_cipher_ctx_st* context, const unsigned char* in, unsigned char* out);

    evp_cipher_ctx_st* encryptContext = nullptr;
    evp_cipher_ctx_st* decryptContext = nullptr;
    bool keyed = false;
};
