// Base64 and the field cipher: bytes survive Base64 both ways; any stored text deciphers
// without a crash to well-formed text and never to itself; a text taken for cipher text is
// exactly what enciphering its plain text writes; a plain text survives the cipher.
#include "FuzzInput.h"

#include "framework/core/Base64.h"
#include "framework/core/FieldCipher.h"

#include <algorithm>
#include <cstring>

namespace {

bool isWellFormed(const tyxString& text)
{
    const std::u16string_view t = text.view();
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == 0)
            return false;
        if (t[i] >= 0xD800 && t[i] <= 0xDBFF) {
            if (i + 1 >= t.size() || t[i + 1] < 0xDC00 || t[i + 1] > 0xDFFF)
                return false;
            ++i;
        } else if (t[i] >= 0xDC00 && t[i] <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

void checkBase64(std::string_view bytes, std::string_view text)
{
    const std::string raw(bytes);
    const std::string encoded = bytesToBase64(raw);
    FUZZ_CHECK(encoded.size() == (raw.size() + 2) / 3 * 4);
    FUZZ_CHECK(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=")
               == std::string::npos);
    FUZZ_CHECK(base64ToBytes(encoded) == raw);
    std::size_t length = 0;
    const auto decoded = base64DecodeText(base64Encode(reinterpret_cast<const unsigned char*>(raw.data()), raw.size()), length);
    FUZZ_CHECK(decoded && length == raw.size() && std::memcmp(decoded.get(), raw.data(), length) == 0);

    // Any text: what it decodes to is stable and no longer than three bytes per four.
    const std::string stored(text);
    const std::string once = base64ToBytes(stored);
    FUZZ_CHECK(once.size() <= stored.size() / 4 * 3 + 2);
    FUZZ_CHECK(base64ToBytes(bytesToBase64(once)) == once);
    const auto wide = base64DecodeText(utf8ToWide(stored), length);
    FUZZ_CHECK(wide);
    // ASCII reads the same through the wide and the narrow decoder.
    const bool ascii = std::all_of(stored.begin(), stored.end(), [](char c) { return c > 0 && c < 0x7F; });
    if (ascii)
        FUZZ_CHECK(std::string(reinterpret_cast<const char*>(wide.get()), length) == once);
}

void checkCipher(const tyxString& plain, const tyxString& stored)
{
    // What the cipher holds of a text: its UTF-8, up to a zero.
    const tyxString kept = utf8ToWide(plain.toUtf8());
    const std::string cipherText = encryptField(plain);
    FUZZ_CHECK(cipherText.empty() == kept.isEmpty());
    if (!kept.isEmpty()) {
        FUZZ_CHECK(decryptField(cipherText) == kept);
        bool printable = true;
        for (const char16_t c : kept.view())
            printable = printable && c >= 0x20;
        if (printable) {
            FUZZ_CHECK(isFieldCipherText(utf8ToWide(cipherText)));
            FUZZ_CHECK(decryptIfEnciphered(utf8ToWide(cipherText)) == kept);
        }
    }

    const tyxString deciphered = decryptField(toNarrowString(stored));
    FUZZ_CHECK(isWellFormed(deciphered));
    FUZZ_CHECK(stored.isEmpty() || deciphered != stored);
    if (isFieldCipherText(stored)) {
        const tyxString plainOfStored = decryptIfEnciphered(stored);
        FUZZ_CHECK(plainOfStored == deciphered);
        FUZZ_CHECK(utf8ToWide(encryptField(plainOfStored)) == stored);
    } else {
        FUZZ_CHECK(decryptIfEnciphered(stored) == stored);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    unsigned char key[16] = {};
    const std::string_view keyBytes = input.take(sizeof key);
    std::memcpy(key, keyBytes.data(), keyBytes.size());
    setFieldCipherKey(key);

    const std::string_view bytes = input.run();
    const tyxString plain = input.units();
    const std::string_view stored = input.rest();
    checkBase64(bytes, stored);
    checkCipher(plain, utf8ToWide(stored));
    return 0;
}
