/*
 * Checks a login name and password, sending ADMIN in any letter case to the administrator's
 * password and other names to the employee records.
 */
#include "app/shell/UserPassword.h"

#include "app/records/AdminLoginRecord.h"
#include "app/records/EmployeeRecord.h"

bool verifyUserPassword(const tyxString& userName, const tyxString& password, EmployeeRecord& employee)
{
    if (userName.equalsIgnoreCase(u"ADMIN")) {
        if (AdminLoginRecord::checkPassword(password) != AdminLoginRecord::PasswordCheck::Accepted)
            return false;
        employee.clear();
        employee.FirstName = u"ADMIN";
        employee.LastName = u"ADMIN";
        employee.UserName = u"ADMIN";
        return true;
    }
    if (userName.isEmpty() || !employee.findByUserName(userName))
        return false;
    // A wrong password still leaves the found employee loaded, so callers must go by the return
    // value.
    return employee.verifyPassword(password);
}
