/*
 * Shows the current tax rates in three numeric fields and hands the edited texts back to the
 * record, which decides what to store. One record object serves both the load and the save. The
 * Save button and the accept key share save, and the Cancel button and Escape share onCancel.
 */
#include "app/dashboards/TaxRateDialog.h"

#include "framework/ui/tyxTablePanel.h"

namespace {

// A stored rate as the two-decimal field shows it (the column keeps cents; an engine may
// give "8.5" or "0"); no row shows nothing.
tyxString shownRate(tyxString stored)
{
    if (stored.trim().isEmpty())
        return stored;
    return tyxString::fromDouble(stored.toDouble(), 2);
}

} // namespace

TaxRateDialog::TaxRateDialog()
{
    for (tyxMaskedField* field : {&tax1Field, &tax2Field, &tax3Field})
        field->setNumericMask(2);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

TaxRateDialog::~TaxRateDialog() = default;

void TaxRateDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Tax Rate Setup");
    setSize(450, 200);
    setCentered(1);
    // Reset at every opening, so isSaved speaks of the latest run.
    saved = false;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr)
        return;
    if (!layout.isApplied()) {
        setUpButtons({{&saveButton, u"Save", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
        layout.insets(20)
            .columns({180, 80, 10, 120})
            .repeatRows(3, 30)
            .fields({{0, u"Tax-1 Rate:", &tax1Field}, {1, u"Tax-2 Rate:", &tax2Field}, {2, u"Tax-3 Rate:", &tax3Field}})
            .cells({{&saveButton, 3, 0}, {&cancelButton, 3, 1}})
            .applyTo(*panel);
    }
    showRates();
    setFocusTo(&tax1Field);
}

// Reloads the record each time the dialog opens, which discards texts left over from a cancelled
// run.
void TaxRateDialog::showRates()
{
    record.loadCurrent();
    tax1Field.setText(shownRate(record.Tax1Rate));
    tax2Field.setText(shownRate(record.Tax2Rate));
    tax3Field.setText(shownRate(record.Tax3Rate));
}

int TaxRateDialog::save()
{
    // The fields are read again on every attempt, so a retry after a refusal takes the corrected
    // texts.
    record.Tax1Rate = tax1Field.getText();
    record.Tax2Rate = tax2Field.getText();
    record.Tax3Rate = tax3Field.getText();
    tyxString error;
    if (record.save(error) != 1) {
        showErrorMessage(error, u"Error saving the tax rate");
        return 0;
    }
    saved = true;
    close();
    return 1;
}

void TaxRateDialog::onAccept() { save(); }

void TaxRateDialog::onCancel()
{
    saved = false;
    dismiss();
}

void TaxRateDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == saveButton.getId())
        save();
    else if (event.sourceId == cancelButton.getId())
        onCancel();
}
