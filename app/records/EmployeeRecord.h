#pragma once
#include "app/records/RecordTable.h"

// A member of staff, with the login every user but the administrator signs in with.
// Password holds the stored hash (PasswordHash), never the password: a form shows an
// empty field and a typed value replaces the hash through setPassword.
class EmployeeRecord : public RecordTable<EmployeeRecord> {
public:
    EmployeeRecord() { clear(); }
    static const Schema& schema();

    // A new employee with the same first and last name and both address lines as an
    // active one is refused; an update makes no such test. The record does not check that
    // UserName is unique (the screens do, with findByUserName). A Password that is not yet
    // a hash is hashed before it is written.
    int save(tyxString& error);
    using RecordTable::findByUid;
    // Letter case ignored; active employees only.
    int findByUserName(const tyxString& userName) { return findWhere({{u"UserName", userName}}); }

    void setPassword(const tyxString& password);
    // Exact comparison with the stored hash; false when no password is set.
    bool verifyPassword(const tyxString& password) const;

    tyxString FirstName;
    tyxString LastName;
    tyxString MiddleName;
    tyxString DateOfBirth;
    tyxString AddressLine1;
    tyxString AddressLine2;
    tyxString Telephone;
    tyxString MobilePhone;
    tyxString Email;
    tyxString Website;
    tyxString HireDate;
    tyxString TerminationDate;
    tyxString AnniversaryDate;
    tyxString Gender;
    tyxString ManagerID;
    tyxString DepartmentID;
    tyxString UserName;
    tyxString Password;
    bool IsAdministrator = false;
    tyxString TaxID;
    tyxString TitleID;
    // Percent, 0 to 100; a stored value outside loads as 0.
    double CommissionRate = 0;
    double Salary = 0;
    tyxString SalaryBasis;
    tyxString Picture;
    bool IsServiceStaff = false;

private:
    friend class RecordTable<EmployeeRecord>;
    void afterLoad();
};
