/*
 * Shows the stock adjustments of one product in a grid and turns the choices of a side menu into
 * added, edited or deleted records. Choosing a product stores its key and name, reads the list
 * through a filter on that key, and then enables the three changing commands. Those commands ask
 * the user first, then work on an InventoryAdjustmentRecord, and either show an error box or call
 * refresh() so the grid shows what is stored. The grid is a view of the table, and its hidden
 * tyxuid column ties a row to its record.
 */
#include "app/catalogue/App_InventoryAdjustments.h"

#include "app/records/InventoryAdjustmentRecord.h"
#include "app/search/ProductSearchDialog.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxColor.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int leftAligned = 0;
constexpr int centred = 4;
constexpr int yesNo = 5;
constexpr int wholeRow = -1;
constexpr int quantityWidth = 2;
constexpr int fill = tyxFormLayout::fill;

const char16_t* const emptyCaption = u"PRODUCT ADJUSTMENT HISTORY";

// The menu knows its items by text, so command 1001 becomes the key "1001"; onAction() turns it
// back with toInt().
tyxString commandKey(int command) { return tyxString().setInt(command); }

} // namespace

App_InventoryAdjustments::App_InventoryAdjustments()
{
    createControls();
    layout();
}

App_InventoryAdjustments::~App_InventoryAdjustments() = default;

void App_InventoryAdjustments::createControls()
{
    noteLabel.setText(u"NOTE: The adjustment quantity will add/subtract from the product current inventory count");
    noteLabel.setAlignment(leftAligned);
    noteLabel.setForeground(tyxColor(158, 0, 0));

    commandMenu.setItemHeight(40);
    commandMenu.setActionHandler(this);
    const tyxColor face = defaultButtonColor();
    const tyxColor text = defaultButtonTextColor();
    commandMenu.addItem(u"Select Product", commandKey(selectProductCommand), tyxString(), face, text);
    commandMenu.addSeparator();
    commandMenu.addItem(u"Add Adjustment", commandKey(addCommand), tyxString(), face, text);
    commandMenu.addSeparator();
    commandMenu.addItem(u"Edit Adjustment", commandKey(editCommand), tyxString(), face, text);
    commandMenu.addItem(u"Delete Adjustment", commandKey(deleteCommand), tyxString(), face, text);
    // There is no product to adjust yet. chooseProduct() switches these commands on once its list
    // is read.
    setCommandsEnabled(false);

    grid.setCaption(emptyCaption);
    grid.setRowNumbersVisible(false);
    grid.addColumn(u"AdjustmentReason", u"Adjustment Reason", 50, leftAligned, false, tyxGridColumn::text);
    grid.addColumn(u"AdjustmentQuantity", u"Adjustment Quantity", 15, centred, false, tyxGridColumn::text);
    grid.addColumn(u"LastUpdateDate", u"Adjustment Date", 15, centred, false, tyxGridColumn::date);
    grid.addColumn(u"EnteredBy", u"Entered By", 20, centred, false, tyxGridColumn::lookup);
    // The employee table keeps the name in two columns; the look-up adds the
    // administrator's "0" itself.
    grid.setLookupColumn(u"EnteredBy", u"Employee", u"tyxuid", u"FirstName+LastName");
    // Hidden by the last argument, this column carries the record key. selectedKey() reads it by
    // this name, so Edit and Delete depend on it.
    grid.addColumn(u"tyxuid", u"tyxuid", 30, leftAligned, false, tyxGridColumn::text, tyxString(), 9, 2, tyxColor(),
                   tyxColor(), false);
}

void App_InventoryAdjustments::layout()
{
    // A cell gives control, column, row, columns spanned and rows spanned: the menu stands in
    // column 9 from row 0 over three rows, beside the note and the grid, which span columns 0 to
    // 7.
    form.columns({120, 120, 120, 120, 120, 120, fill, 120, 10, 170})
        .rows({25, 10, fill})
        .cells({{&noteLabel, 0, 0, 8}, {&grid, 0, 2, 8}, {&commandMenu, 9, 0, 1, 3}})
        .applyTo(*this);
}

void App_InventoryAdjustments::setCommandsEnabled(bool flag)
{
    // Select Product is left out of this list on purpose of use: it has to stay available, as it
    // is what makes the other three usable.
    for (int command : {addCommand, editCommand, deleteCommand})
        commandMenu.setItemEnabled(commandKey(command), flag ? 1 : 0);
}

void App_InventoryAdjustments::actionPerformed(ActionEvent& event) { onAction(event); }

void App_InventoryAdjustments::onAction(ActionEvent& event)
{
    // The command text has a meaning for this menu alone, so the source is checked before the text
    // is read.
    if (event.sourceId != commandMenu.getId())
        return;
    switch (event.actionCommand.toInt()) {
    case selectProductCommand:
        selectProduct();
        break;
    case addCommand:
        addAdjustment();
        break;
    case editCommand:
        editAdjustment();
        break;
    case deleteCommand:
        deleteAdjustment();
        break;
    default:
        break;
    }
}

void App_InventoryAdjustments::selectProduct()
{
    ProductSearchDialog search;
    search.showModal(this);
    tyxString key, name;
    // A search left without a choice keeps the present product, its caption and its list.
    if (search.getSelection(key, name) != 1 || key.isEmpty())
        return;
    chooseProduct(key, name);
}

void App_InventoryAdjustments::chooseProduct(const tyxString& key, const tyxString& name)
{
    // The key has to be stored before refresh(), which filters by it and returns at once while it
    // is empty.
    productKey = key;
    productName = name;
    grid.setCaption(u"PRODUCT [" + name + u"] ADJUSTMENT HISTORY");
    refresh();
    setCommandsEnabled(true);
}

void App_InventoryAdjustments::refresh()
{
    if (productKey.isEmpty())
        return;
    // Painting stays off while the rows change. A return added before setPaintEnabled(1) would
    // leave the grid unpainted.
    grid.setPaintEnabled(0);
    // The filter of the earlier call has to go first, or the new product's filter would be added
    // to the old one.
    grid.clearFilters();
    grid.addFilter(u"ProductID", u"=", productKey);
    // The empty order is the newest update first: the date, then the time of day, so an
    // adjustment edited today heads the list even among today's.
    grid.openTable(u"InventoryAdjustment", tyxString(), false);
    grid.setPaintEnabled(1);
    grid.repaint();
}

// Both strings go in as well as out: Add passes empty ones, Edit passes the stored values.
bool App_InventoryAdjustments::askAdjustment(tyxString& reason, tyxString& quantity)
{
    return askTwoStrings(this, u"Reason for the adjustment:", reason, u"Adjustment Quantity:", quantity,
                         u"Inventory Adjustment", wholeRow, quantityWidth, true);
}

bool App_InventoryAdjustments::selectedKey(const char16_t* noSelection, tyxString& key)
{
    // Emptied first, so a caller never works with a key left over from before when no row is
    // selected.
    key = tyxString();
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(noSelection, tyxString());
        return false;
    }
    grid.getCellText(row, u"tyxuid", key);
    return true;
}

void App_InventoryAdjustments::addAdjustment()
{
    if (productKey.isEmpty())
        return;
    tyxString reason, quantity;
    if (!askAdjustment(reason, quantity))
        return;
    InventoryAdjustmentRecord adjustment;
    adjustment.ProductID = productKey;
    adjustment.AdjustmentReason = reason;
    // The sign gives the direction: "-3" takes three from the count, "3" adds three.
    adjustment.AdjustmentQuantity = quantity.toDouble();
    adjustment.EnteredBy = theApplication().getCurrentEmployeeId();
    tyxString error;
    if (adjustment.save(error) != 1) {
        showErrorMessage(u"Error saving the adjustment: " + error, tyxString());
        return;
    }
    refresh();
}

void App_InventoryAdjustments::editAdjustment()
{
    tyxString key;
    if (!selectedKey(u"Please select the adjustment you wish to modify", key) || key.isEmpty())
        return;
    InventoryAdjustmentRecord adjustment;
    // The record is read again instead of being built from the grid, so fields the prompt does not
    // ask for keep their stored values. The look-up also fails cleanly when the record is gone
    // since the list was read.
    if (adjustment.findByUid(key) != 1) {
        showErrorMessage(u"Error retrieving the selected adjustment record from the database", tyxString());
        return;
    }
    tyxString reason = adjustment.AdjustmentReason;
    tyxString quantity = tyxString::fromDouble(adjustment.AdjustmentQuantity, 2);
    if (!askAdjustment(reason, quantity))
        return;
    adjustment.AdjustmentReason = reason;
    adjustment.AdjustmentQuantity = quantity.toDouble();
    // An edit replaces the earlier name: the Entered By column then shows who changed the
    // adjustment last.
    adjustment.EnteredBy = theApplication().getCurrentEmployeeId();
    tyxString error;
    if (adjustment.save(error) != 1) {
        showErrorMessage(u"Error updating the adjustment: " + error, tyxString());
        return;
    }
    refresh();
}

void App_InventoryAdjustments::deleteAdjustment()
{
    tyxString key;
    // The key is taken before the question, so the row selected when the command was given is the
    // one deleted.
    if (!selectedKey(u"Please select the adjustment you wish to delete", key))
        return;
    if (askQuestion(u"Are you sure you want to delete the selected adjustment?", u"Confirm Deletion", yesNo) !=
        AnswerYes)
        return;
    if (key.isEmpty())
        return;
    // The row goes with the units it moved, in one transaction; a refusal keeps both.
    if (InventoryAdjustmentRecord::remove(key) != 1) {
        showErrorMessage(withDatabaseReason(u"Error deleting the adjustment"), tyxString());
        return;
    }
    refresh();
}
