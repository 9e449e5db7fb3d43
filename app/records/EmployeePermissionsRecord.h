#pragma once
#include "app/records/RecordTable.h"

// The 23 rights of one employee, one "Y"/"N" column each, keyed by the employee. The
// employee setup screen keeps one row per employee; the current user's rights are loaded
// through findByEmployeeID.
class EmployeePermissionsRecord : public RecordTable<EmployeePermissionsRecord> {
public:
    EmployeePermissionsRecord() { clear(); }
    static const Schema& schema();

    int save(tyxString& error);
    // The employee's active row updated last; 0 with every right false when none.
    int findByEmployeeID(const tyxString& employeeId) { return findWhere({{u"EmployeeID", employeeId}}); }

    tyxString EmployeeID;
    int IsAdministrator = 0;
    int EditBusinessSettings = 0;
    int EditEmailSetup = 0;
    int EditPaymentGateway = 0;
    int EditSMSCarriers = 0;
    int EditTaxRates = 0;
    int EditPaymentMethods = 0;
    int EditLaborHours = 0;
    int EditPayrollEntries = 0;
    int EditEmployees = 0;
    int EditSuppliers = 0;
    int EditRefunds = 0;
    int EditPayments = 0;
    int DeleteCustomers = 0;
    int EditGiftCards = 0;
    int DiscountOrders = 0;
    int ShipOrders = 0;
    int CreatePurchaseOrders = 0;
    int ReceiveInventory = 0;
    int SendMarketingMaterial = 0;
    int EditSalesCostBase = 0;
    int EditProducts = 0;
    int MakeInventoryAdjustments = 0;
};
