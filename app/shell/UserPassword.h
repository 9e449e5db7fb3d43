#pragma once
#include "framework/core/tyxString.h"

class EmployeeRecord;

// True when the password is the login's own, compared exactly: the administrator's (an
// administrator without a password yet never matches) or the employee's, whose record is
// loaded into employee. For the administrator the record holds FirstName, LastName and
// UserName "ADMIN" and no key.
bool verifyUserPassword(const tyxString& userName, const tyxString& password, EmployeeRecord& employee);
