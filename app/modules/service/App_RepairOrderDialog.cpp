/*
 * Extends the service desk entry with what a phone repair needs: an IMEI, a pass code that can be
 * hidden or shown, and the repair controls held in RepairOrderFields. Records pass through the
 * base class's shared steps first, then through this class's two text fields and the repair
 * member. The Show box works apart from that path and changes only how the pass code is displayed.
 */
#include "app/modules/service/App_RepairOrderDialog.h"

#include "app/modules/service/ServiceReceipts.h"

namespace {

const ServiceDeskEntry::Traits cellularRepair = {
    u"Repair Order Entry", u"Find Repair Order", u"Please enter the repair order id and press Find again",
    u"Order not found", 600, 550, 440, true, false};

} // namespace

App_RepairOrderDialog::App_RepairOrderDialog(const tyxString& orderNumber)
    : ServiceDeskEntry(orderNumber, tyxString(), cellularRepair)
{
    // Starts hidden, in step with a Show box not yet checked; from then on otherAction sets the
    // mode.
    passCodeField.setPasswordMode(true);
    // The limit comes from the record, so field and record change together.
    passCodeField.setMaxLength(RepairOrderRecord::maximumPasswordBytes);
    showBox.setText(u"Show");
    // Without a handler of its own the box's clicks would not arrive at otherAction.
    showBox.setActionHandler(this);
}

void App_RepairOrderDialog::layOut(tyxFormLayout& layout)
{
    // The note area covers rows 9 and 10, 25 + 75 = 100 high. The Show box shares row 5 with the
    // pass code, one column to its right, so the two must move together.
    layout.insets(20)
        .columns({180, 120, tyxFormLayout::fill, 80, 80})
        .rows({30, 30, 30, 30, 25, 25, 25, 25, 25, 25, 75, 25, 25, 25, 10, 30})
        .fields({{0, u"Repair Order ID:", &numberField},
                 {1, u"Carrier:", &carrierField, 2},
                 {2, u"Customer:", &customerField, 2},
                 {3, u"IMEI:", &imeiField, 2},
                 {4, u"Telephone:", &telephoneField},
                 {5, u"Telephone Password:", &passCodeField},
                 {6, u"Payment Date:", &dateField, 2},
                 {7, u"Estimated Repair Amount:", &repair.estimateField},
                 {8, u"Deposit Amount:", &repair.depositField},
                 {9, u"Note:", nullptr},
                 {11, u"Repair Status:", &repair.statusBox, 2},
                 {13, u"Returned to Owner on:", &repair.returnedDateField, 2}})
        .cells({{&findButton, 2, 0, 2},
                {&carrierButton, 3, 1, 2},
                {&customerButton, 3, 2, 2},
                {&printButton, 3, 3, 2},
                {&showBox, 2, 5},
                {&noteArea, 1, 9, 4, 2},
                {&repair.returnedBox, 1, 12, 2},
                {&saveButton, 3, 15},
                {&closeButton, 4, 15}});
}

bool App_RepairOrderDialog::loadDocument(const tyxString& number)
{
    RepairOrderRecord order;
    if (!loadShared(number, order))
        return false;
    imeiField.setText(order.IMEI);
    passCodeField.setText(order.Password);
    repair.show(order);
    return true;
}

ServiceDeskEntry::Stored App_RepairOrderDialog::storeDocument(tyxString& error)
{
    RepairOrderRecord order;
    // Nothing is copied or saved when this fails; the caller learns it from notReloaded.
    if (!prepareShared(order))
        return Stored::notReloaded;
    order.IMEI = imeiField.getText();
    order.Password = passCodeField.getText();
    repair.store(order);
    return saveShared(order, error);
}

void App_RepairOrderDialog::printReceipt(const tyxString& number) { printRepairOrderReceipt(number); }

std::vector<tyxComponent*> App_RepairOrderDialog::entryControls()
{
    std::vector<tyxComponent*> controls = repair.entryControls();
    // The Show box stays out of the list, as it holds nothing that is stored.
    controls.insert(controls.end(), {&imeiField, &passCodeField});
    return controls;
}

// The code is revealed only while "Show" is checked, in either state.
void App_RepairOrderDialog::otherAction(ActionEvent& event)
{
    // Checked gives password mode false, unchecked gives true; actions from other sources are
    // ignored.
    if (event.sourceId == showBox.getId())
        passCodeField.setPasswordMode(!showBox.isChecked());
}
