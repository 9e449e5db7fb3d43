#include "app/records/AdminLoginRecord.h"

#include "framework/core/PasswordHash.h"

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
    if (UserName.isEmpty()) {
        error = u"User name is not set";
        return 0;
    }
    if (Password.isEmpty()) {
        error = u"Password is not set";
        return 0;
    }
    if (!PasswordHash::isHash(Password)) {
        const tyxString hashed = PasswordHash::hash(Password);
        if (hashed.isEmpty()) {
            error = u"Password could not be protected";
            return 0;
        }
        Password = hashed;
    }
    return saveRow(error);
}

void AdminLoginRecord::setPassword(const tyxString& password)
{
    Password = PasswordHash::hash(password);
}

bool AdminLoginRecord::verifyPassword(const tyxString& password) const
{
    return PasswordHash::verify(password, Password);
}

AdminLoginRecord::PasswordCheck AdminLoginRecord::checkPassword(const tyxString& password)
{
    AdminLoginRecord login;
    if (!login.loadActive() || login.Password.isEmpty())
        return PasswordCheck::NotSet;
    return login.verifyPassword(password) ? PasswordCheck::Accepted : PasswordCheck::Refused;
}
