#include "app/modules/service/ServiceDeskEntry.h"

#include "app/search/CustomerSearchDialog.h"
#include "app/search/SupplierSearchDialog.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/tyxTablePanel.h"

ServiceDeskEntry::ServiceDeskEntry(const tyxString& number, const tyxString& customer, const Traits& entryTraits)
    : traits(entryTraits), documentNumber(number), customerKey(customer)
{
    createControls();
}

ServiceDeskEntry::~ServiceDeskEntry() = default;

void ServiceDeskEntry::createControls()
{
    setTitle(traits.title);
    setCentered(1);
    setSize(traits.width, traits.heightBeforeOpening);
    setUpButtons({{&findButton, traits.findCaption, u"find.gif"},
                  {&carrierButton, u"Select Carrier", u"select.gif"},
                  {&customerButton, u"Select Customer", u"select.gif"},
                  {&printButton, u"Print", u"print.gif"},
                  {&saveButton, u"Save", u"ok.gif"},
                  {&closeButton, u"Close", u"close.gif"}},
                 this);
    carrierField.setEnabled(0);
    customerField.setEnabled(0);
    printButton.setEnabled(0);
    // Enter is routed here so the note can still take a line break; Escape closes.
    setEnterAccepts(0);
    setEscapeCancels(1);
}

void ServiceDeskEntry::windowOpened(WindowEvent&)
{
    setSize(traits.width, traits.height);
    if (tyxTablePanel* panel = getContentPanel(); panel != nullptr && !form.isApplied()) {
        layOut(form);
        form.applyTo(*panel);
    }
    saved = false;
    if (!customerKey.isEmpty()) {
        CustomerRecord customer;
        if (customer.findByUid(customerKey) == 1) {
            customerField.setText(customer.Name);
            if (traits.telephoneFromCustomer)
                telephoneField.setText(customer.Telephone);
        }
    }
    recordKey = tyxString();
    if (documentNumber.isEmpty()) {
        setEditable(true);
    } else {
        // A number without a row opens empty and read-only, without a word.
        loadDocument(documentNumber);
        setEditable(false);
    }
    setFocusTo(&numberField);
}

void ServiceDeskEntry::setEditable(bool editable)
{
    for (tyxComponent* control : entryControls())
        control->setEnabled(editable ? 1 : 0);
    if (traits.withCarrier)
        carrierButton.setEnabled(editable ? 1 : 0);
    customerButton.setEnabled(editable ? 1 : 0);
    telephoneField.setEnabled(editable ? 1 : 0);
    dateField.setEnabled(editable ? 1 : 0);
    carrierField.setEnabled(0);
    customerField.setEnabled(0);
    printButton.setEnabled(recordKey.isEmpty() ? 0 : 1);
    repaint();
}

void ServiceDeskEntry::find()
{
    const tyxString number = numberField.getText();
    if (number.isEmpty()) {
        showErrorMessage(traits.emptyNumberMessage, u"");
        return;
    }
    if (!loadDocument(number))
        showErrorMessage(u"Not found!", traits.notFoundTitle);
    repaint();
}

void ServiceDeskEntry::print()
{
    const tyxString number = numberField.getText();
    if (number.isEmpty()) {
        showErrorMessage(u"No record is currently selected", u"");
        return;
    }
    printReceipt(number);
}

void ServiceDeskEntry::save()
{
    tyxString error;
    switch (storeDocument(error)) {
    case Stored::notReloaded:
        showErrorMessage(u"Error retrieving record from the database", u"");
        return;
    case Stored::refused:
        showErrorMessage(error, u"");
        return;
    case Stored::saved:
        break;
    }
    setEditable(false);
    saved = true;
    if (askQuestion(u"Would you like to print a receipt?", u"Confirm Printing", static_cast<int>(MessageBoxKind::YesNo)) == AnswerYes)
        printReceipt(numberField.getText());
    dismiss();
}

void ServiceDeskEntry::cancel() { dismiss(); }

void ServiceDeskEntry::onAccept() { save(); }

void ServiceDeskEntry::onCancel() { cancel(); }

void ServiceDeskEntry::keyEnter(KeyEvent& event)
{
    if (focusedComponent() == &noteArea) {
        tyxDialog::keyEnter(event);
        return;
    }
    onAccept();
}

void ServiceDeskEntry::selectCustomer()
{
    CustomerSearchDialog search(1, 0, 0, 0);
    search.showModal(this);
    tyxString key, display;
    if (search.getSelection(key, display) != 1 || key.isEmpty())
        return;
    if (!traits.telephoneFromCustomer) {
        customerKey = key;
        customerField.setText(display);
        return;
    }
    // Only a customer still on file changes what the entry holds.
    CustomerRecord customer;
    if (customer.findByUid(key) != 1)
        return;
    customerKey = key;
    customerField.setText(customer.Name);
    telephoneField.setText(customer.Telephone);
}

void ServiceDeskEntry::selectCarrier()
{
    SupplierSearchDialog search(0);
    search.showModal(this);
    tyxString key, display;
    if (search.getSelection(key, display) != 1 || key.isEmpty())
        return;
    carrierKey = key;
    carrierField.setText(display);
}

void ServiceDeskEntry::showCustomer(const tyxString& key)
{
    customerKey = key;
    CustomerRecord customer;
    if (!key.isEmpty() && customer.findByUid(key) == 1)
        customerField.setText(customer.Name);
}

void ServiceDeskEntry::showCarrier(const tyxString& key)
{
    carrierKey = key;
    SupplierRecord carrier;
    if (!key.isEmpty() && carrier.findByUid(key) == 1)
        carrierField.setText(carrier.Name);
}

void ServiceDeskEntry::actionPerformed(ActionEvent& event)
{
    const std::int64_t source = event.sourceId;
    if (source == findButton.getId())
        find();
    else if (source == carrierButton.getId())
        selectCarrier();
    else if (source == customerButton.getId())
        selectCustomer();
    else if (source == printButton.getId())
        print();
    else if (source == saveButton.getId())
        save();
    else if (source == closeButton.getId())
        cancel();
    else
        otherAction(event);
}
