/*
 * Sets up the customer picker and handles its two extra buttons. A button press arrives in
 * onCustomButton, which either picks the walk-in customer or starts one of three ways of adding a
 * customer. Each successful path ends in finishWithSelection, so the caller reads a new customer
 * just as it reads a row picked from the grid. A cancelled or failed addition makes no selection.
 */
#include "app/search/CustomerSearchDialog.h"

#include "app/records/CustomerRecord.h"
#include "app/search/RecordFormOpeners.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxMultipleInputDialog.h"

namespace {

constexpr int wholeRow = -1;

} // namespace

CustomerSearchDialog::CustomerSearchDialog(int showNewFlag, int showWalkInFlag, int quickAddShortFlag,
                                           int quickAddLongFlag)
    : showNew(showNewFlag), showWalkIn(showWalkInFlag), quickAddShort(quickAddShortFlag),
      quickAddLong(quickAddLongFlag)
{
    setTitle(u"Customer Selection");
    setTable(u"Customer", u"Name", 1);
    addGridColumn(u"FirstName", u"First<br>Name", 150, 1);
    addGridColumn(u"LastName", u"Last<br>Name", 150, 1);
    addGridColumn(u"AddressLine1", u"Address", 200, 1);
    addGridColumn(u"Telephone", u"Telephone", 100, 1);
    addSearchField(u"firstname", u"First Name");
    addSearchField(u"lastname", u"Last Name");
    addSearchField(u"Telephone", u"Telephone");
    // One nonzero quick-add flag is enough to leave out both of these searches.
    if (quickAddShort == 0 && quickAddLong == 0) {
        addSearchField(u"email", u"Email");
        addSearchField(u"DateOfBirth", u"DOB - YYYYMMDD");
    }
    setDefaultSearchField(u"lastname");
    setResultColumns(u"tyxuid", u"name");
    if (showNew)
        addCustomButton(u"New Customer", u"NewCustomer");
    if (showWalkIn)
        addCustomButton(u"Walk-in Customer", u"WalkinCustomer");
    // Without this registration the presses would not reach onCustomButton; the keys given above
    // must match the ones compared there.
    setCustomButtonListener(this);
}

void CustomerSearchDialog::onCustomButton(const tyxString& key)
{
    if (key.equalsIgnoreCase(u"NewCustomer")) {
        addNewCustomer();
    } else if (key.equalsIgnoreCase(u"WalkinCustomer")) {
        tyxString walkIn;
        // The id comes from the application and the display is fixed text, so no customer row is
        // needed in the grid.
        theApplication().getWalkInCustomerId(walkIn);
        finishWithSelection(1, walkIn, u"Walk-in Customer");
    }
}

void CustomerSearchDialog::addNewCustomer()
{
    // The short form wins when both quick-add flags are set.
    if (quickAddShort != 0) {
        quickAdd(false);
        return;
    }
    if (quickAddLong != 0) {
        quickAdd(true);
        return;
    }
    tyxString key, name;
    // Any result other than 1 leaves the picker without a selection.
    if (openCustomerForm(this, key, name) == 1)
        finishWithSelection(1, key, name);
}

// Values are read back by position, in the order the fields were added. Telephone is therefore
// value 4 in the long form and value 2 in the short one, and a field inserted earlier shifts the
// indexes below.
void CustomerSearchDialog::quickAdd(bool longForm)
{
    tyxMultipleInputDialog form;
    form.setTitle(u"Adding a new Customer");
    form.addField(u"First Name:", u"", 1, wholeRow);
    form.addField(u"Last Name:", u"", 1, wholeRow);
    if (longForm) {
        form.addField(u"Street Address:", u"", 1, wholeRow);
        form.addField(u"City/State/Zipcode:", u"", 1, wholeRow);
    }
    form.addField(u"Telephone:", u"", longForm ? 1 : 0, wholeRow);
    form.showModal(this);
    if (!form.accepted)
        return;
    CustomerRecord customer;
    customer.FirstName = form.getValue(0);
    customer.LastName = form.getValue(1);
    if (longForm) {
        customer.AddressLine1 = form.getValue(2);
        // City, state and zip code stay one unsplit text in the second address line.
        customer.AddressLine2 = form.getValue(3);
        customer.Telephone = form.getValue(4);
    } else {
        customer.Telephone = form.getValue(2);
    }
    tyxString error;
    if (customer.save(error) != 1) {
        showErrorMessage(error, u"Error adding the new customer");
        return;
    }
    // Read only after save() has succeeded, since neither tyxuid nor Name is assigned in this
    // method.
    finishWithSelection(1, customer.tyxuid, customer.Name);
}

bool CustomerSearchDialog::pickStoredCustomer(tyxComponent* parent, tyxString& key, tyxString& display)
{
    // The first two zeros leave out both extra buttons, so no customer can be added from here; the
    // last two keep the email and birth date searches.
    CustomerSearchDialog search(0, 0, 0, 0);
    search.showModal(parent);
    return search.getSelection(key, display) == 1;
}
