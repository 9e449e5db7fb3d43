#include "app/documents/App_Layaway.h"

#include "app/documents/App_LayawayPaymentsDialog.h"
#include "app/records/CustomerRecord.h"
#include "app/records/LayawayRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/TaxRateRecord.h"
#include "app/sales/SaleHooks.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/database/SqlQuoting.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxWaitCursor.h"
#include "framework/widgets/tyxGridColumn.h"

#include <vector>

namespace {

constexpr int leftAligned = 0;
constexpr int rightAligned = 2;
constexpr int centred = 4;
constexpr int fill = tyxFormLayout::fill;

tyxString trimmed(const tyxString& text)
{
    tyxString copy = text;
    copy.trim();
    return copy;
}

IDatabase* database() { return theApplication().getDatabase(); }

} // namespace

App_Layaway::App_Layaway()
{
    createControls();
    layout();
    minSearchLength = 2;
}

void App_Layaway::createControls()
{
    customerBox.setTitle(u"SELECTED CUSTOMER");
    customerBox.setBorderShown(1);
    for (tyxTextField& field : customerFields)
        field.setEnabled(0);
    selectCustomerButton.setText(u"Select Customer");
    selectCustomerButton.setImage(theApplication().getImagePath(u"select.gif"), 0);
    noteLabel.setText(u"CUSTOMER NOTE:");
    noteLabel.setAlignment(leftAligned);
    saveNoteButton.setText(u"Save Note");
    saveNoteButton.setImage(theApplication().getImagePath(u"save.gif"), 0);
    searchBar.setBorderShown(1);
    searchByLabel.setText(u"Search By:");
    skuField.setHint(u"SKU");
    nameField.setHint(u"PRODUCT NAME");
    skuField.setDataChangeHandler(this);
    nameField.setDataChangeHandler(this);
    findButton.setText(u"Find");
    findButton.setImage(theApplication().getImagePath(u"find.gif"), 0);
    servicesBox.setText(u"Services");
    merchandiseBox.setText(u"Merchandise");
    rentalBox.setText(u"Rental Products");
    for (tyxButton* button : {&selectCustomerButton, &saveNoteButton, &findButton})
        button->setActionHandler(this);

    resultsGrid.setCaption(u"S E A R C H   R E S U L T S");
    resultsGrid.setRowNumbersVisible(false);
    resultsGrid.addColumn(u"Sku", u"Sku", 4, leftAligned, false, tyxGridColumn::text);
    resultsGrid.addColumn(u"Name", u"Name", 5, leftAligned, false, tyxGridColumn::text);
    resultsGrid.addColumn(u"Price", u"Price", 2, rightAligned, false, tyxGridColumn::text);
    resultsGrid.addColumn(u"PlaceOnLayway", u"Place on Layaway", 3, leftAligned, false, tyxGridColumn::button);
    resultsGrid.setActionHandler(this);

    itemsGrid.setCaption(u"LAYAWAY ITEMS");
    itemsGrid.setRowNumbersVisible(false);
    itemsGrid.setDeleteRowButtonVisible(true);
    itemsGrid.addColumn(u"Name", u"Name", 6, leftAligned, false, tyxGridColumn::text);
    itemsGrid.addColumn(u"UnitPrice", u"Unit Price", 3, rightAligned, false, tyxGridColumn::text);
    itemsGrid.addColumn(u"OrderQuantity", u"Quantity", 3, centred, false, tyxGridColumn::text);
    itemsGrid.addColumn(u"ItemTotal", u"Total", 3, rightAligned, false, tyxGridColumn::text);
    itemsGrid.addColumn(u"PaymentsTotal", u"Payments", 3, rightAligned, false, tyxGridColumn::text);
    itemsGrid.addColumn(u"ShowItemPayments", u"Payments", 3, rightAligned, false, tyxGridColumn::button);
    itemsGrid.addColumn(u"tyxuid", u"tyxuid", 1, leftAligned, false, tyxGridColumn::text, tyxString(), 9, 2,
                        tyxColor(), tyxColor(), false);
    itemsGrid.setActionHandler(this);
}

void App_Layaway::layout()
{
    customerForm.columns({200, 130, 100, 100, 100, fill})
        .repeatRows(5, fill)
        .fields({{0, u"Customer Name:", &customerFields[0], 5},
                 {1, u"Address:", &customerFields[1], 5},
                 {2, u"City/State/Zip:", &customerFields[2], 5},
                 {3, u"Telephone:", &customerFields[3], 1},
                 {3, u"Email:", &customerFields[4], 3, 2}})
        .cells({{&selectCustomerButton, 3, 4, 3}})
        .applyTo(customerBox);
    searchForm.columns({120, fill, fill, 100, 50, 100, 100, 140})
        .rows({fill})
        .cells({{&searchByLabel, 0, 0},
                {&skuField, 1, 0},
                {&nameField, 2, 0},
                {&findButton, 3, 0},
                {&merchandiseBox, 5, 0},
                {&servicesBox, 6, 0},
                {&rentalBox, 7, 0}})
        .applyTo(searchBar);
    gridsForm.columns({fill, 10, fill})
        .rows({30, fill, 25, 75, 25, 25, 25})
        .cells({{&resultsGrid, 0, 0, 1, 7}, {&itemsGrid, 2, 0, 1, 7}})
        .applyTo(gridsPanel);
    panelForm.insets(0)
        .columns({fill, 10, fill, 140})
        .rows({30, 2, 125, 5, 40, 5, fill})
        .cells({{&customerBox, 0, 0, 1, 3},
                {&noteLabel, 2, 0},
                {&saveNoteButton, 3, 0},
                {&noteArea, 2, 2, 2},
                {&searchBar, 0, 4, 4},
                {&gridsPanel, 0, 6, 4}})
        .applyTo(*this);
}

void App_Layaway::focusSku() { setFocusedComponent(&skuField); }

void App_Layaway::setCustomer(const tyxString& key)
{
    CustomerRecord customer;
    if (key.isEmpty() || customer.findByUid(key) != 1)
        return;
    customerId = customer.getUid();
    customerFields[0].setText(customer.Name);
    customerFields[1].setText(customer.AddressLine1);
    customerFields[2].setText(customer.AddressLine2);
    customerFields[3].setText(customer.Telephone);
    customerFields[4].setText(customer.Email);
    noteArea.setText(customer.Note);
    loadLayawayItems();
}

void App_Layaway::selectCustomer()
{
    tyxString key;
    if (!saleChooseCustomer(this, key) || key.isEmpty())
        return;
    setCustomer(key);
    focusSku();
}

bool App_Layaway::loadLayawayItems()
{
    if (customerId.isEmpty())
        return false;
    tyxWaitCursor wait(*this);
    itemsGrid.setPaintEnabled(false);
    itemsGrid.removeAllRows();
    IDatabase* db = database();
    ReadOnlyCursor cursor;
    if (db != nullptr &&
        cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                       u"SELECT tyxuid, Name, UnitPrice, OrderQuantity, ItemTotal, PaymentsTotal FROM " +
                           LayawayRecord::getTableName() +
                           u" WHERE CustomerID = ? AND coalesce(isActive, '') <> 'N' ORDER BY lastupdatedate DESC",
                       {SqlParameter(customerId)})) {
        while (cursor.next()) {
            const std::int64_t row = itemsGrid.addRow();
            if (row < 0)
                break;
            itemsGrid.setCellText(row, u"tyxuid", cursor.getFieldValue(u"tyxuid"));
            itemsGrid.setCellText(row, u"Name", cursor.getFieldValue(u"Name"));
            itemsGrid.setCellText(row, u"UnitPrice", tyxString::fromDouble(cursor.getFieldValue(u"UnitPrice").toDouble(), 2));
            itemsGrid.setCellText(row, u"OrderQuantity",
                                  tyxString::fromInt64(static_cast<std::int64_t>(cursor.getFieldValue(u"OrderQuantity").toDouble())));
            itemsGrid.setCellText(row, u"ItemTotal", tyxString::fromDouble(cursor.getFieldValue(u"ItemTotal").toDouble(), 2));
            itemsGrid.setCellText(row, u"PaymentsTotal",
                                  tyxString::fromDouble(cursor.getFieldValue(u"PaymentsTotal").toDouble(), 2));
        }
        cursor.close();
    } else {
        showErrorMessage(lastDatabaseError(u"The database refused the request"), u"Database Error");
    }
    itemsGrid.setPaintEnabled(true);
    itemsGrid.repaint();
    return true;
}

void App_Layaway::searchProducts()
{
    const tyxString sku = trimmed(skuField.getText());
    const tyxString name = trimmed(nameField.getText());
    const bool bySku = sku.length() >= minSearchLength;
    const bool byName = name.length() >= minSearchLength;
    if (!bySku && !byName) {
        showWarningMessage(u"You must enter at minimum 2 characters in either the SKU, or the description search "
                           u"boxes, and then click the Find button again",
                           u"");
        return;
    }
    resultsGrid.setPaintEnabled(false);
    resultsGrid.removeAllRows();
    IDatabase* db = database();
    // Typed "%", "_" and "!" match themselves; the kinds checked narrow the search, none
    // checked finds every kind.
    tyxString sql = u"SELECT Sku, Name, Price FROM " + ProductRecord::getTableName() + u" WHERE 1 = 1";
    SqlParameters parameters;
    if (bySku) {
        sql += u" AND Sku LIKE ? ESCAPE '!'";
        parameters.emplace_back(u"%" + escapedLikeValue(sku, false) + u"%");
    }
    if (byName) {
        sql += u" AND Name LIKE ? ESCAPE '!'";
        parameters.emplace_back(u"%" + escapedLikeValue(name, false) + u"%");
    }
    std::vector<tyxString> kinds;
    if (servicesBox.isChecked())
        kinds.push_back(u"coalesce(IsServiceProduct, 'N') = 'Y'");
    if (rentalBox.isChecked())
        kinds.push_back(u"coalesce(IsRentalProduct, 'N') = 'Y'");
    if (merchandiseBox.isChecked())
        kinds.push_back(u"(coalesce(IsServiceProduct, 'N') <> 'Y' AND coalesce(IsRentalProduct, 'N') <> 'Y')");
    if (!kinds.empty()) {
        sql += u" AND (";
        for (std::size_t i = 0; i < kinds.size(); ++i)
            sql += (i == 0 ? u"" : u" OR ") + kinds[i];
        sql += u")";
    }
    sql += u" LIMIT " + tyxString::fromInt(maxResults + 1);
    ReadOnlyCursor cursor;
    if (db != nullptr && cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql, parameters)) {
        int listed = 0;
        while (cursor.next()) {
            if (listed == maxResults) {
                showWarningMessage(u"Results exceeded 1000 matches, displaying only 1000 results", u"");
                break;
            }
            const std::int64_t row = resultsGrid.addRow();
            if (row < 0)
                break;
            resultsGrid.setCellText(row, u"Name", cursor.getFieldValue(u"Name"));
            resultsGrid.setCellText(row, u"Sku", cursor.getFieldValue(u"Sku"));
            resultsGrid.setCellText(row, u"Price", cursor.getFieldValue(u"Price"));
            ++listed;
        }
        cursor.close();
    }
    resultsGrid.setPaintEnabled(true);
    resultsGrid.repaint();
}

void App_Layaway::placeOnLayaway()
{
    if (customerId.isEmpty()) {
        showWarningMessage(u"Please select a customer first", u"");
        return;
    }
    const std::int64_t row = resultsGrid.getSelectedRow();
    if (row < 0 || row >= resultsGrid.getRowCount())
        return;
    tyxString quantityText = u"1";
    if (!askNumber(this, 1, 999999, 0, u"Quantity", quantityText, u"Enter quantity to layaway"))
        return;
    tyxString sku;
    resultsGrid.getCellText(row, u"Sku", sku);
    ProductRecord product;
    if (sku.isEmpty() || product.findBySku(sku) != 1) {
        focusSku();
        return;
    }
    LayawayRecord item;
    item.CustomerID = customerId;
    item.EmployeeID = theApplication().getCurrentEmployeeId();
    item.ProductID = product.getUid();
    item.Sku = product.Sku;
    item.CategoryID = product.CategoryID;
    item.Name = product.Name;
    item.OrderQuantity = quantityText.toDouble();
    item.UnitPrice = product.Price;
    item.VATAmountPerUnit = product.VATAmount;
    item.IsTaxExempt = product.IsTaxExempt ? 1 : 0;
    item.VATIncluded = product.VATIncluded ? 1 : 0;
    if (!product.IsTaxExempt) {
        TaxRateRecord rates;
        if (rates.loadCurrent() == 1) {
            item.Tax1Rate = rates.Tax1Rate.toDouble();
            item.Tax2Rate = rates.Tax2Rate.toDouble();
            item.Tax3Rate = rates.Tax3Rate.toDouble();
        }
    }
    tyxString error;
    if (item.save(error) != 1)
        showErrorMessage(error, u"Error saving the layaway item");
    else
        loadLayawayItems();
    focusSku();
}

void App_Layaway::deleteItem()
{
    const std::int64_t row = itemsGrid.getSelectedRow();
    tyxString key;
    if (row < 0 || row >= itemsGrid.getRowCount() || !itemsGrid.getCellText(row, u"tyxuid", key) || key.isEmpty()) {
        showErrorMessage(u"Please select the layaway item you wish to delete", u"");
        return;
    }
    // The rows decide, not the cached total: a payment the total missed still counts.
    if (LayawayRecord::countPayments(key) > 0) {
        showErrorMessage(u"Payments have already been made on this layway item, you must delete the payments first "
                         u"before you may delete this item",
                         u"");
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected layaway item?", u"Confirm Deletion", 5) != 1)
        return;
    if (LayawayRecord::removeRow(LayawayRecord::getTableName(), key) != 1)
        showErrorMessage(lastDatabaseError(u"The database refused the request"), u"Error deleting the layaway item");
    loadLayawayItems();
    focusSku();
}

void App_Layaway::showItemPayments()
{
    const std::int64_t row = itemsGrid.getSelectedRow();
    if (row < 0 || row >= itemsGrid.getRowCount())
        return;
    tyxString key;
    if (!itemsGrid.getCellText(row, u"tyxuid", key) || key.isEmpty()) {
        showErrorMessage(u"Error retrieving the selected item id", u"");
        return;
    }
    App_LayawayPaymentsDialog dialog(key);
    dialog.showModal(this);
    if (dialog.paymentsChanged != 0)
        loadLayawayItems();
    focusSku();
}

void App_Layaway::saveNote()
{
    if (customerId.isEmpty()) {
        showErrorMessage(u"No customer is currently selected", u"");
        return;
    }
    CustomerRecord customer;
    if (customer.findByUid(customerId) != 1)
        return;
    tyxString note;
    for (int i = 0; i < noteArea.getLineCount(); ++i) {
        if (i > 0)
            note += u"\r\n";
        note += noteArea.getLine(i);
    }
    customer.Note = note;
    tyxString error;
    if (customer.save(error) == 1)
        showInfoMessage(u"Note Saved!", u"");
    else
        showErrorMessage(error, u"Error saving the customer note");
    focusSku();
}

void App_Layaway::actionPerformed(ActionEvent& event)
{
    const std::int64_t source = event.sourceId;
    if (source == selectCustomerButton.getId()) {
        selectCustomer();
    } else if (source == findButton.getId()) {
        searchProducts();
        focusSku();
    } else if (source == saveNoteButton.getId()) {
        saveNote();
    } else if (source == resultsGrid.getId()) {
        if (event.actionCommand.equalsIgnoreCase(u"PlaceOnLayway"))
            placeOnLayaway();
    } else if (source == itemsGrid.getId()) {
        if (itemsGrid.isDeleteRowAction(event.actionCommand))
            deleteItem();
        else if (event.actionCommand.equalsIgnoreCase(u"ShowItemPayments"))
            showItemPayments();
    }
}

void App_Layaway::dataChanged(ChangeEvent& event)
{
    tyxTextField* field = event.sourceId == skuField.getId()    ? &skuField
                          : event.sourceId == nameField.getId() ? &nameField
                                                                : nullptr;
    if (field != nullptr && trimmed(field->getText()).length() >= minSearchLength)
        searchProducts();
}
