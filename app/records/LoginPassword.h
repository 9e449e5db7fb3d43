#pragma once
#include "framework/core/tyxString.h"

// The stored form of a login password, shared by the administrator and the employees.
// A record keeps the hash (PasswordHash) in its Password member; a value put there
// directly is a typed password and becomes its hash when the record is saved.
class LoginPassword {
public:
    // Turns a typed password into its hash in place; a hash or an empty text stays as it
    // is. False, with error set, when no hash can be made: the password is then not
    // stored at all rather than stored in the clear.
    static bool protect(tyxString& password, tyxString& error);
    // The hash of a typed password (empty for an empty one).
    static tyxString hash(const tyxString& password);
    // Exact comparison of a typed password with a stored hash; false when none is set.
    static bool verify(const tyxString& password, const tyxString& stored);
};
