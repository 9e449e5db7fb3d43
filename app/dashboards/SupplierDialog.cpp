/*
 * Runs the supplier entry form: a SupplierRecord is copied into the controls, edited, copied back
 * and stored. Opening, finding and the "Save" that keeps the dialog open all end in recordToForm,
 * while a save starts with formToRecord. The selected key and name are held apart from the record,
 * so they outlive the emptying of the form. The saved flag is what a caller reads after the modal
 * run; it becomes true just before a closing save closes the dialog. The last function hooks the
 * dialog, in select mode, into the record pickers.
 */
#include "app/dashboards/SupplierDialog.h"

#include "app/records/BusinessSettingsRecord.h"
#include "app/search/RecordFormOpeners.h"
#include "app/search/SupplierSearchDialog.h"
#include "framework/core/App_Software.h"
#include "framework/ui/tyxTablePanel.h"

#include <utility>

SupplierDialog::SupplierDialog(bool select) : selectMode(select)
{
    // The mask is read once per dialog object, so a changed telephone setting shows in the next
    // dialog constructed.
    BusinessSettingsRecord settings;
    settings.loadActive();
    telephoneField.setMask(settings.TelephoneMask);
    const std::pair<tyxTextField*, int> limits[] = {
        {&nameField, 40},    {&contactNameField, 40}, {&addressLine1Field, 70}, {&addressLine2Field, 70},
        {&websiteField, 100}, {&emailField, 60},      {&accountNumberField, 40},
    };
    for (const auto& [field, limit] : limits)
        field->setMaxLength(limit);
    // Sorted as added: NONE goes after the NET terms.
    for (const char16_t* term : {u"NONE", u"NET-15", u"NET-30", u"NET-45", u"NET-60", u"NET-75", u"NET-90"})
        paymentTermBox.addItem(term, term, 1);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

SupplierDialog::~SupplierDialog() = default;

void SupplierDialog::windowOpened(WindowEvent&)
{
    const bool cellular = App_Software::instance()->isCellular();
    setTitle(cellular ? u"Supplier and Carriers Setup" : u"Supplier Setup");
    setSize(600, 425);
    setCentered(1);
    // Cleared at every opening, so a dialog object run twice does not report the earlier run's
    // save.
    saved = false;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr)
        return;
    // The buttons and cells are set up on the first opening; a later one skips to refilling the
    // fields.
    if (!layout.isApplied()) {
        setUpButtons({{&saveButton, u"Save", u"ok.gif"},
                      {&saveAndCloseButton, selectMode ? u"Save/Select" : u"Save and Close", u"ok.gif"},
                      {&closeButton, selectMode ? u"Cancel" : u"Close", u"close.gif"},
                      {&findButton, cellular ? u"Find Supplier/Carrier" : u"Find Supplier", u"find.gif"}},
                     this);
        constexpr int fill = tyxFormLayout::fill;
        // The row numbers used below follow from these calls: 0 and 1 are 30 and 10 high, nine
        // rows of 25 take 2 to 10, 11 is a 10 high gap and 12 holds the bottom buttons.
        layout.insets(20)
            .columns({180, 150, fill, 120, 120})
            .rows({30, 10})
            .repeatRows(9, 25)
            .rows({10, 30})
            .cells({{&findButton, 1, 0, 3}})
            .fields({{2, u"Name:", &nameField, 3},
                     {3, u"Contact Telephone:", &telephoneField},
                     {4, u"Contact Name:", &contactNameField, 3},
                     {5, u"Address Line 1:", &addressLine1Field, 4},
                     {6, u"Address Line 2:", &addressLine2Field, 4},
                     {7, u"Website:", &websiteField, 4},
                     {8, u"Contact Email:", &emailField, 3},
                     {9, u"Payment Term:", &paymentTermBox},
                     {10, u"Account Number:", &accountNumberField, 3}})
            .cells({{&saveAndCloseButton, 1, 12, 2}, {&closeButton, 4, 12}});
        if (!selectMode)
            layout.cells({{&saveButton, 3, 12}});
        layout.applyTo(*panel);
    }
    recordToForm();
    setFocusTo(&nameField);
}

bool SupplierDialog::getSelectedSupplier(tyxString& outId, tyxString& outName) const
{
    if (selectedId.isEmpty())
        return false;
    outId = selectedId;
    outName = selectedName;
    return true;
}

void SupplierDialog::recordToForm()
{
    // An emptied record has no key and leaves the selection alone, which is how the supplier just
    // stored by "Save" stays selected.
    if (!record.getUid().isEmpty()) {
        selectedId = record.getUid();
        selectedName = record.Name;
    }
    nameField.setText(record.Name);
    telephoneField.setText(record.ContactTelephone);
    contactNameField.setText(record.ContactName);
    addressLine1Field.setText(record.AddressLine1);
    addressLine2Field.setText(record.AddressLine2);
    websiteField.setText(record.Website);
    emailField.setText(record.ContactEmail);
    unmatchedTerm = tyxString();
    if (!paymentTermBox.setSelectedValue(record.PaymentTerm)) {
        // Showing the previous supplier's term would store it on this one.
        paymentTermBox.setSelectedValue(tyxString());
        unmatchedTerm = record.PaymentTerm;
    }
    accountNumberField.setText(record.AccountNumber);
    repaint();
}

// A stored "NET-20" is not in the list, so the box shows no choice and unmatchedTerm holds
// "NET-20". Saved that way, "NET-20" is written back; once the user picks NET-30 the index is no
// longer negative and NET-30 is written.
void SupplierDialog::formToRecord()
{
    record.Name = nameField.getText();
    record.ContactTelephone = telephoneField.getText();
    record.ContactName = contactNameField.getText();
    record.AddressLine1 = addressLine1Field.getText();
    record.AddressLine2 = addressLine2Field.getText();
    record.Website = websiteField.getText();
    record.ContactEmail = emailField.getText();
    const bool untouched = !unmatchedTerm.isEmpty() && paymentTermBox.getSelectedIndex() < 0;
    record.PaymentTerm = untouched ? unmatchedTerm : paymentTermBox.getSelectedValue();
    record.AccountNumber = accountNumberField.getText();
}

int SupplierDialog::save(bool closeAfter)
{
    formToRecord();
    tyxString error;
    if (record.save(error) != 1) {
        showErrorMessage(error, u"Error saving the supplier");
        return 0;
    }
    // Must be taken before the record is cleared below, since that drops the key and the name.
    selectedId = record.getUid();
    selectedName = record.Name;
    if (closeAfter) {
        saved = true;
        close();
        return 1;
    }
    // Without this the next supplier typed would be saved over the one just stored.
    record.clear();
    recordToForm();
    setFocusTo(&nameField);
    return 1;
}

void SupplierDialog::findSupplier()
{
    // Declared outside the block because they are read after the search dialog is destroyed at its
    // end.
    tyxString key, display;
    {
        SupplierSearchDialog search(0);
        search.showModal(this);
        if (search.getSelection(key, display) != 1 || key.isEmpty())
            return;
    }
    // Loaded into a separate record, so a failed lookup leaves the current record and the typed
    // text as they were. A successful one replaces both, unsaved edits included.
    SupplierRecord found;
    if (found.findByUid(key) != 1)
        return;
    record = std::move(found);
    recordToForm();
}

void SupplierDialog::closeNotSaved()
{
    saved = false;
    dismiss();
}

void SupplierDialog::onAccept() { save(true); }

void SupplierDialog::onCancel() { closeNotSaved(); }

void SupplierDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == saveButton.getId())
        save(false);
    else if (event.sourceId == saveAndCloseButton.getId())
        save(true);
    else if (event.sourceId == closeButton.getId())
        closeNotSaved();
    else if (event.sourceId == findButton.getId())
        findSupplier();
}

void installSupplierForm()
{
    // Both the id and the name stay untouched when 0 is returned: the saved test comes first, and
    // getSelectedSupplier writes them just when it succeeds.
    setSupplierFormOpener([](tyxComponent* parent, tyxString& id, tyxString& name) {
        SupplierDialog form(true);
        form.showModal(parent);
        // A supplier only found and then cancelled is no pick.
        if (!form.isSaved() || !form.getSelectedSupplier(id, name))
            return 0;
        return 1;
    });
}
