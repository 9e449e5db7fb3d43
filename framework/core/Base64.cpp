#include "framework/core/Base64.h"

#include <openssl/evp.h>

#include <cstring>

namespace {

bool isAlphabetCharacter(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c == U'+' || c == U'/';
}

// The part of the text that decodes: up to the first "=" or foreign character.
template <typename Text>
std::string decodablePrefix(const Text& text)
{
    std::string prefix;
    for (const auto c : text) {
        // Through unsigned char for narrow text: a byte above 0x7F is foreign like any other.
        const auto code = sizeof(c) == 1 ? static_cast<char32_t>(static_cast<unsigned char>(c)) : static_cast<char32_t>(c);
        if (!isAlphabetCharacter(code))
            break;
        prefix.push_back(static_cast<char>(c));
    }
    return prefix;
}

std::string decodePrefix(std::string prefix)
{
    const std::size_t tail = prefix.size() % 4;
    if (tail == 1)
        prefix.pop_back(); // six bits make no byte
    const std::size_t bytes = prefix.size() / 4 * 3 + (tail == 2 ? 1 : tail == 3 ? 2 : 0);
    // The library decodes whole groups only: complete the last one with padding and
    // count the bytes it stands for ourselves.
    while (prefix.size() % 4 != 0)
        prefix.push_back('=');
    std::string out(prefix.size() / 4 * 3, '\0');
    if (!prefix.empty()) {
        const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
            reinterpret_cast<const unsigned char*>(prefix.data()), static_cast<int>(prefix.size()));
        if (written < 0)
            return std::string();
    }
    out.resize(bytes);
    return out;
}

std::string encode(const unsigned char* bytes, std::size_t length)
{
    if (!bytes || length == 0)
        return std::string();
    std::string out((length + 2) / 3 * 4 + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(length));
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return out;
}

} // namespace

tyxString base64Encode(const unsigned char* bytes, std::size_t length) { return utf8ToWide(encode(bytes, length)); }

void base64Encode(tyxString& out, const unsigned char* bytes, std::size_t length) { out = base64Encode(bytes, length); }

std::unique_ptr<unsigned char[]> base64DecodeText(const tyxString& text, std::size_t& length)
{
    const std::string bytes = decodePrefix(decodablePrefix(text.view()));
    length = bytes.size();
    auto buffer = std::make_unique<unsigned char[]>(bytes.size() + 1);
    std::memcpy(buffer.get(), bytes.data(), bytes.size());
    return buffer;
}

std::string bytesToBase64(const std::string& bytes)
{
    return encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string base64ToBytes(const std::string& text)
{
    return decodePrefix(decodablePrefix(text));
}
