/*
 * Maps an employee's rights to table columns and lets a row be saved only when it names its
 * employee. The schema pairs each column with a member, and saveRow is reached after the ID check
 * has passed. The rights themselves are not examined on the way, so any combination can be stored.
 */
#include "app/records/EmployeePermissionsRecord.h"

#include "app/records/RecordChecks.h"

using Record = EmployeePermissionsRecord;

// A right is tied to its column only by its entry here. A new right needs both a member in the
// class and an entry in this list; a member alone would have no column.
const Record::Schema& Record::schema()
{
    // The members are int, not bool, which is why these columns use flagNumber where
    // EmployeeRecord uses flag for its bool members.
    static const Schema table{u"EmployeePermissions",
                              {
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                                  flagNumber(u"IsAdministrator", 1, &Record::IsAdministrator),
                                  flagNumber(u"EditBusinessSettings", 1, &Record::EditBusinessSettings),
                                  flagNumber(u"EditEmailSetup", 1, &Record::EditEmailSetup),
                                  flagNumber(u"EditPaymentGateway", 1, &Record::EditPaymentGateway),
                                  flagNumber(u"EditSMSCarriers", 1, &Record::EditSMSCarriers),
                                  flagNumber(u"EditTaxRates", 1, &Record::EditTaxRates),
                                  flagNumber(u"EditPaymentMethods", 1, &Record::EditPaymentMethods),
                                  flagNumber(u"EditLaborHours", 1, &Record::EditLaborHours),
                                  flagNumber(u"EditPayrollEntries", 1, &Record::EditPayrollEntries),
                                  flagNumber(u"EditEmployees", 1, &Record::EditEmployees),
                                  flagNumber(u"EditSuppliers", 1, &Record::EditSuppliers),
                                  flagNumber(u"EditRefunds", 1, &Record::EditRefunds),
                                  flagNumber(u"EditPayments", 1, &Record::EditPayments),
                                  flagNumber(u"DeleteCustomers", 1, &Record::DeleteCustomers),
                                  flagNumber(u"EditGiftCards", 1, &Record::EditGiftCards),
                                  flagNumber(u"DiscountOrders", 1, &Record::DiscountOrders),
                                  flagNumber(u"ShipOrders", 1, &Record::ShipOrders),
                                  flagNumber(u"CreatePurchaseOrders", 1, &Record::CreatePurchaseOrders),
                                  flagNumber(u"ReceiveInventory", 1, &Record::ReceiveInventory),
                                  flagNumber(u"SendMarketingMaterial", 1, &Record::SendMarketingMaterial),
                                  flagNumber(u"EditSalesCostBase", 1, &Record::EditSalesCostBase),
                                  flagNumber(u"EditProducts", 1, &Record::EditProducts),
                                  flagNumber(u"MakeInventoryAdjustments", 1, &Record::MakeInventoryAdjustments),
                              },
                              {u"EmployeeID"},
                              {u"EmployeeID"}};
    return table;
}

// Returns 0 with the reason in error when the ID is missing, otherwise whatever saveRow returns.
// No search for an existing row of the same employee is made here; keeping to one row is up to the
// caller.
int Record::save(tyxString& error)
{
    // The ID is the value findByEmployeeID searches by, so a row without it could not be found for
    // any employee.
    if (!requireTrimmed(EmployeeID, u"Employee ID not set", error))
        return 0;
    return saveRow(error);
}
