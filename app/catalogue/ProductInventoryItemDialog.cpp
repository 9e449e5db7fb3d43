#include "app/catalogue/ProductInventoryItemDialog.h"

#include "app/records/SupplierRecord.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/TypedNumber.h"

#include <vector>

ProductInventoryItemDialog::ProductInventoryItemDialog(const tyxString& product) : productId(product)
{
    setUpButtons({{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

ProductInventoryItemDialog::~ProductInventoryItemDialog() = default;

void ProductInventoryItemDialog::windowOpened(WindowEvent&) { buildUi(); }

void ProductInventoryItemDialog::buildUi()
{
    setTitle(tyxString());
    setSize(500, 210);
    setCentered(1);
    accepted = 0;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || form.isApplied())
        return;
    form.insets(20, 10, 20, 10)
        .columns({200, tyxFormLayout::fill, 80, 80})
        .rows({25, 25, 25, 15, 25})
        .fields({{0, u"Supplier:", &supplierBox, 3},
                 {1, u"Quantity:", &quantityField},
                 {2, u"Cost Per Unit:", &costField}})
        .cells({{&okButton, 2, 4}, {&cancelButton, 3, 4}});
    form.applyTo(*panel);
    std::vector<SupplierRecord> suppliers;
    SupplierRecord::listActive(suppliers);
    for (const SupplierRecord& supplier : suppliers)
        supplierBox.addItem(supplier.Name, supplier.getUid(), 1);
    if (!supplierId.isEmpty())
        supplierBox.setSelectedValue(supplierId);
    quantityField.setText(quantityText);
    costField.setText(costText);
    setFocusTo(&supplierBox);
}

void ProductInventoryItemDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        onOk();
    else if (event.sourceId == cancelButton.getId())
        closeWithCancel();
}

void ProductInventoryItemDialog::onAccept() { onOk(); }

void ProductInventoryItemDialog::onCancel() { closeWithCancel(); }

void ProductInventoryItemDialog::onOk()
{
    supplierId = supplierBox.getSelectedIndex() >= 0 ? supplierBox.getSelectedValue() : tyxString();
    if (supplierId.isEmpty()) {
        showErrorMessage(u"Please enter a supplier", tyxString());
        return;
    }
    quantityText = quantityField.getText();
    // Only the whole units count for stock: a fraction alone is no receipt.
    if (!(quantityText.toLong() > 0)) {
        showErrorMessage(u"Please enter a quantity", tyxString());
        return;
    }
    costText = costField.getText();
    double cost = 0;
    if (!takeTypedNumber(*this, costText, u"Cost Per Unit:", false, cost))
        return;
    accepted = 1;
    dismiss();
}

void ProductInventoryItemDialog::closeWithCancel()
{
    accepted = 0;
    dismiss();
}
