/*
 * Copies the dialog's public members into the fields on opening and back again on OK. The
 * constructor sets up the controls and their limits; buildUi, run when the window opens, lays them
 * out and fills them. Buttons and the accept and cancel events all end in onOk or closeWithCancel,
 * which record the outcome in accepted before dismissing the window.
 */
#include "app/catalogue/ProductConsignmentDialog.h"

#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int fill = tyxFormLayout::fill;

} // namespace

ProductConsignmentDialog::ProductConsignmentDialog()
{
    setUpButtons({{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    consignmentBox.setText(u"Consignment");
    // The lengths of the stored columns, so what is typed is what is kept.
    ownerNameField.setMaxLength(50);
    ownerIdentificationField.setMaxLength(40);
    priceField.setNumericMask(2);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

ProductConsignmentDialog::~ProductConsignmentDialog() = default;

void ProductConsignmentDialog::windowOpened(WindowEvent&) { buildUi(); }

void ProductConsignmentDialog::buildUi()
{
    setSize(500, 240);
    setCentered(1);
    // Cleared at opening, so an answer left from an earlier showing cannot pass for this one.
    accepted = 0;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr)
        return;
    // The layout is applied once, while the values below are refilled from the members at every
    // build.
    if (!form.isApplied())
        form.insets(20, 10, 20, 10)
            .columns({200, fill, 80, 80})
            .rows({25, 25, 25, 25, 15, 25})
            .cells({{&consignmentBox, 1, 0, 3}})
            .fields({{1, u"Owner Name:", &ownerNameField, 3},
                     {2, u"Owner Identification:", &ownerIdentificationField, 3},
                     {3, u"Minimum Selling Price:", &priceField}})
            .cells({{&okButton, 2, 5}, {&cancelButton, 3, 5}})
            .applyTo(*panel);
    consignmentBox.setChecked(isConsignment);
    ownerNameField.setText(ownerName);
    ownerIdentificationField.setText(ownerIdentification);
    priceField.setText(tyxString::fromDouble(minimumSellingPrice, 2));
    setFocusTo(&ownerNameField);
}

void ProductConsignmentDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void ProductConsignmentDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        onOk();
    else if (event.sourceId == cancelButton.getId())
        closeWithCancel();
}

void ProductConsignmentDialog::onAccept() { onOk(); }

void ProductConsignmentDialog::onCancel() { closeWithCancel(); }

// The members take the typed values before the check, so they count as the answer only when
// accepted is 1.
void ProductConsignmentDialog::onOk()
{
    isConsignment = consignmentBox.isChecked() != 0;
    ownerName = ownerNameField.getText();
    ownerIdentification = ownerIdentificationField.getText();
    minimumSellingPrice = priceField.getText().toDouble();
    // An owner is required just for consignment goods; with the box clear, an empty name passes.
    if (isConsignment && ownerName.isEmpty()) {
        showErrorMessage(u"Please enter the owner name", tyxString());
        return;
    }
    accepted = 1;
    dismiss();
}

void ProductConsignmentDialog::closeWithCancel()
{
    accepted = 0;
    dismiss();
}
