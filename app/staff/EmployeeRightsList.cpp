/*
 * Maps an employee's permission flags to a check list and back through one shared table of key,
 * caption and flag pointer. fill shows a record's flags as ticks, requested turns the ticks into a
 * separate request record, and apply merges that request into the stored record under the editor's
 * own flags. The captions apply returns go to warningText, which joins them into one message.
 */
#include "app/staff/EmployeeRightsList.h"

#include "framework/widgets/tyxMultiOptionsTable.h"
#include "framework/widgets/tyxOptionItem.h"

namespace {

using P = EmployeePermissionsRecord;
constexpr const char16_t* groupName = u"Permissions";

} // namespace

const std::vector<EmployeeRightsList::Right>& EmployeeRightsList::rights()
{
    // Built on the first call and shared by fill, requested and apply, so an entry added here is
    // shown, read back and merged by all three. The order also decides the order of captions in
    // the warning.
    static const std::vector<Right> list{
        {u"EditBusinessSettings", u"Edit Business Settings", &P::EditBusinessSettings},
        {u"EditEmailSetup", u"Edit Email Setup", &P::EditEmailSetup},
        {u"EditPaymentGateway", u"Edit Payment Gateway", &P::EditPaymentGateway},
        {u"EditSMSCarriers", u"Edit SMS Carriers", &P::EditSMSCarriers},
        {u"EditTaxRates", u"Edit Tax Rates", &P::EditTaxRates},
        {u"EditPaymentMethods", u"Edit Payment Methods", &P::EditPaymentMethods},
        {u"EditLaborHours", u"Edit Labor Hours", &P::EditLaborHours},
        {u"EditPayrollEntries", u"Edit Payroll Entries", &P::EditPayrollEntries},
        {u"EditEmployees", u"Edit Employees", &P::EditEmployees},
        {u"EditSuppliers", u"Edit Suppliers", &P::EditSuppliers},
        {u"EditRefunds", u"Edit Refunds", &P::EditRefunds},
        {u"EditPayments", u"Edit Payments", &P::EditPayments},
        {u"DeleteCustomers", u"Delete Customers", &P::DeleteCustomers},
        {u"EditGiftCards", u"Edit Gift Cards", &P::EditGiftCards},
        {u"DiscountOrders", u"Discount Orders", &P::DiscountOrders},
        {u"ShipOrders", u"Ship Orders", &P::ShipOrders},
        {u"CreatePurchaseOrders", u"Create Purchase Orders", &P::CreatePurchaseOrders},
        {u"ReceiveInventory", u"Receive Inventory", &P::ReceiveInventory},
        {u"SendMarketingMaterial", u"Send Marketing Notifications", &P::SendMarketingMaterial},
        {u"EditSalesCostBase", u"Edit Sales Cost Base", &P::EditSalesCostBase},
        {u"EditProducts", u"Edit Products", &P::EditProducts},
        {u"MakeInventoryAdjustments", u"Make Inventory Adjustments", &P::MakeInventoryAdjustments},
    };
    return list;
}

void EmployeeRightsList::fill(tyxMultiOptionsTable& list, const EmployeePermissionsRecord& permissions)
{
    list.clear();
    list.setPricesShown(false);
    list.addGroup(groupName, true);
    // The key travels with the option because requested finds the flag again by comparing option
    // ids with it.
    for (const Right& right : rights())
        list.addOption(groupName, right.key, right.caption, right.key, 0, permissions.*right.flag != 0, tyxString());
}

void EmployeeRightsList::selectAll(tyxMultiOptionsTable& list) { list.setMultiChoiceSelected(true); }

EmployeePermissionsRecord EmployeeRightsList::requested(const tyxMultiOptionsTable& list, bool isAdministrator)
{
    // Ticks are the only rights written below, so an unticked right keeps the value a new record
    // starts with.
    EmployeePermissionsRecord request;
    request.IsAdministrator = isAdministrator ? 1 : 0;
    std::vector<tyxOptionItem> selected;
    list.getSelectedOptions(selected);
    // An id that matches no key is ignored.
    for (const tyxOptionItem& option : selected)
        for (const Right& right : rights())
            if (option.optionId.equalsIgnoreCase(right.key))
                request.*right.flag = 1;
    return request;
}

std::vector<tyxString> EmployeeRightsList::apply(const EmployeePermissionsRecord& request,
                                                 const EmployeePermissionsRecord& editor,
                                                 EmployeePermissionsRecord& stored)
{
    std::vector<tyxString> leftUnchanged;
    // Both sides are reduced to 0 or 1 first, so a stored 5 against a wanted 1 counts as no change
    // and stays 5. With wanted 1, held 0 and an editor flag of 0, stored stays 0 and the caption
    // is reported.
    auto settle = [&](int P::*flag, const char16_t* caption) {
        const int wanted = request.*flag != 0 ? 1 : 0;
        const int held = stored.*flag != 0 ? 1 : 0;
        if (wanted == held)
            return;
        if (editor.*flag != 0)
            stored.*flag = wanted;
        else
            leftUnchanged.emplace_back(caption);
    };
    // This flag is not in rights(), so it needs its own call; going first puts its caption at the
    // head of the warning.
    settle(&P::IsAdministrator, administratorCaption);
    for (const Right& right : rights())
        settle(right.flag, right.caption);
    return leftUnchanged;
}

tyxString EmployeeRightsList::warningText(const std::vector<tyxString>& leftUnchanged)
{
    // An empty vector still yields this lead sentence, so the caller has to test for an empty list
    // before showing it.
    tyxString text = u"Only rights you hold yourself can be granted or removed. Left unchanged: ";
    for (std::size_t i = 0; i < leftUnchanged.size(); ++i) {
        if (i > 0)
            text += u", ";
        text += leftUnchanged[i];
    }
    return text;
}
