/*
 * Puts products on the order ticket and runs the commands that act on its lines. A typed SKU or
 * name is looked up into currentProduct and shown in the entry fields; addEnteredItem checks the
 * fields and passes the product to addProductLine, which asks its questions and then writes the
 * line. The line commands need a selected line, change the ticket, set dirty and refresh the
 * balance where an amount can move. Crediting an employee also works on a locked order, where it
 * goes straight to the stored rows.
 */
#include "app/records/OrderDetailRecord.h"
#include "app/sales/App_Sale.h"
#include "app/sales/SaleHooks.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/ui/TypedNumber.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/widgets/PickDialogs.h"

#include <utility>

namespace {

// Skips the first 8 characters of the stamp, the date, and keeps the 6 after them, the time.
tyxString timeNow() { return nowStamp().substring(8, 6); }

} // namespace

// Writes the fields and leaves currentProduct alone. The price text matters beyond display,
// because addEnteredItem reads it back: a price of 1.239 is shown, and then added, as 1.24.
void App_Sale::showProductInFields(const ProductRecord& product)
{
    skuField.setText(product.Sku);
    nameField.setText(product.Name);
    priceField.setText(tyxString::fromDouble(product.Price, 2));
    quantityField.setText(u"1");
    setFocusedComponent(&quantityField);
}

void App_Sale::lookupBySku()
{
    bool cancelled = false;
    ProductRecord found;
    if (saleFindProduct(this, skuField.getText(), tyxString(), found, cancelled) == 1) {
        currentProduct = std::move(found);
        showProductInFields(currentProduct);
        return;
    }
    // Someone who closed the choice already knows why there is no product, so the message is kept
    // for a search that found nothing.
    if (!cancelled)
        showErrorMessage(u"No matching SKU found", u"");
    focusSku();
}

void App_Sale::lookupByName()
{
    bool cancelled = false;
    ProductRecord found;
    if (saleFindProduct(this, tyxString(), nameField.getText(), found, cancelled) == 1) {
        currentProduct = std::move(found);
        showProductInFields(currentProduct);
        return;
    }
    // A cancelled choice goes back to the SKU field, while a miss stays in the name field so that
    // the typed name can be corrected.
    if (cancelled) {
        focusSku();
        return;
    }
    showErrorMessage(u"No matching product found", u"");
    setFocusedComponent(&nameField);
}

void App_Sale::lookupItem()
{
    tyxString key;
    if (!saleChooseProduct(this, key) || key.isEmpty())
        return;
    ProductRecord product;
    if (product.findByUid(key) != 1) {
        showErrorMessage(u"Error retrieving the selected product information", u"");
        return;
    }
    // currentProduct is not set here; addEnteredItem sees that the SKU in the field differs from
    // it and looks the product up again.
    showProductInFields(product);
}

void App_Sale::addEnteredItem()
{
    const tyxString sku = skuField.getText();
    if (sku.isEmpty() && nameField.getText().isEmpty()) {
        showErrorMessage(
            u"Please enter the first few letters/numbers of a sku or a product name and press the [Enter] key.",
            u"");
        focusSku();
        return;
    }
    // A quantity is added as typed or not at all: a sale line is never negative (goods come
    // back through the returns screens), and "-2" must not become a line of 2 or 1.
    double typedQuantity = 0;
    if (!readTypedNumber(quantityField.getText(), false, typedQuantity)) {
        showWarningMessage(u"Please enter a number", u"");
        setFocusedComponent(&quantityField);
        return;
    }
    // The search is skipped when the SKU still matches the product from the last lookup, so the
    // cashier is not asked to choose twice.
    if (!sku.equalsIgnoreCase(currentProduct.Sku)) {
        bool cancelled = false;
        ProductRecord found;
        if (saleFindProduct(this, sku, tyxString(), found, cancelled) != 1)
            return;
        currentProduct = std::move(found);
    }
    // "2.7" counts 2; 0 (or nothing typed) counts 1.
    int quantity = static_cast<int>(typedQuantity);
    if (quantity < 1)
        quantity = 1;
    const double price = priceField.getText().toDouble();
    // A typed 12.50 replaces the product's price for this line; a typed 0 does not make the item
    // free but leaves the price as it was.
    if (price >= 0.01)
        currentProduct.Price = price;
    addProductLine(currentProduct, quantity);
    focusSku();
}

int App_Sale::addProductBySku(const tyxString& sku, int quantity)
{
    // Checked here as well as in addProductLine, so a locked order costs no product search and the
    // focus stays where it is.
    if (linesEditable == 0)
        return 0;
    ProductRecord product;
    int added = 0;
    if (product.findBySku(sku) == 1)
        added = addProductLine(product, quantity);
    focusSku();
    return added;
}

// Asks for the part, the rental check, the add-ons and the seat before it touches the ticket, so a
// cancelled part or add-on choice or a refused rental leaves no half-made line behind. Returns 1
// only when the line was added.
int App_Sale::addProductLine(ProductRecord& product, int quantity)
{
    if (linesEditable == 0)
        return 0;
    tyxString serial;
    bool cancelled = false;
    if (saleChoosePart(this, product.tyxuid, serial, cancelled) != 1) {
        // Cancelling stops the whole addition; no part without a cancel just means a line with no
        // serial number.
        if (cancelled)
            return 0;
        serial = tyxString();
    }
    if (product.IsRentalProduct) {
        tyxString warning;
        // A result of 0 refuses the rental. Otherwise a warning is shown and the line is still
        // added. The check needs the serial number, so it has to follow the part choice.
        if (saleCheckRental(this, 1, product.tyxuid, serial, customerId, warning) == 0)
            return 0;
        if (!warning.isEmpty())
            showWarningMessage(warning, u"Warning");
    }
    std::vector<SaleAddOn> addOns;
    if (!product.ProductAddOn.isEmpty() && !saleChooseAddOns(this, product.ProductAddOn, addOns))
        return 0;
    // Seat 1 stands for a delivery, for a business that is not a restaurant and for a number
    // dialog that was cancelled.
    int seat = 1;
    if (App_Software::instance()->isRestaurant()) {
        int picked = 1;
        if (orderType.equalsIgnoreCase(u"DineIn") && askPickNumber(this, 1, 12, &picked, u"Seat Number") == 1)
            seat = picked;
        else if (orderType.equalsIgnoreCase(u"Pickup") && askPickNumber(this, 1, 100, &picked, u"Ticket Number") == 1)
            seat = picked;
    }
    double addOnTotal = 0;
    for (const SaleAddOn& addOn : addOns)
        addOnTotal += addOn.priceText.toDouble();
    // A working record that is not stored: setFromProduct works out the tax and discount values,
    // which are then copied to the ticket line.
    OrderDetailRecord line;
    line.setFromProduct(product, quantity, addOnTotal, 0);
    // The line carries the product's price alone, since add-ons get lines of their own. With a
    // product at 10.00 and add-ons at 1.50 and 0.50, addOnTotal is 2.00, but the ticket shows
    // 10.00, 1.50 and 0.50.
    const int index = orderLines.addLine(quantity, product.Name, product.Price, 0);
    if (index < 0)
        return 0;
    orderLines.setLineSku(index, product.Sku);
    orderLines.setLineSerialNumber(index, serial);
    orderLines.setLineReturnedQuantity(index, 0);
    orderLines.setLinePrintedToKitchenQuantity(index, 0);
    orderLines.setLineTaxes(index, line.IsTaxExempt, line.VATIncluded, line.VATAmountPerUnit, line.Tax1Rate,
                            line.Tax2Rate, line.Tax3Rate);
    orderLines.setLineDiscountRate(index, line.DiscountRate);
    orderLines.setLineProductId(index, product.tyxuid);
    orderLines.setLineDate(index, todayYYYYMMDD());
    orderLines.setLineTime(index, timeNow());
    orderLines.setLineChangeDate(index, todayYYYYMMDD());
    orderLines.setLineSeatNumber(index, tyxString::fromInt(seat));
    orderLines.setLineCategory(index, selectedCategoryId, selectedCategoryId);
    orderLines.setLineProperty(index, u"RentalStartDateTime", nowStamp());
    // save reads this mark to refuse rentals for the walk-in customer, so a line added without it
    // would pass that check.
    orderLines.setLineProperty(index, u"IsRentalProduct", product.IsRentalProduct ? u"Y" : u"N");
    // Add-ons are tied to the line's id and not to its index.
    const int lineId = orderLines.getLineId(index);
    for (const SaleAddOn& addOn : addOns)
        orderLines.addAddOnLine(addOn.name, tyxString::fromDouble(addOn.priceText.toDouble(), 2), lineId, 0, 0);
    // Selects the product and not its last add-on, so that a price change or modifier made next
    // applies to the product.
    orderLines.setSelectedLine(index);
    for (tyxTextField* field : {&skuField, &nameField, &priceField, &quantityField})
        field->setText(tyxString());
    dirty = 1;
    refreshBalance();
    return 1;
}

void App_Sale::changeItemPrice()
{
    const int index = orderLines.getSelectedLine();
    if (index < 0 || index >= orderLines.getLineCount()) {
        showErrorMessage(u"Please select an item first!", u"Nothing selected.");
        return;
    }
    double price = 0;
    orderLines.getLinePrice(index, price);
    tyxString text = tyxString::fromDouble(price, 2);
    // A cancelled dialog leaves the line, dirty and the balance untouched.
    if (!askNumberText(this, u"New price:", text, u"Please enter the new price...", 1, 4, true))
        return;
    orderLines.setLinePrice(index, text.toDouble());
    dirty = 1;
    refreshBalance();
}

void App_Sale::addModifier()
{
    const int index = orderLines.getSelectedLine();
    if (index < 0 || index >= orderLines.getLineCount()) {
        showErrorMessage(u"Please select an item first!", u"Nothing selected.");
        return;
    }
    // An add-on hangs on a product line, so an add-on line cannot take modifiers itself.
    if (orderLines.isAddOnLine(index)) {
        showErrorMessage(u"Please select a non-modifier item in order to add a modifier to it", u"Nothing selected.");
        return;
    }
    // Without an installed modifier chooser the command does nothing.
    if (!saleHooks().chooseModifiers)
        return;
    std::vector<SaleAddOn> modifiers;
    if (!saleHooks().chooseModifiers(this, modifiers))
        return;
    const int lineId = orderLines.getLineId(index);
    for (const SaleAddOn& modifier : modifiers)
        orderLines.addAddOnLine(modifier.name, modifier.priceText, lineId, 0, 0);
    dirty = 1;
    refreshBalance();
}

void App_Sale::toggleTaxable()
{
    const int index = orderLines.getSelectedLine();
    if (index < 0 || index >= orderLines.getLineCount()) {
        showErrorMessage(u"Please select the item you wish to make taxable/un-taxable", u"Nothing selected.");
        return;
    }
    int exempt = 0, vat = 0;
    double vatAmount = 0, rate1 = 0, rate2 = 0, rate3 = 0, taxAmount = 0;
    // setLineTaxes takes the whole set, so the current values are read first and written back with
    // just the exempt flag flipped.
    orderLines.getLineTaxes(index, exempt, vat, vatAmount, rate1, rate2, rate3, taxAmount);
    orderLines.setLineTaxes(index, exempt ? 0 : 1, vat, vatAmount, rate1, rate2, rate3);
    dirty = 1;
    refreshBalance();
}

void App_Sale::editDescription()
{
    const int index = orderLines.getSelectedLine();
    if (index < 0 || index >= orderLines.getLineCount()) {
        showErrorMessage(u"No item is selected", u"");
        return;
    }
    tyxString name;
    orderLines.getLineName(index, name);
    if (!askString(this, u"Item Description:", name, 0, u"Change item description", -1))
        return;
    orderLines.setLineName(index, name);
    // A name changes no amount, so the balance is not refreshed.
    dirty = 1;
}

void App_Sale::creditItem()
{
    const int index = orderLines.getSelectedLine();
    if (index < 0 || index >= orderLines.getLineCount()) {
        showErrorMessage(u"Please select an item first!", u"Nothing selected.");
        return;
    }
    tyxString key, text;
    if (!saleChooseEmployee(this, key, text) || key.isEmpty())
        return;
    if (askQuestion(u"Are you sure you want to credit the selected item to the selected employee?",
                    u"Confirm the change", 5) != 1)
        return;
    // While lines are editable the credit is a screen change that waits for the next save. On a
    // locked order it is written to the stored line at once, so dirty stays as it is.
    if (linesEditable != 0) {
        orderLines.setLineEmployee(index, key, text);
        dirty = 1;
        return;
    }
    tyxString lineKey;
    orderLines.getLineUid(index, lineKey);
    // The stored line is found by its uid, which a line has only once it is stored; loadOrder sets
    // it on product lines and not on their add-ons.
    if (lineKey.isEmpty()) {
        showErrorMessage(u"Selected item cannot be changed", u"");
        return;
    }
    tyxString error;
    if (OrderDetailRecord::setEmployee(lineKey, key, error) != 1)
        showErrorMessage(error, u"Error");
}

void App_Sale::creditOrder()
{
    if (orderLines.getLineCount() == 0) {
        showErrorMessage(u"Order contains zero items!", u"Nothing to update.");
        return;
    }
    tyxString key, text;
    if (!saleChooseEmployee(this, key, text) || key.isEmpty())
        return;
    if (askQuestion(u"Are you sure you want to credit all the items on this order to the selected employee?",
                    u"Confirm the change", 5) != 1)
        return;
    if (linesEditable != 0) {
        // Runs over every ticket line, add-on lines included.
        for (int i = 0; i < orderLines.getLineCount(); ++i)
            orderLines.setLineEmployee(i, key, text);
        dirty = 1;
        return;
    }
    // The locked path updates the lines through the order's key, so an order without one cannot be
    // credited here.
    if (order.tyxuid.isEmpty()) {
        showErrorMessage(u"Unable to update the current order", u"");
        return;
    }
    tyxString error;
    if (OrderRecord::setLinesEmployee(order.tyxuid, key, error) != 1)
        showErrorMessage(error, u"Error");
}
