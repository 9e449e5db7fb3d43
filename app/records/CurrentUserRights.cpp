#include "app/records/CurrentUserRights.h"

#include "framework/core/GlobalObjects.h"
#include "framework/core/tyxApplication.h"

#include <memory>

namespace {

std::unique_ptr<EmployeePermissionsRecord>& rightsHolder()
{
    static std::unique_ptr<EmployeePermissionsRecord> rights;
    return rights;
}

EmployeePermissionsRecord& currentUserRights()
{
    std::unique_ptr<EmployeePermissionsRecord>& rights = rightsHolder();
    if (!rights) {
        rights = std::make_unique<EmployeePermissionsRecord>();
        registerGlobalTeardown(GlobalObject::currentUserRights, [] { rightsHolder().reset(); });
    }
    return *rights;
}

void grantEverything(EmployeePermissionsRecord& rights)
{
    for (int* flag :
         {&rights.IsAdministrator, &rights.EditBusinessSettings, &rights.EditEmailSetup, &rights.EditPaymentGateway,
          &rights.EditSMSCarriers, &rights.EditTaxRates, &rights.EditPaymentMethods, &rights.EditLaborHours,
          &rights.EditPayrollEntries, &rights.EditEmployees, &rights.EditSuppliers, &rights.EditRefunds,
          &rights.EditPayments, &rights.DeleteCustomers, &rights.EditGiftCards, &rights.DiscountOrders,
          &rights.ShipOrders, &rights.CreatePurchaseOrders, &rights.ReceiveInventory, &rights.SendMarketingMaterial,
          &rights.EditSalesCostBase, &rights.EditProducts, &rights.MakeInventoryAdjustments})
        *flag = 1;
}

} // namespace

EmployeePermissionsRecord& getCurrentUserRights()
{
    EmployeePermissionsRecord& rights = currentUserRights();
    const tyxApplication& application = theApplication();
    const tyxString employeeId = application.getCurrentEmployeeId();
    if (employeeId.isEmpty()) {
        rights.clear();
        return rights;
    }
    if (employeeId.equalsIgnoreCase(u"0") && application.getCurrentUserName().equalsIgnoreCase(u"ADMIN")) {
        if (!rights.EmployeeID.equalsIgnoreCase(u"0")) {
            rights.EmployeeID = u"0";
            grantEverything(rights);
        }
        return rights;
    }
    if (rights.EmployeeID.isEmpty() || !rights.EmployeeID.equalsIgnoreCase(employeeId)) {
        if (!rights.findByEmployeeID(employeeId))
            rights.clear();
    }
    return rights;
}

EmployeePermissionsRecord& reloadCurrentUserRights()
{
    currentUserRights().clear();
    return getCurrentUserRights();
}

void dropCurrentUserRights() { currentUserRights().clear(); }
