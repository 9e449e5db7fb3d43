#include "app/catalogue/ConsignmentEditor.h"

#include "app/catalogue/ProductConsignmentDialog.h"
#include "app/records/ConsignmentRecord.h"
#include "app/records/ProductPartRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/tyxComponent.h"

namespace {

void showError(tyxComponent* parent, const tyxString& text)
{
    if (parent)
        parent->showErrorMessage(text, tyxString());
    else
        showCoreMessage(tyxString(), text, MessageBoxKind::Error);
}

} // namespace

int editConsignment(tyxComponent* parent, const tyxString& productId, const tyxString& partId, bool& isConsignment)
{
    ProductPartRecord part;
    if (!partId.isEmpty() && part.findByUid(partId) != 1) {
        showError(parent, u"Error retrieving the selected part record from the database");
        return 0;
    }
    // The product's own detail is the row without a serial number: a unit's row shown here
    // would be saved over with an empty serial.
    ConsignmentRecord detail;
    const bool found = partId.isEmpty() ? detail.findProductDetail(productId) == 1
                                        : detail.findByProductAndSerial(part.ProductID, part.SerialNumber) == 1;
    if (!found)
        detail.clear();

    ProductConsignmentDialog dialog;
    dialog.setTitle(partId.isEmpty() ? u"Product Consignment Detail" : u"Part Consignment Detail");
    dialog.isConsignment = found;
    dialog.ownerName = detail.OwnerName;
    dialog.ownerIdentification = detail.OwnerIdentification;
    dialog.minimumSellingPrice = detail.MinimumSellingPrice;
    dialog.showModal(parent);
    if (dialog.accepted != 1)
        return 0;

    tyxString error;
    int stored = 0;
    if (dialog.isConsignment) {
        detail.ProductID = productId;
        detail.SerialNumber = partId.isEmpty() ? tyxString() : part.SerialNumber;
        detail.OwnerName = dialog.ownerName;
        detail.OwnerIdentification = dialog.ownerIdentification;
        detail.MinimumSellingPrice = dialog.minimumSellingPrice;
        stored = detail.saveWithUnit(partId, error);
    } else {
        if (!found)
            return 0;
        stored = ConsignmentRecord::removeWithUnit(detail.getUid(), partId, error);
    }
    if (stored == 1) {
        isConsignment = dialog.isConsignment;
        return 1;
    }
    if (!error.isEmpty())
        showError(parent, error);
    return 0;
}
