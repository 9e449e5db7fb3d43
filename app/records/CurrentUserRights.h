#pragma once
#include "app/records/EmployeePermissionsRecord.h"

// The rights of whoever is logged in (a global object): every flag for the administrator
// (employee key "0", user "ADMIN"), the employee's own permissions row for anyone else,
// nothing when nobody is logged in. Read again whenever the logged-in user changes;
// callers must not keep the reference across a login.
EmployeePermissionsRecord& getCurrentUserRights();
// The login reads the rights afresh, so a right revoked since the last read is gone.
EmployeePermissionsRecord& reloadCurrentUserRights();
// The logout drops them: nothing runs with the rights of the user who left.
void dropCurrentUserRights();
