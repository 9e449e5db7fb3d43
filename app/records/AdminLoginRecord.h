#pragma once
#include "app/records/RecordTable.h"

// The administrator's login, the one user who is not an employee. Password holds the
// stored hash (PasswordHash), never the password itself: there is nothing to decipher and
// no default. A database without an active row has no administrator password yet; the
// shell then asks for a new one and saves it.
class AdminLoginRecord : public RecordTable<AdminLoginRecord> {
public:
    enum class PasswordCheck {
        Accepted,
        Refused,
        // No active row, or one without a password: a new password must be set first.
        NotSet
    };

    AdminLoginRecord() { clear(); }
    static const Schema& schema();

    // UserName "ADMIN", Password empty.
    int clear();
    // 0 when there is no active row; the record then keeps the clear values.
    using RecordTable::loadActive;
    // Inserts when the record has no key, else updates. A Password that is not yet a hash
    // (set directly rather than through setPassword) is hashed before it is written.
    int save(tyxString& error);

    // Replaces the stored hash by the hash of a typed password (empty for an empty one).
    void setPassword(const tyxString& password);
    // Exact comparison with the stored hash.
    bool verifyPassword(const tyxString& password) const;
    // Loads the active row and checks the typed password against it.
    static PasswordCheck checkPassword(const tyxString& password);

    tyxString UserName;
    tyxString Password;
};
