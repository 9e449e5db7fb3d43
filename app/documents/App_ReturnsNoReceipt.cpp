#include "app/documents/App_ReturnsNoReceipt.h"

#include "app/documents/WholeQuantity.h"
#include "app/records/CustomerRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/RefundRecord.h"
#include "app/records/ReturnsBatch.h"
#include "app/records/ReturnsRecord.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/search/CustomerSearchDialog.h"
#include "app/search/ProductLookup.h"
#include "app/search/ReturnOrderSearchDialog.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxPaintPause.h"
#include "framework/widgets/tyxGridColumn.h"

#include <cmath>

namespace {

constexpr int leftAligned = 0;
constexpr int rightAligned = 2;
constexpr int centred = 4;
constexpr int yesNo = 5;
constexpr int fill = tyxFormLayout::fill;

const char16_t* const savingTitle = u"Error Saving the returns";

struct ReturnsList : ReturnsRecord {
    using ReturnsRecord::listWhere;
};
struct RefundList : RefundRecord {
    using RefundRecord::listWhere;
};

tyxString trimmed(const tyxString& text)
{
    tyxString copy = text;
    return copy.trim();
}

// A grid's quantity text as whole units: its leading integer, 0 for no number.
int wholeQuantity(const tyxString& text) { return static_cast<int>(trimmed(text).toDouble()); }

tyxString money(double amount) { return tyxString::fromDouble(amount, 2); }

tyxString cell(tyxGrid& grid, std::int64_t row, const char16_t* column)
{
    tyxString text;
    grid.getCellText(row, column, text);
    return text;
}

} // namespace

App_ReturnsNoReceipt::App_ReturnsNoReceipt()
{
    layout();
    takeNewBatch();
}

App_ReturnsNoReceipt::~App_ReturnsNoReceipt() = default;

void App_ReturnsNoReceipt::createControls()
{
    const App_Software& software = *App_Software::instance();
    const tyxApplication& application = theApplication();
    skuCaption.setText(software.isCellular() ? u"CODE/IMEI: " : u"CODE (SKU): ");
    nameCaption.setText(software.isRestaurant() ? u"ITEM NAME: " : u"PRODUCT NAME: ");
    priceCaption.setText(software.isRestaurant() ? u"PRICE/ITEM: " : u"PRICE/UNIT: ");
    quantityCaption.setText(u"QUANTITY: ");
    for (tyxLabel* caption : {&skuCaption, &nameCaption, &priceCaption, &quantityCaption})
        caption->setAlignment(leftAligned);
    for (tyxTextField* field : {&skuField, &nameField, &quantityField})
        field->setActionHandler(this);
    hintLabel.setText(software.isRestaurant()
                          ? u"   *** Type a Sku or a Item Name, and the press ENTER to add the item to the current "
                            u"order"
                          : u"   *** Type a Sku or a Product Name, and the press ENTER to add the product to the "
                            u"current order");
    hintLabel.setAlignment(centred);
    hintLabel.setForeground(tyxColor(0, 0, 0));
    hintLabel.setBackground(tyxColor(255, 255, 255));
    hintLabel.setInheritBackground(0);
    hintLabel.setBorderShown(1);
    returnItemButton.setText(u"Return Item");
    returnItemButton.setImage(application.getImagePath(u"add.gif"), 0);
    receiptCaption.setText(u"Receipt Number");
    receiptCaption.setAlignment(centred);
    receiptCaption.setFont(u"Arial", 12, 1, 0);
    receiptCaption.setForeground(tyxColor(128, 0, 0));
    receiptLabel.setAlignment(centred);
    receiptLabel.setFont(u"Arial", 12, 1, 0);
    receiptLabel.setBorderShown(1);
    const char16_t* const hints[] = {u"Customer Name", u"Address Line 1", u"Address Line 2", u"Telephone"};
    for (int line = 0; line < 4; ++line) {
        customerFields[line].setEnabled(0);
        customerFields[line].setHint(hints[line]);
    }
    addRefundButton.setText(u"Add Refund");
    addRefundButton.setImage(application.getImagePath(u"add.gif"), 0);
    deleteRefundButton.setText(u"Delete Refund");
    deleteRefundButton.setImage(application.getImagePath(u"delete.gif"), 0);
    for (tyxButton* button : {&returnItemButton, &addRefundButton, &deleteRefundButton})
        button->setActionHandler(this);
    returnsCaption.setText(u"Returns Total:");
    refundsCaption.setText(u"Refunds Total:");
    balanceCaption.setText(u"Balance:");
    for (tyxLabel* value : {&returnsValue, &refundsValue, &balanceValue}) {
        value->setBorderShown(1);
        value->setText(u"0.00");
    }

    menu.setItemHeight(40);
    menu.setActionHandler(this);
    const std::pair<const char16_t*, Command> entries[] = {
        {u"Select Customer", SelectCustomer}, {u"New Return", NewReturn},  {u"Lookup Receipt#", LookupReceiptNumber},
        {u"Lookup Receipt", LookupReceipt},   {u"Delete Item", DeleteItem}, {u"Print", Print}};
    const char16_t* const pictures[] = {u"select.gif", u"add.gif", u"edit.gif", u"edit.gif", u"delete.gif",
                                        u"print.gif"};
    int n = 0;
    for (const auto& [caption, command] : entries)
        menu.addItem(caption, tyxString::fromInt(command), application.getImagePath(pictures[n++]),
                     defaultButtonColor(), defaultButtonTextColor());

    const int text = tyxGridColumn::text;
    returnsGrid.setCaption(u"ORDER RETURN");
    returnsGrid.setRowNumbersVisible(false);
    returnsGrid.setPagingBarVisible(true);
    returnsGrid.addColumn(u"Sku", u"Sku", 2, leftAligned, false, text);
    returnsGrid.addColumn(u"Name", u"Name", 3, leftAligned, false, text);
    returnsGrid.addColumn(u"ReturnedQuantity", u"Returned Qty", 1, leftAligned, false, text);
    returnsGrid.addColumn(u"unitprice", u"Price/Unit", 1, rightAligned, false, tyxGridColumn::amount);
    returnsGrid.addColumn(u"total", u"Total", 1, rightAligned, false, tyxGridColumn::amount);
    for (const char16_t* hidden : {u"itemid", u"productid", u"serialnumber"})
        returnsGrid.addColumn(hidden, hidden, 30, leftAligned, false, text, tyxString(), 9, 2, tyxColor(), tyxColor(),
                              false);
    refundsGrid.setCaption(u"Refunds");
    refundsGrid.setRowNumbersVisible(false);
    refundsGrid.setPagingBarVisible(false);
    refundsGrid.addColumn(u"RefundDate", u"Date", 1, centred, false, tyxGridColumn::date);
    refundsGrid.addColumn(u"PaymentType", u"Refund Method", 1, centred, false, text);
    refundsGrid.addColumn(u"RefundAmount", u"Refund Amount", 1, rightAligned, false, tyxGridColumn::amount);
    refundsGrid.addColumn(u"Note", u"Note", 1, leftAligned, false, text, tyxString(), 9, 2, tyxColor(), tyxColor(),
                          false);
    refundsGrid.addColumn(u"itemid", u"itemid", 30, leftAligned, false, text, tyxString(), 9, 2, tyxColor(),
                          tyxColor(), false);
    returnsTotal = 0;
    refundsTotal = 0;
    modified = 0;
    isStored = 0;
    updateEditState();
}

void App_ReturnsNoReceipt::layout()
{
    createControls();
    itemBox.setTitle(u"ITEM TO RETURN");
    itemForm.columns({160, fill, 120, 120})
        .rows({fill, fill, fill})
        .cells({{&skuCaption, 0, 0},
                {&nameCaption, 1, 0},
                {&priceCaption, 2, 0},
                {&quantityCaption, 3, 0},
                {&skuField, 0, 1},
                {&nameField, 1, 1},
                {&priceField, 2, 1},
                {&quantityField, 3, 1},
                {&hintLabel, 0, 2, 3},
                {&returnItemButton, 3, 2}})
        .applyTo(itemBox);
    customerForm.columns({fill, fill})
        .rows({fill, fill, fill, fill})
        .cells({{&customerFields[0], 0, 0, 2},
                {&customerFields[1], 0, 1, 2},
                {&customerFields[2], 0, 2, 2},
                {&customerFields[3], 0, 3, 2}})
        .applyTo(customerBox);
    form.columns({fill, 130, 10, 120, 100, 10, 200})
        .rows({130, 5, fill, 5, 25, 25, 25, 25, 25, 25})
        .cells({{&itemBox, 0, 0, 5},
                {&customerBox, 6, 0},
                {&returnsGrid, 0, 2, 5},
                {&menu, 6, 2, 1, 8},
                {&refundsGrid, 0, 4, 1, 6},
                {&addRefundButton, 1, 4, 2, 2},
                {&deleteRefundButton, 1, 6, 2, 2},
                {&returnsCaption, 3, 4},
                {&returnsValue, 4, 4},
                {&refundsCaption, 3, 5},
                {&refundsValue, 4, 5},
                {&balanceCaption, 3, 6},
                {&balanceValue, 4, 6},
                {&receiptCaption, 1, 8, 4},
                {&receiptLabel, 1, 9, 4}})
        .applyTo(*this);
}

void App_ReturnsNoReceipt::takeNewBatch()
{
    batchId = nowStampMillis();
    receiptLabel.setText(batchId);
}

void App_ReturnsNoReceipt::onAction(ActionEvent& event)
{
    if (event.sourceId == menu.getId()) {
        switch (event.id) {
        case SelectCustomer: selectCustomer(); break;
        case NewReturn: newReturn(); break;
        case LookupReceiptNumber: lookupReceiptNumber(); break;
        case LookupReceipt: lookupReceipt(); break;
        case DeleteItem:
            if (!isStored)
                deleteItem();
            break;
        case Print:
            if (isStored) {
                printReceipt();
                focusSku();
            }
            break;
        default: break;
        }
        return;
    }
    if (event.sourceId == skuField.getId())
        lookupProduct(true);
    else if (event.sourceId == nameField.getId())
        lookupProduct(false);
    else if (event.sourceId == quantityField.getId() || event.sourceId == returnItemButton.getId())
        addReturnItem();
    else if (event.sourceId == addRefundButton.getId())
        addRefund();
    else if (event.sourceId == deleteRefundButton.getId())
        deleteRefund();
}

void App_ReturnsNoReceipt::lookupProduct(bool bySku)
{
    if (isStored)
        return;
    tyxTextField& used = bySku ? skuField : nameField;
    int cancelled = 0;
    ProductRecord found;
    if (findProductBySkuOrName(this, bySku ? skuField.getText() : tyxString(),
                               bySku ? tyxString() : nameField.getText(), found, cancelled) != 1) {
        // The finder reports nothing of a miss itself.
        if (!cancelled)
            showErrorMessage(u"No matching SKU found", tyxString());
        setFocusedComponent(&used);
        return;
    }
    foundProduct = found;
    double price = 0;
    if (lookupReturnPrice(foundProduct.Sku, price) != 1)
        price = foundProduct.ReturnPrice;
    skuField.setText(foundProduct.Sku);
    nameField.setText(foundProduct.Name);
    priceField.setText(money(price));
    quantityField.setText(tyxString());
    setFocusedComponent(&quantityField);
}

int App_ReturnsNoReceipt::lookupReturnPrice(const tyxString& sku, double& price)
{
    if (sku.isEmpty()) {
        showErrorMessage(u"Invalid Sku", tyxString());
        return 0;
    }
    ProductRecord product;
    if (product.findBySku(sku) != 1) {
        showErrorMessage(u"Cannot lookup the product info given the Sku you have entered", tyxString());
        return 0;
    }
    price = product.ReturnPrice < 0.01 ? product.Price : product.ReturnPrice;
    return 1;
}

void App_ReturnsNoReceipt::addReturnItem()
{
    if (isStored)
        return;
    const tyxString sku = trimmed(skuField.getText());
    if (sku.isEmpty()) {
        showErrorMessage(u"You did not enter the SKU of the item you want to return", tyxString());
        return;
    }
    // Stock and the credit count whole units, so the screen takes nothing else.
    const tyxString quantityText = trimmed(quantityField.getText());
    const double typed = quantityText.toDouble();
    if (typed < 1) {
        showErrorMessage(u"You did not enter the quantity of the item you want to return", tyxString());
        return;
    }
    // The same rule as the quote's: no fraction, and no number past what a line holds.
    int units = 0;
    if (!wholeQuantityOf(quantityText, units)) {
        showErrorMessage(u"Only whole quantities can be returned", tyxString());
        return;
    }
    const double price = trimmed(priceField.getText()).toDouble();
    if (price < 0.01) {
        showErrorMessage(u"You did not enter the price of the item you want to return", tyxString());
        return;
    }
    if (!sku.equalsIgnoreCase(foundProduct.Sku)) {
        int cancelled = 0;
        ProductRecord found;
        if (findProductBySkuOrName(this, sku, tyxString(), found, cancelled) != 1) {
            if (!cancelled)
                showErrorMessage(u"No matching SKU found", tyxString());
            focusSku();
            return;
        }
        foundProduct = found;
    }
    ProductPartRecord part;
    int cancelled = 0;
    if (chooseProductPart(this, foundProduct.getUid(), part, cancelled, 0) != 1)
        return;
    const std::int64_t row = returnsGrid.addRow();
    if (row < 0) {
        showErrorMessage(u"Error adding the returned item", tyxString());
        return;
    }
    returnsGrid.setCellText(row, u"Sku", foundProduct.Sku);
    returnsGrid.setCellText(row, u"Name", foundProduct.Name);
    returnsGrid.setCellText(row, u"ReturnedQuantity", tyxString::fromInt(units));
    returnsGrid.setCellText(row, u"itemid", tyxString());
    returnsGrid.setCellText(row, u"productid", foundProduct.getUid());
    returnsGrid.setCellText(row, u"serialnumber", part.SerialNumber);
    returnsGrid.setCellText(row, u"unitprice", money(price));
    returnsGrid.setCellText(row, u"total", money(units * price));
    computeTotals();
    modified = 1;
    for (tyxTextField* field : {&skuField, &nameField, &priceField, &quantityField})
        field->setText(tyxString());
    focusSku();
}

void App_ReturnsNoReceipt::computeTotals()
{
    returnsTotal = 0;
    for (std::int64_t row = 0; row < returnsGrid.getRowCount(); ++row)
        returnsTotal += wholeQuantity(cell(returnsGrid, row, u"ReturnedQuantity")) *
                        cell(returnsGrid, row, u"unitprice").toDouble();
    refundsTotal = 0;
    for (std::int64_t row = 0; row < refundsGrid.getRowCount(); ++row)
        refundsTotal += cell(refundsGrid, row, u"RefundAmount").toDouble();
    const double balance = refundsTotal - returnsTotal;
    returnsValue.setText(money(returnsTotal));
    refundsValue.setText(money(refundsTotal));
    balanceValue.setText(money(balance));
    if (balance > 0)
        balanceCaption.setText(u"Balance Due:");
    else if (balance < 0)
        balanceCaption.setText(u"Customer Credit:");
}

void App_ReturnsNoReceipt::updateEditState()
{
    const int entering = isStored ? 0 : 1;
    for (tyxComponent* control : std::initializer_list<tyxComponent*>{
             &skuField, &nameField, &priceField, &quantityField, &returnItemButton, &addRefundButton,
             &deleteRefundButton})
        control->setEnabled(entering);
    menu.setItemEnabled(tyxString::fromInt(DeleteItem), entering);
    menu.setItemEnabled(tyxString::fromInt(Print), isStored ? 1 : 0);
}

bool App_ReturnsNoReceipt::chooseCustomer(tyxString& key)
{
    CustomerSearchDialog search(0, 1, 0, 0);
    search.showModal(this);
    tyxString display;
    return search.getSelection(key, display) == 1 && !key.isEmpty();
}

void App_ReturnsNoReceipt::selectCustomer()
{
    if (isStored)
        return;
    tyxString key;
    if (!chooseCustomer(key))
        return;
    customerId = key;
    showCustomer(customerId);
    focusSku();
}

void App_ReturnsNoReceipt::showCustomer(const tyxString& key)
{
    if (key.isEmpty())
        return;
    tyxString walkIn;
    theApplication().getWalkInCustomerId(walkIn);
    if (key == walkIn) {
        customerFields[0].setText(u"Walk-in Customer");
        for (int line = 1; line < 4; ++line)
            customerFields[line].setText(tyxString());
        return;
    }
    CustomerRecord customer;
    if (customer.findByUid(key) != 1)
        return;
    customerFields[0].setText(customer.Name);
    customerFields[1].setText(customer.AddressLine1);
    customerFields[2].setText(customer.AddressLine2);
    customerFields[3].setText(customer.Telephone);
}

int App_ReturnsNoReceipt::newReturn()
{
    if (!confirmDiscard())
        return 0;
    tyxString key;
    if (!chooseCustomer(key))
        return 0;
    clearReturn();
    customerId = key;
    isStored = 0;
    showCustomer(customerId);
    returnsGrid.setCaption(formatDateForDisplay(todayYYYYMMDD()));
    takeNewBatch();
    updateEditState();
    focusSku();
    return 1;
}

void App_ReturnsNoReceipt::lookupReceiptNumber()
{
    if (!confirmDiscard())
        return;
    tyxString number;
    if (askString(this, u"Receipt#", number, 0, tyxString(), 0))
        loadReturn(trimmed(number));
}

void App_ReturnsNoReceipt::lookupReceipt()
{
    if (!confirmDiscard())
        return;
    if (customerId.isEmpty()) {
        showWarningMessage(u"Please select a customer first", tyxString());
        return;
    }
    ReturnOrderSearchDialog search(customerId);
    search.showModal(this);
    tyxString number, display;
    if (search.getSelection(number, display) == 1 && !number.isEmpty())
        loadReturn(number);
}

void App_ReturnsNoReceipt::loadReturn(const tyxString& receiptNumber)
{
    clearReturn();
    customerId = tyxString();
    std::vector<ReturnsRecord> items;
    ReturnsList::listWhere({{u"ReturnsBatchID", receiptNumber}}, items);
    std::vector<RefundRecord> refunds;
    RefundList::listWhere({{u"ReturnsBatchID", receiptNumber}}, refunds);
    {
        tyxPaintPause pause(returnsGrid);
        for (const ReturnsRecord& item : items) {
            const std::int64_t row = returnsGrid.addRow();
            if (row < 0)
                break;
            ProductRecord product;
            if (product.findByUid(item.ProductID) == 1) {
                returnsGrid.setCellText(row, u"Sku", product.Sku);
                returnsGrid.setCellText(row, u"Name", product.Name);
            }
            returnsGrid.setCellText(row, u"ReturnedQuantity", tyxString::fromInt(static_cast<int>(item.Quantity)));
            returnsGrid.setCellText(row, u"itemid", item.getUid());
            returnsGrid.setCellText(row, u"productid", item.ProductID);
            returnsGrid.setCellText(row, u"serialnumber", item.SerialNumber);
            returnsGrid.setCellText(row, u"unitprice", money(item.UnitPrice));
            returnsGrid.setCellText(row, u"total", money(item.UnitPrice * item.Quantity));
            if (customerId.isEmpty())
                customerId = item.CustomerID;
        }
    }
    {
        tyxPaintPause pause(refundsGrid);
        for (const RefundRecord& refund : refunds) {
            const std::int64_t row = refundsGrid.addRow();
            if (row < 0)
                break;
            refundsGrid.setCellText(row, u"RefundAmount", money(refund.RefundAmount));
            refundsGrid.setCellText(row, u"Note", refund.Note);
            refundsGrid.setCellText(row, u"RefundDate", refund.RefundDate);
            refundsGrid.setCellText(row, u"PaymentType", refund.PaymentType);
            if (customerId.isEmpty())
                customerId = refund.CustomerID;
        }
    }
    returnsGrid.clearModified();
    refundsGrid.clearModified();
    if (returnsGrid.getRowCount() > 0)
        returnsGrid.setSelectedRow(0);
    if (refundsGrid.getRowCount() > 0)
        refundsGrid.setSelectedRow(0);
    // The shown and printed number is the one looked up, not the one being entered.
    batchId = receiptNumber;
    receiptLabel.setText(batchId);
    isStored = 1;
    showCustomer(customerId);
    computeTotals();
    updateEditState();
}

void App_ReturnsNoReceipt::deleteItem()
{
    const std::int64_t row = returnsGrid.getSelectedRow();
    if (row < 0 || row >= returnsGrid.getRowCount()) {
        showErrorMessage(u"Please select the item you want to delete", tyxString());
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected item?", u"Confirm Deletion", yesNo) == AnswerYes) {
        returnsGrid.deleteRow(row);
        computeTotals();
        modified = 1;
    }
    focusSku();
}

void App_ReturnsNoReceipt::addRefund()
{
    if (isStored)
        return;
    App_RefundEntryDialog entry(customerId, 0, 0);
    entry.showModal(this);
    if (entry.getResult() && entry.getRefundAmount() > 0) {
        const std::int64_t row = refundsGrid.addRow();
        if (row >= 0) {
            refundsGrid.setCellText(row, u"RefundAmount", money(entry.getRefundAmount()));
            refundsGrid.setCellText(row, u"Note", entry.getNote());
            refundsGrid.setCellText(row, u"RefundDate", entry.getRefundDate());
            refundsGrid.setCellText(row, u"PaymentType", entry.getRefundMethod());
            modified = 1;
            computeTotals();
        }
    }
    focusSku();
}

void App_ReturnsNoReceipt::deleteRefund()
{
    if (isStored)
        return;
    const std::int64_t row = refundsGrid.getSelectedRow();
    if (row < 0 || row >= refundsGrid.getRowCount()) {
        showErrorMessage(u"Please select the refund you want to delete", tyxString());
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected refund?", u"Confirm Deletion", yesNo) !=
        AnswerYes)
        return;
    refundsGrid.deleteRow(row);
    modified = 1;
    computeTotals();
}

void App_ReturnsNoReceipt::clearReturn()
{
    for (tyxTextField& field : customerFields)
        field.setText(tyxString());
    for (tyxTextField* field : {&skuField, &nameField, &priceField, &quantityField})
        field->setText(tyxString());
    for (tyxGridMemory* grid : {&returnsGrid, &refundsGrid}) {
        tyxPaintPause pause(*grid);
        grid->removeAllRows();
        grid->setCaption(tyxString());
        grid->clearModified();
    }
    returnsTotal = 0;
    refundsTotal = 0;
    for (tyxLabel* value : {&returnsValue, &refundsValue, &balanceValue})
        value->setText(u"0.00");
    modified = 0;
    isStored = 0;
    updateEditState();
}

int App_ReturnsNoReceipt::confirmDiscard()
{
    if (!modified && !returnsGrid.isModified())
        return 1;
    const int answer =
        askQuestion(u"Changes have been made, would you like to save these changes?", u"SAVE CHANGES?", yesNo);
    if (answer == AnswerYes)
        return save();
    // A box that could not be shown keeps the return on screen.
    return answer == AnswerNo ? 1 : 0;
}

int App_ReturnsNoReceipt::save()
{
    if (isStored)
        return 0;
    if (customerId.isEmpty()) {
        showErrorMessage(u"Please select a customer", tyxString());
        return 0;
    }
    computeTotals();
    int units = 0;
    for (std::int64_t row = 0; row < returnsGrid.getRowCount(); ++row)
        units += std::max(0, wholeQuantity(cell(returnsGrid, row, u"ReturnedQuantity")));
    if (units == 0) {
        // Refunds with nothing taken back would pay money out of nowhere.
        if (refundsGrid.getRowCount() > 0) {
            showErrorMessage(u"Refunds cannot be saved without returned items", tyxString());
            return 0;
        }
        return 1;
    }
    const App_Software& software = *App_Software::instance();
    tyxString walkIn;
    theApplication().getWalkInCustomerId(walkIn);
    const bool ruleApplies = !(software.isWholesale() || software.isJewelry()) || customerId == walkIn;
    if (ruleApplies) {
        // In cents, so 0.01 either way passes and 0.02 does not.
        const long long difference = std::llround(returnsTotal * 100) - std::llround(refundsTotal * 100);
        if (difference > 1) {
            showErrorMessage(u"You must issue a refund for the full \"customer credit\" amount.", tyxString());
            return 0;
        }
        if (difference < -1) {
            showErrorMessage(u"The amount refunded to the customer exceeds the returns total, please adjust the "
                             u"refunded amount and press save again.",
                             tyxString());
            return 0;
        }
    }
    std::vector<ReturnsRecord> items;
    for (std::int64_t row = 0; row < returnsGrid.getRowCount(); ++row) {
        const int quantity = wholeQuantity(cell(returnsGrid, row, u"ReturnedQuantity"));
        if (quantity <= 0)
            continue;
        ReturnsRecord item;
        item.CustomerID = customerId;
        item.ProductID = cell(returnsGrid, row, u"productid");
        item.SerialNumber = cell(returnsGrid, row, u"serialnumber");
        item.Quantity = quantity;
        item.UnitPrice = cell(returnsGrid, row, u"unitprice").toDouble();
        item.ReturnsBatchID = batchId;
        items.push_back(std::move(item));
    }
    std::vector<RefundRecord> refunds;
    for (std::int64_t row = 0; row < refundsGrid.getRowCount(); ++row) {
        RefundRecord refund;
        refund.ReturnsBatchID = batchId;
        refund.CustomerID = customerId;
        refund.RefundDate = cell(refundsGrid, row, u"RefundDate");
        refund.PaymentType = cell(refundsGrid, row, u"PaymentType");
        refund.RefundAmount = cell(refundsGrid, row, u"RefundAmount").toDouble();
        refund.Note = cell(refundsGrid, row, u"Note");
        refunds.push_back(std::move(refund));
    }
    tyxString error;
    if (saveReturnsBatch(items, refunds, error) != 1) {
        showErrorMessage(error, savingTitle);
        return 0;
    }
    if (askQuestion(u"Would you like to print a receipt of these returns?", u"Confirm Printing", yesNo) == AnswerYes)
        printReceipt();
    modified = 0;
    clearReturn();
    // The next return is a receipt of its own.
    takeNewBatch();
    return 1;
}
