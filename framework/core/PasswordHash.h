#pragma once
#include "framework/core/tyxString.h"

// Login passwords are kept as salted slow hashes, never as anything that can be turned
// back into the password. The stored text fits the 40-character password columns:
//
//     "P" + Base64(9-byte random salt) + Base64(18-byte PBKDF2-HMAC-SHA256 key)
//
// 37 characters, all ASCII. The leading tag names the scheme and its cost (600000
// iterations), so a later scheme can be told apart from this one by its first character.
// The password's UTF-8 bytes are hashed as typed: comparison is exact, letter case counts.
class PasswordHash {
public:
    // The stored form of a password; a fresh salt each time, so two hashes of one password
    // differ. Empty for an empty password (there is nothing to protect, and callers treat
    // an empty stored text as "no password set") and when no random salt can be had.
    static tyxString hash(const tyxString& password);
    // True when stored is a hash of this scheme made from exactly this password. The
    // derived keys are compared in constant time. False for an empty or foreign stored
    // text, whatever the password.
    static bool verify(const tyxString& password, const tyxString& stored);
    // True when the text has the shape of a stored hash of this scheme.
    static bool isHash(const tyxString& stored);

    static constexpr int storedLength = 37;
};
