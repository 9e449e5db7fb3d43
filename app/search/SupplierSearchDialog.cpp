#include "app/search/SupplierSearchDialog.h"

#include "app/search/RecordFormOpeners.h"
#include "framework/core/App_Software.h"

SupplierSearchDialog::SupplierSearchDialog(int showNewFlag) : showNew(showNewFlag)
{
    const bool cellular = App_Software::instance()->isCellular();
    setTitle(cellular ? u"Supplier/Carrier Selection" : u"Supplier Selection");
    // The table as created: a server keeps table names in their case.
    setTable(u"Supplier", u"Name", 1);
    addGridColumn(u"name", cellular ? u"Supplier/Carrier<br>Name" : u"Supplier<br>Name", 200, 1);
    addGridColumn(u"addressline1", u"Address", 300, 1);
    addSearchField(u"name", u"Supplier Name");
    addSearchField(u"addressline1", u"Address");
    addSearchField(u"contacttelephone", u"Telephone");
    setDefaultSearchField(u"name");
    setResultColumns(u"tyxuid", u"name");
    if (showNew)
        addCustomButton(u"New Supplier", u"NewSupplier");
    setCustomButtonListener(this);
}

void SupplierSearchDialog::onCustomButton(const tyxString& key)
{
    if (!key.equalsIgnoreCase(u"NewSupplier"))
        return;
    tyxString picked, name;
    if (openSupplierForm(this, picked, name) == 1)
        finishWithSelection(1, picked, name);
}
