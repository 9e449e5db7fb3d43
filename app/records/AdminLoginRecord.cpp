/*
 * Keeps the administrator's login as a table row and checks typed passwords against it.
 * setPassword hashes a typed password into the record and save writes it; checkPassword reads the
 * active row into a record of its own and leaves the comparison to verifyPassword.
 */
#include "app/records/AdminLoginRecord.h"

#include "app/records/LoginPassword.h"

const AdminLoginRecord::Schema& AdminLoginRecord::schema()
{
    static const Schema table{u"AdminLogin",
                              {
                                  text(u"UserName", 100, &AdminLoginRecord::UserName),
                                  text(u"Password", 100, &AdminLoginRecord::Password),
                              },
                              {u"UserName"}};
    return table;
}

int AdminLoginRecord::clear()
{
    clearColumns();
    UserName = u"ADMIN";
    return 1;
}

int AdminLoginRecord::save(tyxString& error)
{
    if (!requireText(UserName, u"User name is not set", error))
        return 0;
    if (!requireText(Password, u"Password is not set", error))
        return 0;
    // The hash replaces plain text in the field itself, so the record holds the hash even when
    // saveRow then fails.
    if (!LoginPassword::protect(Password, error))
        return 0;
    return saveRow(error);
}

void AdminLoginRecord::setPassword(const tyxString& password)
{
    Password = LoginPassword::hash(password);
}

bool AdminLoginRecord::verifyPassword(const tyxString& password) const
{
    return LoginPassword::verify(password, Password);
}

AdminLoginRecord::PasswordCheck AdminLoginRecord::checkPassword(const tyxString& password)
{
    AdminLoginRecord login;
    // An active row with an empty password counts as NotSet, not Refused, so this test comes
    // before the comparison.
    if (!login.loadActive() || login.Password.isEmpty())
        return PasswordCheck::NotSet;
    return login.verifyPassword(password) ? PasswordCheck::Accepted : PasswordCheck::Refused;
}
