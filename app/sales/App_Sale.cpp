/*
 * Drives the order entry screen: it builds and places the controls, fills the category and item
 * buttons, shows the customer, and routes clicks and changes to the order's operations. The
 * constructor clears the order, lays out the screen and then calls updateEditability, which works
 * out from the order's status and balance what may still change. The resulting linesEditable is
 * tested again in onAction and runCommand. Command buttons are keyed by number, which ties
 * addCommand, updateEditability and runCommand together. Edits of the lines come in through
 * onDataChanged, which marks the order dirty and refreshes the balance.
 */
#include "app/sales/App_Sale.h"

#include "app/records/CategoryRecord.h"
#include "app/records/CustomerRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/sales/SaleHooks.h"
#include "app/sales/tyxDialogListener.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxWaitCursor.h"

namespace {

// The success flag is dropped, so a lookup that fails without setting id gives an empty string.
// loadCustomer deals with an empty key before it compares, so such an id cannot match there.
tyxString walkInId()
{
    tyxString id;
    theApplication().getWalkInCustomerId(id);
    return id;
}

bool isRestaurant() { return App_Software::instance()->isRestaurant(); }

// The list readers of the records, open to the screen's two menus.
struct CategoryList : CategoryRecord {
    using CategoryRecord::listWhere;
};
struct ProductList : ProductRecord {
    using ProductRecord::listWhere;
};

} // namespace

App_Sale::App_Sale()
{
    orderType = u"Pickup";
    order.clear();
    layoutControls();
    updateEditability();
}

App_Sale::~App_Sale() = default;

// Gives 0 for wholesale, restaurant and jewelry software and 1 for the rest. The conditional
// operator binds more loosely than ||, so it applies to the whole chain.
int App_Sale::requiresSettledSave()
{
    const App_Software* software = App_Software::instance();
    return software->isWholesale() || software->isRestaurant() || software->isJewelry() ? 0 : 1;
}

// The command number becomes the button's key as decimal text, so a command numbered 2 is
// addressed as "2" in updateEditability and setOrderLookupVisible. A null file gives a button with
// an empty image path.
void App_Sale::addCommand(int command, const char16_t* caption, const char16_t* file)
{
    commands.addButton(caption, tyxString::fromInt(command), file ? theApplication().getImagePath(file) : tyxString(), tyxColor(), tyxColor());
}

// layoutControls calls this on each run, even after the screen has been placed, so what would pile
// up is cleared or guarded: the command buttons are removed first, and the grid columns are added
// only while there are none.
void App_Sale::buildControls()
{
    const App_Software* software = App_Software::instance();
    const bool restaurant = software->isRestaurant();

    categoriesMenu.setTitle(u"CATEGORIES");
    categoriesMenu.setSelectable(1);
    categoriesMenu.setItemHeight(40);
    categoriesMenu.setActionHandler(this);
    categoryItems.setTitle(u"SELECTED CATEGORY ITEMS");
    categoryItems.setColumnCount(3);
    categoryItems.setRowCount(4);
    categoryItems.setImageTextLayout(1);
    categoryItems.setActionHandler(this);
    orderLines.setCheckColumnVisible(false);
    orderLines.setReturnedColumnVisible(!restaurant);
    orderLines.setDataChangeHandler(this);

    commands.setRowCount(14);
    commands.setColumnCount(1);
    commands.setImageTextLayout(0);
    commands.setActionHandler(this);
    commands.removeAllButtons();
    addCommand(LookupOrder, u"Lookup Order#", u"edit.gif");
    addCommand(SelectOrder, u"Select Order", u"select.gif");
    addCommand(ChangePrice, u"Change Item Price", u"pricechange.gif");
    if (restaurant)
        addCommand(AddModifier, u"Add Modifier to Item", u"productmodifiers.gif");
    addCommand(DiscountOrder, u"Discount Order", u"discount.gif");
    if (restaurant || software->isSalon())
        addCommand(SetGratuity, u"Set Gratuity", u"cashtips.gif");
    addCommand(AddSurcharge, u"Add Surcharge", u"surcharge.gif");
    addCommand(ToggleTaxable, u"Toggle Item Taxable", u"toggletaxable.gif");
    addCommand(CreditItem, u"Credit Item", u"associate.gif");
    addCommand(CreditOrder, u"Credit Order", u"associate.gif");
    addCommand(EditDescription, u"Edit Description", u"edit.gif");
    addCommand(Print, u"Print", u"print.gif");
    addCommand(VoidOrder, u"Void Order", u"voidorder.gif");
    if (restaurant)
        addCommand(SettleOrder, u"Settle Order", u"settleorder.gif");

    for (tyxGridMemory* grid : {&paymentsGrid, &refundsGrid}) {
        grid->setRowNumbersVisible(false);
        grid->setPagingBarVisible(false);
        grid->setAddRowButtonVisible(true);
        grid->setDeleteRowButtonVisible(true);
        grid->setActionHandler(this);
    }
    paymentsGrid.setCaption(u"P A Y M E N T S");
    refundsGrid.setCaption(u"R E F U N D S");
    refundsGrid.setEditRowButtonVisible(true);
    struct ColumnSpec {
        const char16_t* name;
        const char16_t* caption;
        int weight;
        int alignment;
        bool visible;
    };
    // EmployeeID rides hidden with each row, so a re-save keeps who took a stored payment.
    static const ColumnSpec paymentColumns[] = {
        {u"PaymentType", u"Payment Method", 1, 0, true},
        {u"PaymentAmount", u"Amount", 1, 2, true},
        {u"Status", u"Status", 1, 4, true},
        {u"IsNewPayment", u"IsNewPayment", 1, 2, false},
        {u"PaymentReferenceNo", u"Reference#", 2, 0, false},
        {u"PaymentMethodName", u"PaymentMethodName", 1, 2, false},
        {u"PaymentDate", u"PaymentDate", 1, 2, false},
        {u"CreditCardExpirationDate", u"CreditCardExpirationDate", 1, 2, false},
        {u"CreditCardSecurityCode", u"CreditCardSecurityCode", 1, 2, false},
        {u"NameOnCreditCard", u"NameOnCreditCard", 1, 2, false},
        {u"GatewayTransactionID", u"GatewayTransactionID", 1, 2, false},
        {u"GatewayAuthorizationCode", u"GatewayAuthorizationCode", 1, 2, false},
        {u"GatewayCancelAuthorizationCode", u"GatewayCancelAuthorizationCode", 1, 2, false},
        {u"GatewayStatusCode", u"GatewayStatusCode", 1, 2, false},
        {u"GatewayErrorText", u"GatewayErrorText", 1, 2, false},
        {u"GatewayAuthorizationType", u"GatewayAuthorizationType", 1, 2, false},
        {u"GatewayID", u"GatewayID", 1, 2, false},
        {u"EmployeeID", u"EmployeeID", 1, 2, false},
    };
    // A stored refund's date, cashier and returns batch ride hidden the same way.
    static const ColumnSpec refundColumns[] = {
        {u"PaymentType", u"Refund Method", 1, 0, true}, {u"RefundAmount", u"Amount", 1, 2, true},
        {u"Note", u"Note", 1, 2, false},                {u"IsNewRefund", u"IsNewRefund", 1, 2, false},
        {u"RefundDate", u"RefundDate", 1, 2, false},   {u"EmployeeID", u"EmployeeID", 1, 2, false},
        {u"ReturnsBatchID", u"ReturnsBatchID", 1, 2, false},
    };
    // One test guards both grids and the look-up pairs, so the payment methods are read only when
    // the columns are first made. Wrapping the literal in a u16string_view compares the column
    // name by its characters; two bare pointers would compare by address.
    if (paymentsGrid.getColumnCount() == 0) {
        // The method column is a look-up one, so the grid shows the method's name for its code.
        for (const ColumnSpec& column : paymentColumns)
            paymentsGrid.addColumn(column.name, column.caption, column.weight, column.alignment, false,
                                   column.name == std::u16string_view(u"PaymentType") ? 2 : 1, u"", 9, 2, tyxColor(),
                                   tyxColor(), column.visible);
        for (const ColumnSpec& column : refundColumns)
            refundsGrid.addColumn(column.name, column.caption, column.weight, column.alignment, false, 1, u"", 9, 2,
                                  tyxColor(), tyxColor(), column.visible);
        std::vector<PaymentMethodRecord> methods;
        PaymentMethodRecord::listActive(methods);
        for (const PaymentMethodRecord& method : methods)
            paymentsGrid.addLookupPair(u"PaymentType", method.PaymentType, method.Name);
    }

    itemEntryPanel.setTitle(restaurant ? u"ADD ITEM TO ORDER" : u"ADD PRODUCT TO ORDER");
    skuLabel.setText(software->isCellular() ? u"CODE/IMEI: [Enter] " : u"CODE (SKU): [Enter] ");
    nameLabel.setText(restaurant ? u"ITEM NAME: [Enter] " : u"PRODUCT NAME: [Enter] ");
    priceLabel.setText(restaurant ? u"PRICE/ITEM: " : u"PRICE/UNIT: ");
    quantityLabel.setText(u"QUANTITY: ");
    for (tyxLabel* label : {&skuLabel, &nameLabel, &priceLabel, &quantityLabel})
        label->setAlignment(0);
    // Three of the four entry fields report an action: onAction searches from the code or the
    // name, and treats the quantity field like a click on Add Item. The price field has no
    // handler.
    skuField.setActionHandler(this);
    nameField.setActionHandler(this);
    quantityField.setActionHandler(this);
    // "2.7" still counts 2 at the entry; a point is taken so it is never read as 27. A
    // minus is taken too, so "-2" shows as typed and is refused at the entry, not read as 2.
    quantityField.setNumeric(2, true);
    priceField.setNumeric(4, false);
    customerNameField.setHint(u"Customer Name");
    addressLine1Field.setHint(u"Address Line 1");
    addressLine2Field.setHint(u"Address Line 2");
    telephoneField.setHint(u"Telephone");
    addItemButton.setText(u"Add Item");
    addItemButton.setImage(theApplication().getImagePath(u"add.gif"), 0);
    lookupItemButton.setText(u"Lookup Item");
    lookupItemButton.setImage(theApplication().getImagePath(u"find.gif"), 0);
    existingCustomerButton.setText(u"Existing Customer");
    newCustomerButton.setText(u"New Customer");
    walkInCustomerButton.setText(u"Walk-In Customer");
    for (tyxButton* button : {&addItemButton, &lookupItemButton, &existingCustomerButton, &newCustomerButton,
                              &walkInCustomerButton}) {
        if (button != &addItemButton && button != &lookupItemButton)
            button->setImage(theApplication().getImagePath(u"customersetup.gif"), 0);
        button->setActionHandler(this);
    }
    loadCategories();
}

void App_Sale::layoutControls()
{
    buildControls();
    // Placement happens once; a second pass would add the rows, columns and controls again.
    if (built)
        return;
    built = 1;
    const int fill = fillMarker;
    // Layout for everything but restaurants, seven rows by seven columns; categoriesMenu and
    // categoryItems are not placed in it. The arguments of add are column, row, column span and
    // row span, so orderLines with 2, 0, 3, 5 covers columns 2 to 4 and rows 0 to 4. Columns 1 and
    // 5 and row 5 serve as gaps.
    if (!isRestaurant()) {
        for (int height : {140, 10, 140, 10, fill, 10, 200})
            addRow(height);
        for (int width : {230, 5, fill, fill, 250, 10, 200})
            addColumn(width);
        add(&itemEntryPanel, 0, 0, 1, 5);
        add(&customerPanel, 0, 6, 1, 1);
        add(&orderLines, 2, 0, 3, 5);
        add(&paymentsGrid, 2, 6, 2, 1);
        add(&refundsGrid, 4, 6, 1, 1);
        add(&commands, 6, 0, 1, 7);
        // Row 0 is a 5-high margin, hence i + 1 below: skuLabel lands in row 1 and
        // lookupItemButton, at index 9, in row 10. The fill row after them takes the remaining
        // height.
        itemEntryPanel.addRow(5);
        for (int i = 0; i < 10; ++i)
            itemEntryPanel.addRow(30);
        itemEntryPanel.addRow(fill);
        itemEntryPanel.addColumn(fill);
        tyxComponent* entries[] = {&skuLabel,   &skuField,      &nameLabel,     &nameField,    &priceLabel,
                                   &priceField, &quantityLabel, &quantityField, &addItemButton, &lookupItemButton};
        for (int i = 0; i < 10; ++i)
            itemEntryPanel.add(entries[i], 0, i + 1);
        for (int i = 0; i < 7; ++i)
            customerPanel.addRow(fill);
        customerPanel.addColumn(fill);
        tyxComponent* customerControls[] = {&newCustomerButton, &customerNameField, &addressLine1Field,
                                            &addressLine2Field, &telephoneField,    &existingCustomerButton,
                                            &walkInCustomerButton};
        for (int i = 0; i < 7; ++i)
            customerPanel.add(customerControls[i], 0, i);
        return;
    }
    // Restaurant layout, nine columns wide: the category menu and its item buttons stand at the
    // left, the lines in columns 5 and 6, and the commands in column 8 over the seven rows.
    // Columns 2, 4 and 7 stay empty as gaps.
    for (int height : {50, 25, 25, 25, fill, 5, 180})
        addRow(height);
    for (int width : {200, 60, 10})
        addColumn(width);
    addColumn(fill);
    addColumn(5);
    addColumn(fill, 280);
    for (int width : {120, 10, 180})
        addColumn(width);
    add(&categoriesMenu, 0, 0, 2, 5);
    add(&customerPanel, 0, 6, 2, 1);
    add(&categoryItems, 3, 0, 1, 5);
    add(&paymentsGrid, 3, 6, 1, 1);
    add(&orderLines, 5, 0, 2, 5);
    add(&refundsGrid, 5, 6, 2, 1);
    add(&commands, 8, 0, 1, 7);
    // Configured but not placed: restaurant items come from the category buttons.
    itemEntryPanel.addRow(30);
    itemEntryPanel.addRow(30);
    for (int width : {160, fill, 120, 120, 120})
        itemEntryPanel.addColumn(width);
    tyxComponent* labels[] = {&skuLabel, &nameLabel, &priceLabel, &quantityLabel};
    tyxComponent* fields[] = {&skuField, &nameField, &priceField, &quantityField};
    for (int i = 0; i < 4; ++i) {
        itemEntryPanel.add(labels[i], i, 0);
        itemEntryPanel.add(fields[i], i, 1);
    }
    itemEntryPanel.add(&addItemButton, 4, 1);
    for (int i = 0; i < 6; ++i)
        customerPanel.addRow(fill);
    customerPanel.addColumn(fill);
    customerPanel.addColumn(fill);
    tyxComponent* customerControls[] = {&existingCustomerButton, &customerNameField, &addressLine1Field,
                                        &addressLine2Field,      &telephoneField,    &walkInCustomerButton};
    for (int i = 0; i < 6; ++i)
        customerPanel.add(customerControls[i], 0, i, 2, 1);
}

// Refills the menu and forgets the selected category. An item's key is the category's tyxuid,
// which comes back as actionCommand in onAction and selects the products to load.
void App_Sale::loadCategories()
{
    categoriesMenu.setPaintEnabled(0);
    categoriesMenu.removeAllItems();
    selectedCategoryId = tyxString();
    std::vector<CategoryRecord> categories;
    CategoryList::listWhere({{u"CategoryType", u"STOCK"}}, categories, u"SortOrder");
    for (const CategoryRecord& category : categories)
        categoriesMenu.addItem(category.Name, category.tyxuid,
                               theApplication().getImagePath(u"Category_" + category.NativeID + u".gif"), category.BackgroundColor,
                               category.ForegroundColor);
    categoriesMenu.setPaintEnabled(1);
}

// Replaces the item buttons with the products of one category and records its key in
// selectedCategoryId. Buttons are keyed by the product's tyxuid, not its code, so onAction reads
// the product again to get the Sku.
void App_Sale::loadCategoryItems(const tyxString& categoryKey, const tyxString& caption)
{
    tyxWaitCursor wait(*this);
    categoryItems.setPaintEnabled(0);
    categoryItems.removeAllButtons();
    categoryItems.setTitle(caption);
    selectedCategoryId = categoryKey;
    std::vector<ProductRecord> products;
    ProductList::listWhere({{u"CategoryID", categoryKey}}, products, u"SortOrder");
    for (const ProductRecord& product : products)
        categoryItems.addButton(product.Name, product.tyxuid, theApplication().getImagePath(u"Product_" + product.NativeID + u".gif"),
                                product.BackgroundColor, product.ForegroundColor);
    categoryItems.setPaintEnabled(1);
}

// Both buttons are removed first whatever the flag, so a repeated call with a nonzero flag does
// not leave duplicates.
void App_Sale::setOrderLookupVisible(int flag)
{
    commands.removeButton(u"2");
    commands.removeButton(u"3");
    orderLookupShown = flag;
    if (flag != 0) {
        commands.addButton(u"Lookup Order#", u"2", tyxString(), tyxColor(), tyxColor());
        commands.addButton(u"Select Order", u"3", tyxString(), tyxColor(), tyxColor());
    }
}

// Works out three flags and applies the one for lines to the controls; paymentsEditable and
// refundsEditable are only recorded here. An order without a tyxuid is unsaved and keeps the three
// flags at 1, and a voided one gets 0 for them. A settled one, except in wholesale, has its lines
// locked, and payments and refunds as well once nothing is left to pay. The lines and both grids
// must be loaded before the call, since the balance is summed from them.
void App_Sale::updateEditability()
{
    linesEditable = paymentsEditable = refundsEditable = 1;
    const bool stored = !order.tyxuid.isEmpty();
    if (stored) {
        if (order.OrderStatus.equalsIgnoreCase(u"Voided")) {
            linesEditable = paymentsEditable = refundsEditable = 0;
        } else if (!App_Software::instance()->isWholesale() && order.OrderStatus.equalsIgnoreCase(u"Settled")) {
            linesEditable = 0;
            // One balance: the ticket's total, as the screen shows it.
            double subtotal = 0, tax = 0, discount = 0, tip = 0, surcharge = 0, total = 0;
            orderLines.getTotals(subtotal, tax, discount, tip, surcharge, total);
            // Refunds are added because they hand back money already paid. With a total of 50.00,
            // payments of 60.00 and refunds of 10.00 the balance is 50 + 10 - 60 = 0, so payments
            // and refunds are locked; with payments of 45.00 and no refund it is 5.00 and both
            // stay open. The test below allows a cent either way.
            const double balance = roundToDecimals(total + sumRefundsGrid() - sumPaymentsGrid(), 2);
            if (balance >= -0.01 && balance <= 0.01)
                paymentsEditable = refundsEditable = 0;
        }
    }
    const int lines = linesEditable;
    categoriesMenu.setEnabled(lines);
    orderLines.setEnabled(lines);
    // The list's type is spelled out because it mixes text fields and buttons: a braced list of
    // different pointer types has no single type to deduce.
    for (tyxComponent* control : std::initializer_list<tyxComponent*>{&skuField, &nameField, &priceField,
                                                                     &quantityField, &addItemButton,
                                                                     &lookupItemButton})
        control->setEnabled(lines);
    // Sets the general state first, because the lines below make exceptions to it and would
    // otherwise be overwritten. Buttons 2 and 3 stay enabled even on a locked order, 15 is enabled
    // only while the lines are locked, and 14 and 20 need a stored order.
    commands.setAllButtonsEnabled(lines != 0);
    commands.setButtonEnabled(u"2", true);
    commands.setButtonEnabled(u"3", true);
    commands.setButtonEnabled(u"15", lines == 0);
    commands.setButtonEnabled(u"14", stored);
    commands.setButtonEnabled(u"20", stored && !order.OrderStatus.equalsIgnoreCase(u"Settled"));
}

// Shows a customer and passes a found one on to the order lines. The four fields are blanked
// first, so no earlier customer's details remain on screen when the key is empty or the record is
// not found.
void App_Sale::loadCustomer(const tyxString& key)
{
    for (tyxTextField* field : {&customerNameField, &addressLine1Field, &addressLine2Field, &telephoneField})
        field->setText(tyxString());
    if (key.isEmpty()) {
        customerId = tyxString();
        return;
    }
    if (key.equalsIgnoreCase(walkInId())) {
        orderLines.setCustomer(key, u"Walk-in Customer", u"Walk-in", u"Customer", u"", u"", u"", u"", u"", u"");
        customerId = key;
        customerNameField.setText(u"Walk-in Customer");
        return;
    }
    CustomerRecord customer;
    if (customer.findByUid(key) != 1) {
        showErrorMessage(u"Error loading record information for customer ID: " + key, u"");
        return;
    }
    orderLines.setCustomer(customer.tyxuid, customer.FirstName + u" " + customer.LastName, customer.FirstName,
                           customer.LastName, customer.Telephone, customer.AddressLine1, u"", u"", u"",
                           customer.Email);
    customerId = key;
    customerNameField.setText(customer.Name);
    addressLine1Field.setText(customer.AddressLine1);
    addressLine2Field.setText(customer.AddressLine2);
    telephoneField.setText(customer.Telephone);
}

// An empty key is ignored here, whereas loadCustomer takes it as a request to drop the current
// customer; onAction relies on the latter for New Customer.
void App_Sale::setCustomer(const tyxString& key)
{
    if (key.isEmpty())
        return;
    customerId = key;
    loadCustomer(customerId);
}

void App_Sale::focusSku() { setFocusedComponent(&skuField); }

void App_Sale::onAction(ActionEvent& event)
{
    const std::int64_t source = event.sourceId;
    if (source == newCustomerButton.getId()) {
        loadCustomer(tyxString());
    } else if (source == walkInCustomerButton.getId()) {
        customerId = walkInId();
        loadCustomer(customerId);
    } else if (source == existingCustomerButton.getId()) {
        tyxString key;
        if (saleChooseCustomer(this, key) && !key.isEmpty())
            setCustomer(key);
    } else if (source == paymentsGrid.getId()) {
        if (paymentsGrid.isAddRowAction(event.actionCommand))
            addPayment();
        else if (paymentsGrid.isDeleteRowAction(event.actionCommand))
            deletePayment();
    } else if (source == refundsGrid.getId()) {
        if (refundsGrid.isAddRowAction(event.actionCommand))
            addRefund();
        else if (refundsGrid.isEditRowAction(event.actionCommand))
            editRefund();
        else if (refundsGrid.isDeleteRowAction(event.actionCommand))
            deleteRefund();
    } else if (source == categoriesMenu.getId()) {
        if (linesEditable == 0)
            return;
        tyxString caption = event.text;
        for (const tyxButtonMenu::Item& item : categoriesMenu.getItems())
            if (item.key.equalsIgnoreCase(event.actionCommand))
                caption = item.caption;
        loadCategoryItems(event.actionCommand, caption);
        focusSku();
    } else if (source == categoryItems.getId()) {
        // updateEditability does not disable categoryItems, so this test is what stops a click on
        // an item here while the lines are locked.
        if (linesEditable == 0)
            return;
        ProductRecord product;
        if (product.findByUid(event.actionCommand) == 1)
            addProductBySku(product.Sku, 1);
        else
            showErrorMessage(u"Error retrieving the selected product information", u"Database Error");
        focusSku();
    } else if (source == skuField.getId()) {
        if (linesEditable != 0)
            lookupBySku();
    } else if (source == nameField.getId()) {
        if (linesEditable != 0)
            lookupByName();
    } else if (source == addItemButton.getId() || source == quantityField.getId()) {
        if (linesEditable != 0)
            addEnteredItem();
    } else if (source == lookupItemButton.getId()) {
        lookupItem();
    } else if (source == commands.getId()) {
        // The command number is taken from event.id, unlike the category and item keys, which come
        // in actionCommand.
        runCommand(static_cast<int>(event.id));
    }
}

// Runs one command and then returns the focus to the code field when its case ends with break. The
// cases that use return skip that step, as does a number without a case.
void App_Sale::runCommand(int command)
{
    // These commands are refused on locked lines even when the call does not come from their
    // button. Credits, void, print, settle and the two order lookups are not listed and get past
    // this test.
    static const int needsLines[] = {ChangePrice, AddModifier, DiscountOrder, ToggleTaxable,
                                     SetGratuity, AddSurcharge, EditDescription};
    for (int needing : needsLines)
        if (needing == command && linesEditable == 0)
            return;
    switch (command) {
    case LookupOrder: lookupOrder(0); break;
    case SelectOrder: lookupOrder(1); break;
    case ChangePrice: changeItemPrice(); break;
    case AddModifier: addModifier(); break;
    case CreditItem: creditItem(); break;
    case CreditOrder: creditOrder(); break;
    case DiscountOrder: discountOrder(); return; // it returns the focus itself
    case ToggleTaxable: toggleTaxable(); break;
    case SetGratuity: setGratuity(); return;
    case AddSurcharge: setSurcharge(); return;
    case EditDescription: editDescription(); break;
    case VoidOrder:
        // A stored order goes through confirmVoid; an unsaved one has no stored record to void, so
        // the screen is just cleared.
        if (!order.tyxuid.isEmpty())
            confirmVoid(order.tyxuid);
        else
            clearOrder();
        break;
    case SettleOrder: settle(); return;
    case Print:
        if (!order.tyxuid.isEmpty())
            printReceipt(this, order.tyxuid);
        else
            showErrorMessage(u"Please save the order first", u"");
        break;
    default: return;
    }
    focusSku();
}

// buildControls registers this handler with orderLines. Changes from another source are ignored,
// so a further control reporting here would need its own branch.
void App_Sale::onDataChanged(ChangeEvent& event)
{
    if (event.sourceId != orderLines.getId())
        return;
    dirty = 1;
    refreshBalance();
}
