/*
 * Adapts the service desk entry to a repair order that has no carrier, IMEI or pass code on its
 * form. The repair controls sit in a RepairOrderFields member, which fills them from a record,
 * writes them back and lists them, so this class mainly places them and passes the record between
 * that member and the base class.
 */
#include "app/modules/service/App_GeneralRepair.h"

#include "app/modules/service/ServiceReceipts.h"

namespace {

// The two flags at the end are the reverse of those App_RepairOrderDialog passes.
const ServiceDeskEntry::Traits generalRepair = {
    u"Repair Order Entry", u"Find Repair Order", u"Please enter the repair order id and press Find again",
    u"Repair not found", 600, 475, 440, false, true};

} // namespace

App_GeneralRepair::App_GeneralRepair(const tyxString& orderNumber, const tyxString& customer)
    : ServiceDeskEntry(orderNumber, customer, generalRepair)
{
}

void App_GeneralRepair::layOut(tyxFormLayout& layout)
{
    // The note area covers rows 6 and 7, 25 + 75 = 100 high, which is why the status follows in
    // row 8. A row added above means renumbering those below in both the fields and the cells.
    layout.insets(20)
        .columns({180, 120, tyxFormLayout::fill, 80, 80})
        .rows({30, 30, 30, 25, 25, 25, 25, 75, 25, 25, 25, 10, 30})
        .fields({{0, u"Repair Order ID:", &numberField, 2},
                 {1, u"Customer:", &customerField, 2},
                 {2, u"Telephone:", &telephoneField, 2},
                 {3, u"Payment Date:", &dateField, 2},
                 {4, u"Estimated Repair Amount:", &repair.estimateField},
                 {5, u"Deposit Amount:", &repair.depositField},
                 {6, u"Note:", nullptr},
                 {8, u"Repair Status:", &repair.statusBox, 2},
                 {10, u"Returned to Owner on:", &repair.returnedDateField, 2}})
        .cells({{&findButton, 3, 0, 2},
                {&customerButton, 3, 1, 2},
                {&printButton, 3, 2, 2},
                {&noteArea, 1, 6, 4, 2},
                {&repair.returnedBox, 1, 9, 2},
                {&saveButton, 3, 12},
                {&closeButton, 4, 12}});
}

bool App_GeneralRepair::loadDocument(const tyxString& number)
{
    RepairOrderRecord order;
    // A failed load returns before the repair controls are touched.
    if (!loadShared(number, order))
        return false;
    repair.show(order);
    return true;
}

// The carrier, IMEI and pass code of the row stay as they were loaded.
ServiceDeskEntry::Stored App_GeneralRepair::storeDocument(tyxString& error)
{
    RepairOrderRecord order;
    if (!prepareShared(order))
        return Stored::notReloaded;
    // The controls' values must be in the record before saveShared receives it.
    repair.store(order);
    return saveShared(order, error);
}

void App_GeneralRepair::printReceipt(const tyxString& number) { printGeneralRepairReceipt(number); }

std::vector<tyxComponent*> App_GeneralRepair::entryControls() { return repair.entryControls(); }
