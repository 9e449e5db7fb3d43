#pragma once
#include <array>
#include <string>

// Where the field cipher's key comes from: the file "field.key" of the data folder, made
// with 16 random bytes on first use and read afterwards; or bytes set by a test. The key
// read is kept for the data folder it came from, so a changed folder reads its own file.
//
// Beside the secrets the settings file keeps a check value of the key ("Security",
// "FieldKeyCheck": a keyed hash of a fixed text, never the key), written at the first
// encipher (or the first value proven to be ours) once the settings file exists. A check
// value means secrets were enciphered with that key (in the settings file or the
// database): then a missing key file is never replaced by a new key, and a key file whose
// check differs is refused, so a restore that forgot the key file is reported instead of
// losing every secret for good. A settings file without a check value whose "Password"
// or "DatabaseLoginPassword" is shaped like a cipher text (written before check values
// were kept) counts as holding secrets too. A key made but not used yet can still be replaced by the
// key file of another station, as stations sharing one database must.
class FieldCipherKey {
public:
    using Key = std::array<unsigned char, 16>;

    // The key into key, or false with the reason in error (the key is never in it).
    // mayCreate false (deciphering) never makes a key: nothing can be enciphered under a
    // key that does not exist yet, so a missing one was lost.
    static bool obtain(Key& key, std::string& error, bool mayCreate = true);
    // The key obtained last enciphered something, or proved to decipher a stored value:
    // its check value goes into the settings file if not there yet.
    static void noteKeyInUse();
    // The check value stored for a key: Base64 of a truncated HMAC-SHA256 of a fixed text.
    static std::string checkValue(const Key& key);
    // The reason of the latest failure of obtain, empty after a success.
    static std::string lastError();

    static void setFixed(const Key& key);
    // Back to the key file, which is read again at the next use.
    static void clearFixed();

    // The key file of a data folder: folder + "/field.key".
    static std::string keyFilePath(const std::string& dataFolder);
};
