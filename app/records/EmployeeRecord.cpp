/*
 * Maps the Employee table and handles the steps that need more than a plain column copy: the
 * commission range after a load, and the password on its way to the table. A save passes the name
 * check, then the password step, then the row write, and stops at the first that fails. Setting
 * and verifying a password both go through LoginPassword and work on the Password member in
 * memory.
 */
#include "app/records/EmployeeRecord.h"

#include "app/records/LoginPassword.h"

using Record = EmployeeRecord;

const Record::Schema& Record::schema()
{
    // MarketingMethod and Active are declared without a member, so the table has these columns but
    // a record offers no field to read or set them.
    static const Schema table{u"Employee",
                              {
                                  text(u"FirstName", 40, &Record::FirstName),
                                  text(u"LastName", 40, &Record::LastName),
                                  text(u"MiddleName", 30, &Record::MiddleName),
                                  text(u"TitleID", 40, &Record::TitleID),
                                  text(u"DateOfBirth", 10, &Record::DateOfBirth),
                                  text(u"AddressLine1", 70, &Record::AddressLine1),
                                  text(u"AddressLine2", 70, &Record::AddressLine2),
                                  text(u"Telephone", 20, &Record::Telephone),
                                  text(u"MobilePhone", 20, &Record::MobilePhone),
                                  text(u"Email", 60, &Record::Email),
                                  text(u"Website", 100, &Record::Website),
                                  text(u"HireDate", 10, &Record::HireDate),
                                  text(u"TerminationDate", 10, &Record::TerminationDate),
                                  declared(u"MarketingMethod", 20),
                                  text(u"AnniversaryDate", 10, &Record::AnniversaryDate),
                                  text(u"Gender", 1, &Record::Gender),
                                  text(u"ManagerID", 40, &Record::ManagerID),
                                  text(u"DepartmentID", 40, &Record::DepartmentID),
                                  text(u"UserName", 40, &Record::UserName),
                                  text(u"Password", 40, &Record::Password),
                                  flag(u"IsAdministrator", 2, &Record::IsAdministrator),
                                  text(u"TaxID", 30, &Record::TaxID),
                                  amount(u"CommissionRate", &Record::CommissionRate),
                                  amount(u"Salary", &Record::Salary),
                                  text(u"SalaryBasis", 20, &Record::SalaryBasis),
                                  text(u"Picture", 40, &Record::Picture),
                                  flag(u"IsServiceStaff", 1, &Record::IsServiceStaff),
                                  declared(u"Active", 1),
                              },
                              {u"FirstName", u"LastName", u"DateOfBirth", u"Telephone", u"Email", u"UserName"},
                              {u"UserName"}};
    return table;
}

// Private, and reached by the base class through the friend declaration in the header.
void Record::afterLoad()
{
    // A stored rate of 12.5 is kept, while 150 or -5 becomes 0 in the loaded record.
    keepPercent(CommissionRate);
}

int Record::save(tyxString& error)
{
    // Runs before the password step, so a record refused for its names still has Password as the
    // caller left it.
    if (!checkPersonNames(error))
        return 0;
    // Password is passed itself, not a copy, so the member takes the hashed form before the row is
    // written. A failure here ends the save with nothing written.
    if (!LoginPassword::protect(Password, error))
        return 0;
    return saveRow(error);
}

// Changes only the record in memory; the new hash reaches the table with the next save.
void Record::setPassword(const tyxString& password)
{
    Password = LoginPassword::hash(password);
}

bool Record::verifyPassword(const tyxString& password) const
{
    // The typed password comes first and the stored hash second; both are strings, so swapping
    // them would still compile.
    return LoginPassword::verify(password, Password);
}
