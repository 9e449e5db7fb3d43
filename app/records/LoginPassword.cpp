/*
 * Puts the password rules of the login records in front of PasswordHash, which does the hashing
 * and comparing.
 */
#include "app/records/LoginPassword.h"

#include "framework/core/PasswordHash.h"

bool LoginPassword::protect(tyxString& password, tyxString& error)
{
    // Letting a hash through keeps a loaded record that is saved again from having its hash
    // hashed, which would lock out the real password.
    if (password.isEmpty() || PasswordHash::isHash(password))
        return true;
    const tyxString hashed = PasswordHash::hash(password);
    if (hashed.isEmpty()) {
        error = u"Password could not be protected";
        return false;
    }
    password = hashed;
    return true;
}

tyxString LoginPassword::hash(const tyxString& password) { return PasswordHash::hash(password); }

bool LoginPassword::verify(const tyxString& password, const tyxString& stored)
{
    return PasswordHash::verify(password, stored);
}
