#pragma once
#include <array>
#include <string>

// Where the field cipher's key comes from: the file "field.key" of the data folder, made
// with 16 random bytes on first use and read afterwards; or bytes set by a test. The key
// read is kept for the data folder it came from, so a changed folder reads its own file.
class FieldCipherKey {
public:
    using Key = std::array<unsigned char, 16>;

    // The key into key, or false with the reason in error (the key is never in it).
    static bool obtain(Key& key, std::string& error);
    // The reason of the latest failure of obtain, empty after a success.
    static std::string lastError();

    static void setFixed(const Key& key);
    // Back to the key file, which is read again at the next use.
    static void clearFixed();

    // The key file of a data folder: folder + "/field.key".
    static std::string keyFilePath(const std::string& dataFolder);
};
