/*
 * Gathers what a gift certificate shows and hands it to the printing component. The certificate is
 * looked up by number first; business, customer and issuer follow, and success is judged from the
 * component's error text after printing.
 */
#include "app/documents/GiftCertificatePrint.h"

#include "app/records/CustomerRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/GiftCertificateRecord.h"
#include "app/shell/CompanyInformation.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxGiftCertificate.h"

bool printGiftCertificate(const tyxString& number, tyxString* file)
{
    GiftCertificateRecord certificate;
    if (number.isEmpty() || certificate.findByNativeID(number) != 1)
        return false;
    CompanyInformation information{};
    loadCompanyInformation(theApplication().getDatabase(), &information);
    CustomerRecord customer;
    // When the customer is not found, the stored key is printed in place of the name.
    const tyxString customerName =
        customer.findByUid(certificate.CustomerID) == 1 ? customer.Name : certificate.CustomerID;
    // The administrator is no employee: the stored key ("0") is printed as it is.
    EmployeeRecord employee;
    const tyxString issuerName = !certificate.IssuedByEmployeeID.isEmpty() &&
                                         employee.findByUid(certificate.IssuedByEmployeeID) == 1
                                     ? employee.FirstName + u" " + employee.LastName
                                     : certificate.IssuedByEmployeeID;
    tyxGiftCertificate printed;
    printed.setTexts(theApplication().getDataFolder() + u"/images/logoicon.gif", companyField(information.companyName),
                     number, certificate.IssuedToName, customerName, issuerName,
                     formatDateForDisplay(certificate.ExpirationDate), formatDateForDisplay(certificate.IssuedDate),
                     tyxString::fromDouble(certificate.Value, 2));
    // The texts are set beforehand, and the output file and error text are read only after this
    // call.
    printed.print();
    if (file != nullptr)
        *file = printed.getLastOutputFile();
    // The file name is copied before this test, so the caller's text is assigned after a failed
    // print as well.
    return printed.getLastPrintError().isEmpty();
}
