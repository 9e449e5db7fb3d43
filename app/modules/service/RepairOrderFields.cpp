/*
 * Moves the repair part of an order between a RepairOrderRecord and its entry controls: the
 * constructor sets the controls up once, show fills them from a record and store writes them back.
 */
#include "app/modules/service/RepairOrderFields.h"

namespace {

const char16_t* const statuses[] = {u"Not Started", u"In Progress", u"Repaired", u"Cannot Repair",
                                    RepairOrderFields::returnedStatus};

} // namespace

RepairOrderFields::RepairOrderFields()
{
    estimateField.setNumericMask(2);
    depositField.setNumericMask(2);
    for (const char16_t* status : statuses)
        statusBox.addItem(status, status, 0);
    returnedBox.setText(u"Returned to Owner");
}

void RepairOrderFields::show(const RepairOrderRecord& order)
{
    estimateField.setText(tyxString::fromDouble(order.EstimatedRepairAmount, 2));
    depositField.setText(tyxString::fromDouble(order.PaymentAmount, 2));
    // A stored status that is not in the list clears the selection, so the status of an order
    // shown earlier does not remain.
    if (!statusBox.setSelectedValue(order.RepairStatus))
        statusBox.setSelectedIndex(-1);
    returnedBox.setChecked(order.ReturnedToOwner != 0);
    // An empty date shows as today.
    returnedDateField.setDate(order.ReturnedToOwnerDate);
}

void RepairOrderFields::store(RepairOrderRecord& order) const
{
    order.EstimatedRepairAmount = estimateField.getText().toDouble();
    order.PaymentAmount = depositField.getText().toDouble();
    order.ReturnedToOwner = returnedBox.isChecked() ? 1 : 0;
    order.RepairStatus = returnedBox.isChecked() ? tyxString(returnedStatus) : statusBox.getSelectedValue();
    // The check box decides, not the selector: show puts today there for an empty date, and that
    // must not be stored for an item that was not returned.
    order.ReturnedToOwnerDate = returnedBox.isChecked() ? returnedDateField.getDate() : tyxString();
}
