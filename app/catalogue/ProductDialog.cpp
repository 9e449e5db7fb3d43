/*
 * Drives the product form around one record: showRecord copies it to the controls, collectRecord
 * copies the controls back, and saveProduct checks the input and stores it. The constructor
 * creates and fills the controls, while buildUi lays them out when the window opens; captions are
 * looked up through those layouts. The type combo decides which fields and panels show and,
 * together with Is Serialized, which stock button does. The restaurant and rental editions change
 * the wording, the required fields, the periods on offer and what follows a save.
 */
#include "app/catalogue/ProductDialog.h"

#include "app/records/ProductAddOnRecord.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/TypedNumber.h"

#include <cmath>

namespace {

// Amounts are compared in cents, as they are stored: 0.01 typed is never "below 0.01".
long long cents(double amount) { return std::llround(amount * 100.0); }

tyxString twoDecimals(double amount) { return tyxString::fromDouble(amount, 2); }

// The cast drops the fraction instead of rounding: 7.9 shows as 7 and -7.9 as -7.
tyxString wholeNumber(double amount) { return tyxString::fromInt64(static_cast<std::int64_t>(amount)); }

// When the list lacks the value, the empty value is requested instead, so that the last product's
// choice is not simply left standing. False reports that the value was not found.
bool selectValueOrNothing(tyxComboBox& combo, const tyxString& value)
{
    if (combo.setSelectedValue(value))
        return true;
    combo.setSelectedValue(tyxString());
    return false;
}

// The word goes into the window title, the Edit and New captions and the title of the save error,
// as in "Item Setup" for a restaurant.
tyxString productWordOfEdition()
{
    const App_Software& software = *App_Software::instance();
    if (software.isRestaurant())
        return u"Item";
    return u"Product";
}

constexpr const char16_t* noAddOns = u"--";

} // namespace

// word is set before the body runs, because createControls builds captions from it.
ProductDialog::ProductDialog(int openMode) : mode(openMode), word(productWordOfEdition()) { createControls(); }

ProductDialog::~ProductDialog() = default;

void ProductDialog::createControls()
{
    setUpButtons(
        {
            {&saveButton, u"Save", u"ok.gif"},
            {&saveCloseButton, u"Save and Close", u"ok.gif"},
            {&closeButton, u"Close", u"close.gif"},
            {&cancelButton, u"Cancel", u"cancel.gif"},
            {&addCategoryButton, u"Add Category", u"add.gif"},
            {&renameCategoryButton, u"Rename Category", u"rename.gif"},
            {&deleteCategoryButton, u"Delete Category", u"delete.gif"},
            {&rearrangeCategoriesButton, u"Rearrange Categories", u"shuffle.gif"},
            {&rearrangeItemsButton, u"Rearrange Items", u"shuffle.gif"},
            {&newDepartmentButton, u"New Department", u"add.gif"},
            {&costingButton, u"Cost Break-down", u"calculator.gif"},
            {&inventoryButton, u"Product Inventory", u"productinventory.gif"},
            {&partsButton, u"Product Parts", u"productparts.gif"},
            {&renameSkuButton, u"Rename Sku", u"rename.gif"},
            {&selectButton, u"Select", u"select.gif"},
            {&recalculateButton, u"Recalculate", u"refresh.gif"},
            {&consignmentButton, u"Consignment Detail", u"associate.gif"},
            {&comboItemsButton, u"Combo Items", u"edit.gif"},
        },
        this);
    // These two captions depend on the edition, so the buttons are set up by hand, each with its
    // own image and action handler.
    const tyxString editCaption = u"Edit " + word;
    const tyxString newCaption = u"New " + word;
    editButton.setText(editCaption);
    editButton.setImage(theApplication().getImagePath(u"edit.gif"), 0);
    editButton.setActionHandler(this);
    newButton.setText(newCaption);
    newButton.setImage(theApplication().getImagePath(u"add.gif"), 0);
    newButton.setActionHandler(this);
    // These commands stay off until showRecord finds a suitable product: a saved one, or for Combo
    // Items one marked as a combo.
    for (tyxButton* button : {&renameSkuButton, &comboItemsButton, &inventoryButton, &partsButton, &costingButton})
        button->setEnabled(0);

    headline.setText(u"New Product");
    headline.setForeground(tyxColor(255, 0, 0));
    headline.setFont(tyxString(), 14, 1, 0);
    headline.setAlignment(0);

    // The texts serve as values too. showRecord, collectRecord, showSerialButtons and
    // productTypeChanged compare or select by these exact words, so a change here must be made
    // there as well.
    for (const char16_t* type : {u"Product", u"Rental", u"Service"})
        typeCombo.addItem(type, type, 1);
    typeCombo.setSelectedText(u"Product");
    typeCombo.setSelectionHandler(this);
    nameField.setMaxLength(50);
    releaseDateField.setMaxLength(10);
    vendorSkuField.setMaxLength(30);
    weightField.setMaxLength(20);
    sizeField.setMaxLength(10);
    makeField.setMaxLength(20);
    styleField.setMaxLength(20);
    colorField.setMaxLength(20);
    // The user cannot tick this box directly. showRecord sets it from the record and collectRecord
    // reads it back.
    consignmentBox.setText(u"Is Consignment");
    consignmentBox.setEnabled(0);
    serializedBox.setText(u"Is Serialized");
    serializedBox.setActionHandler(this);
    comboBox.setText(u"Is Combo");
    comboBox.setActionHandler(this);
    taxExemptBox.setText(u"Tax Exempt");
    vatIncludedBox.setText(u"VAT Included");
    // Display only: collectRecord does not read this field, so saving the form leaves the record's
    // CurrentInventory alone.
    currentField.setEnabled(0);
    currentField.setAlignment(1);
    rentalLengthSpinner.setRange(0, 360, 1);
    // The rental edition offers three periods, the others six. The text is also the stored value.
    std::vector<const char16_t*> periods{u"DAYS", u"HOURS", u"WEEKS"};
    if (!App_Software::instance()->isRental())
        periods.insert(periods.end(), {u"MONTHS", u"QUARTERS", u"YEARS"});
    for (const char16_t* period : periods)
        rentalPeriodCombo.addItem(period, period, 1);
    // Must be added first: index 0 stands for no add-on, both when showRecord falls back to it and
    // when collectRecord stores an empty name.
    addOnCombo.addItem(noAddOns, tyxString(), 0);
    for (const tyxString& name : ProductAddOnRecord::listAddOnNames())
        addOnCombo.addItem(name, name, 0);
    addOnCombo.setSelectedIndex(0);
    picture.setActionHandler(this);

    categoryMenu.setTitle(u"Product Categories");
    categoryMenu.setSelectable(1);
    categoryMenu.setActionHandler(this);
    itemGrid.setTitle(u"Menu Items");
    itemGrid.setColumnCount(4);
    itemGrid.setRowCount(4);
    itemGrid.setImageTextLayout(1);
    itemGrid.setActionHandler(this);

    loadCategories();
    loadDepartments();
    // Needs the type chosen and the serialized box set up, as it reads both to pick the button.
    showSerialButtons();
    markRequiredFields();
}

// Sets the flags behind the validate calls in saveProduct, whose loop runs over the same four
// fields. A field made required here must be added to that loop too.
void ProductDialog::markRequiredFields()
{
    for (tyxTextField* field : {&nameField, &skuField, &priceField, &costField})
        field->setRequired(1);
    // The rental edition lets an item be priced without a cost.
    if (App_Software::instance()->isRental())
        costField.setRequired(0);
}

void ProductDialog::windowOpened(WindowEvent&) { buildUi(); }

void ProductDialog::buildUi()
{
    setTitle(word + u" Setup");
    setCentered(1);
    result = 0;
    layoutForm();
}

// Searches the six layouts that hold captioned fields and returns the first match. Null means that
// no caption was laid out for the control, so callers test for it.
tyxLabel* ProductDialog::captionOf(const tyxComponent& control) const
{
    for (const tyxFormLayout* layout : {&generalLayout, &pricesLayout, &rentalLayout, &taxLayout, &inventoryLayout,
                                        &attributesLayout})
        if (tyxLabel* label = layout->captionOf(&control))
            return label;
    return nullptr;
}

// Messages take their field names from here, so they follow the captions that productTypeChanged
// sets, such as "Rental Fee:" instead of "Price:".
tyxString ProductDialog::captionText(const tyxComponent& control) const
{
    const tyxLabel* label = captionOf(control);
    return label != nullptr ? label->getText() : tyxString();
}

// Hides or shows a control together with its caption, so that no label is left beside an empty
// place.
void ProductDialog::setCaptionShown(tyxComponent& control, bool visible)
{
    control.setVisible(visible ? 1 : 0);
    if (tyxLabel* label = captionOf(control))
        label->setVisible(visible ? 1 : 0);
}

void ProductDialog::setCaptionText(tyxComponent& control, const tyxString& text)
{
    if (tyxLabel* label = captionOf(control))
        label->setText(text);
}

// Shows at most one of the two buttons: parts for serialized goods, inventory for the others,
// neither for a service. Whether the button can be pressed is set apart from this, in showRecord.
void ProductDialog::showSerialButtons()
{
    const bool service = typeCombo.getSelectedText() == u"Service";
    const bool serialized = serializedBox.isChecked() != 0;
    partsButton.setVisible(!service && serialized ? 1 : 0);
    inventoryButton.setVisible(!service && !serialized ? 1 : 0);
}

void ProductDialog::selectionChanged(SelectionEvent& event)
{
    if (event.getSourceId() == typeCombo.getId())
        productTypeChanged();
}

// Adapts captions, panels and fields to the chosen type without touching the record; the type
// reaches the record in collectRecord. Painting is off in between so the changes appear together,
// and an early return added here would leave it off.
void ProductDialog::productTypeChanged()
{
    tyxTablePanel* content = getContentPanel();
    if (content != nullptr)
        content->setPaintEnabled(0);
    const tyxString type = typeCombo.getSelectedText();
    const bool service = type == u"Service";
    const bool rental = type == u"Rental";
    setCaptionText(nameField, service ? u"Service Name" : u"Product Name");
    setCaptionText(priceField, rental ? u"Rental Fee:" : u"Price:");
    // Service is tested before rental, and what is neither counts as a product: "Rental" gives
    // "Rental Cost:", "Product" gives "Product Cost:".
    setCaptionText(costField, service ? u"Service Cost:" : rental ? u"Rental Cost:" : u"Product Cost:");
    setCaptionText(colorField, service || rental ? u"Color Code:" : u"Color:");
    // The other two types hide both of these fields further down, so their captions matter for a
    // product alone.
    if (!service && !rental) {
        setCaptionText(wholesalePriceField, u"Wholesale Price:");
        setCaptionText(returnPriceField, u"Return Price:");
    }
    attributesPanel.setVisible(service ? 0 : 1);
    inventoryPanel.setVisible(service ? 0 : 1);
    setCaptionShown(vendorSkuField, !service);
    setCaptionShown(wholesalePriceField, !service && !rental);
    setCaptionShown(returnPriceField, !service && !rental);
    // The element type is spelled out because the controls are of different classes, from which a
    // plain braced list could not deduce one.
    for (tyxComponent* control :
         std::initializer_list<tyxComponent*>{&sizeField, &colorField, &makeField, &styleField, &weightField,
                                              &releaseDateField, &rentalLengthSpinner, &rentalPeriodCombo,
                                              &backgroundField, &foregroundField, &currentField, &minimumField,
                                              &maximumField, &reorderField})
        setCaptionShown(*control, !service);
    showSerialButtons();
    if (content != nullptr) {
        content->setPaintEnabled(1);
        repaint();
    }
}

void ProductDialog::setHeadline(const tyxString& text) { headline.setText(text); }

// Fills the form from the record, and sets which buttons and fields can be used. An empty uid
// marks a product that has not been saved yet.
void ProductDialog::showRecord()
{
    selectValueOrNothing(categoryCombo, record.CategoryID);
    selectValueOrNothing(departmentCombo, record.DepartmentID);
    // Rental is tested first, so a record with both flags set shows as a rental; with neither set
    // it is a plain product.
    typeCombo.setSelectedText(record.IsRentalProduct ? u"Rental" : record.IsServiceProduct ? u"Service" : u"Product");
    vatAmountField.setText(twoDecimals(record.VATAmount));
    costField.setText(twoDecimals(record.ProductCost));
    priceField.setText(twoDecimals(record.Price));
    wholesalePriceField.setText(twoDecimals(record.WholesalePrice));
    returnPriceField.setText(twoDecimals(record.ReturnPrice));
    commissionField.setText(twoDecimals(record.CommissionRate));
    currentField.setText(wholeNumber(record.CurrentInventory));
    minimumField.setText(wholeNumber(record.MinimumInventory));
    maximumField.setText(wholeNumber(record.MaximumInventory));
    reorderField.setText(wholeNumber(record.ReorderLevel));
    skuField.setText(record.Sku);
    nameField.setText(record.Name);
    vendorSkuField.setText(record.ManufacturerSku);
    sizeField.setText(record.Size);
    colorField.setText(record.Color);
    makeField.setText(record.Make);
    styleField.setText(record.Style);
    weightField.setText(record.Weight);
    releaseDateField.setText(record.ReleaseDate);
    serializedBox.setChecked(record.IsSerialized);
    comboBox.setChecked(record.IsCombo);
    consignmentBox.setChecked(record.IsConsignment);
    taxExemptBox.setChecked(record.IsTaxExempt);
    vatIncludedBox.setChecked(record.VATIncluded);
    backgroundField.setColor(record.BackgroundColor);
    foregroundField.setColor(record.ForegroundColor);
    // An empty add-on, or one that is no longer in the list, shows as "--".
    if (record.ProductAddOn.isEmpty() || !addOnCombo.setSelectedValue(record.ProductAddOn))
        addOnCombo.setSelectedIndex(0);
    rentalLengthSpinner.setValue(record.RentalDurationLength);
    selectValueOrNothing(rentalPeriodCombo, record.RentalDurationPeriod);

    const bool saved = !record.getUid().isEmpty();
    comboItemsButton.setEnabled(record.IsCombo ? 1 : 0);
    // The SKU can be typed for a new product, or for a saved one that has none. Once a saved
    // product has a SKU, this field is locked and Rename Sku is the enabled command.
    skuField.setEnabled(!saved || record.Sku.isEmpty() ? 1 : 0);
    for (tyxButton* button : {&renameSkuButton, &inventoryButton, &partsButton, &costingButton})
        button->setEnabled(saved ? 1 : 0);
    // Type and serialized box have just changed, so the choice between parts and inventory is made
    // again.
    showSerialButtons();
    // The picture is the product's own file; a new product has none yet.
    picture.setImage(saved ? theApplication().getImagePath(u"product_" + record.NativeID + u".gif") : tyxString(), 0);
}

// Copies the controls into the record without judging them. Texts become numbers unchecked here,
// so the money fields must pass takeTypedNumber first, as in saveProduct. Members not assigned
// here, such as CurrentInventory, keep their values.
void ProductDialog::collectRecord()
{
    record.CategoryID = categoryCombo.getSelectedValue();
    record.DepartmentID = departmentCombo.getSelectedValue();
    const tyxString type = typeCombo.getSelectedText();
    // A plain product has no flag of its own: it is stored as both flags false.
    record.IsRentalProduct = type == u"Rental";
    record.IsServiceProduct = type == u"Service";
    record.VATAmount = vatAmountField.getText().toDouble();
    record.ProductCost = costField.getText().toDouble();
    record.Price = priceField.getText().toDouble();
    record.WholesalePrice = wholesalePriceField.getText().toDouble();
    record.ReturnPrice = returnPriceField.getText().toDouble();
    record.CommissionRate = commissionField.getText().toDouble();
    record.MinimumInventory = minimumField.getText().toLong();
    record.MaximumInventory = maximumField.getText().toLong();
    record.ReorderLevel = reorderField.getText().toLong();
    record.Name = nameField.getText();
    record.Sku = skuField.getText();
    record.ManufacturerSku = vendorSkuField.getText();
    record.Size = sizeField.getText();
    record.Color = colorField.getText();
    record.Make = makeField.getText();
    record.Style = styleField.getText();
    record.Weight = weightField.getText();
    record.ReleaseDate = releaseDateField.getText();
    record.IsSerialized = serializedBox.isChecked() != 0;
    record.IsCombo = comboBox.isChecked() != 0;
    record.IsConsignment = consignmentBox.isChecked() != 0;
    record.IsTaxExempt = taxExemptBox.isChecked() != 0;
    record.VATIncluded = vatIncludedBox.isChecked() != 0;
    record.BackgroundColor = backgroundField.getColor();
    record.ForegroundColor = foregroundField.getColor();
    record.ProductAddOn = addOnCombo.getSelectedIndex() > 0 ? addOnCombo.getSelectedValue() : tyxString();
    record.RentalDurationLength = rentalLengthSpinner.getText().toLong();
    record.RentalDurationPeriod = rentalPeriodCombo.getSelectedValue();
}

// Clearing the record is enough to empty the form, since showRecord derives the controls from it.
void ProductDialog::clearForm()
{
    record.clear();
    showRecord();
    setHeadline(u"New Product");
}

// Runs the checks in order and returns 0 at the first that refuses, with the window still open:
// number format, required fields, cost against price, commission, then the save itself. Returns 1
// once the record is stored, whether or not the window closes.
int ProductDialog::saveProduct(int closeAfter)
{
    // A money field holds a number before anything else is judged of it: "4.99abc" is not
    // 4.99, and "$1.25" is not a cost of 0 to compare with the price.
    // A price may be negative (an item that takes money off); no cost, rate or tax is.
    for (tyxTextField* field :
         {&priceField, &costField, &wholesalePriceField, &returnPriceField, &vatAmountField, &commissionField}) {
        double typed = 0;
        // Runs before collectRecord, so a malformed amount leaves the record unchanged. Focus
        // moves to the field at fault.
        if (!takeTypedNumber(*this, field->getText(), captionText(*field), field == &priceField, typed)) {
            setFocusedComponent(field);
            return 0;
        }
    }
    collectRecord();
    // Every empty required field is marked, not only the first.
    bool complete = true;
    for (tyxTextField* field : {&nameField, &skuField, &priceField, &costField})
        if (field->validate() == 0)
            complete = false;
    if (!complete)
        return 0;
    const tyxString costCaption = captionText(costField);
    const tyxString priceCaption = captionText(priceField);
    const bool rentalEdition = App_Software::instance()->isRental();
    // A cost that rounds to zero cents, such as 0.004, counts as not given. Answering 1 goes back
    // to the form; another answer goes on and skips the price comparison, so a price of -5.00
    // without a cost can still be saved. The rental edition does not ask and compares at once.
    if (cents(record.ProductCost) < 1 && !rentalEdition) {
        if (questionBox(this,
                        u"You did not specify the " + costCaption +
                            u", by not setting its value, the profit report will not be able to calculate the "
                            u"profit correctly, would you like to enter the " +
                            costCaption + u" now?",
                        u"Warning", 5) == 1)
            return 0;
    } else if (cents(record.Price) < cents(record.ProductCost)) {
        errorBox(this, u"The " + costCaption + u" cannot be greater than the " + priceCaption,
                 u"Invalid " + costCaption);
        return 0;
    }
    // Percent is scaled by 100 like the amounts, so 10000 is 100.00: exactly 100 passes and
    // 100.01, which gives 10001, is refused.
    if (cents(record.CommissionRate) > 10000) {
        warningBox(this, u"The Commission Rate cannot exceed 100%", tyxString());
        return 0;
    }
    // Asks above 70 percent: 70.00 passes without a question, 70.01 needs the answer 1 to go on.
    if (cents(record.CommissionRate) > 7000 &&
        questionBox(this,
                    u"The Commission Rate seems to be fairly high, are you sure you want the commission rate that "
                    u"your employees receive to be at " +
                        twoDecimals(record.CommissionRate) + u" Percent?",
                    u"Confirm Commission Rate", 5) != 1)
        return 0;
    tyxString error;
    // After a failed save the form and the record keep what was entered, so the user can correct
    // it and try again.
    if (record.save(error) != 1) {
        errorBox(this, error, u"Error saving the " + word);
        return 0;
    }
    if (closeAfter) {
        // Set before close, so that the result is in place when the window goes away.
        result = 1;
        close();
        return 1;
    }
    // A restaurant goes back to the items of the current category, reloaded to include the change.
    // Other editions confirm the save and empty the form for the next product.
    if (App_Software::instance()->isRestaurant()) {
        loadCategoryItems(currentCategory);
        cards.showCard(u"CategoryItems");
        return 1;
    }
    infoBox(this, u"Saved!", tyxString());
    clearForm();
    return 1;
}

// Closes without collecting the form, so edits not yet saved are dropped.
void ProductDialog::cancel()
{
    result = 0;
    close();
}

// Accepting the dialog saves and closes; if saveProduct refuses, the window stays open.
void ProductDialog::onAccept() { saveProduct(1); }

void ProductDialog::onCancel() { cancel(); }
