/*
 * Shows the parts of one product in a grid and runs the commands on them. Opening the window
 * builds the list and fills it; after that a command asks the user, writes to the database, and
 * touches the grid only once that write has reported 1, so the grid does not show a change that
 * failed. The itemid column ties a grid row to its stored part: selectedPart reads it to give the
 * edit, delete and consignment commands both the row to update and the key to write with. Adding
 * needs no selection, only a product id.
 */
#include "app/catalogue/ProductPartsDialog.h"

#include "app/catalogue/ConsignmentEditor.h"
#include "app/catalogue/PartRemoval.h"
#include "app/records/ProductPartRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/widgets/tyxGridColumn.h"

#include <vector>

namespace {

constexpr int leftAligned = 0;
constexpr int centred = 4;
constexpr int yesNo = 5;
constexpr int wholeRow = -1;

const char16_t* noProductTitle() { return u"No product is currently selected"; }
const char16_t* partNotFound() { return u"Error retrieving the selected part record from the database"; }
const char16_t* duplicateSerial() { return u"The serial number you have entered already exists for this product"; }
// The check columns are filled with text, so a flag goes in as Y or N; addItem writes the same two
// letters directly.
const char16_t* flagText(bool set) { return set ? u"Y" : u"N"; }

} // namespace

ProductPartsDialog::ProductPartsDialog(const tyxString& product)
    : tyxListDialog({u"Add Part", u"Edit Part", u"Delete Part"}), productId(product)
{
    setUpButtons({{&consignmentButton, u"Is Consignment", u"associate.gif"}}, this);
    placeButtonsBeside(140, {&consignmentButton});
    grid.setCaption(u"Product Parts");
    const tyxColor white(255, 255, 255), black(0, 0, 0);
    // Cells are addressed by these column names in loadParts, selectedPart and the commands, so a
    // name changed here must change in those calls too.
    grid.addColumn(u"SerialNumber", u"Serial#", 50, leftAligned, false, tyxGridColumn::text, tyxString(), 9, 2, white,
                   black);
    grid.addColumn(u"IsInStock", u"In Stock", 25, centred, false, tyxGridColumn::check, tyxString(), 9, 2, white,
                   black);
    grid.addColumn(u"IsConsignment", u"Consignment", 25, centred, false, tyxGridColumn::check, tyxString(), 9, 2,
                   white, black);
    grid.addColumn(u"itemid", u"itemid", 30, leftAligned, false, tyxGridColumn::text, tyxString(), 9, 2, white, black,
                   false);
}

ProductPartsDialog::~ProductPartsDialog() = default;

void ProductPartsDialog::windowOpened(WindowEvent&) { buildUi(); }

void ProductPartsDialog::buildUi()
{
    setTitle(u"Product Parts");
    setSize(700, 500);
    setCentered(1);
    result = 0;
    // loadParts only appends rows and does not clear the grid, so it runs only when layOutList
    // returns true.
    if (layOutList())
        loadParts();
}

void ProductPartsDialog::loadParts()
{
    std::vector<ProductPartRecord> parts;
    // An empty product id or a failed read leaves the grid as it is, without a message.
    if (productId.isEmpty() || !ProductPartRecord::listOfProduct(productId, parts))
        return;
    for (const ProductPartRecord& part : parts) {
        const std::int64_t row = grid.addRow();
        // A negative index means no row was added. Loading stops there, and the rows filled so far
        // stay and are repainted.
        if (row < 0)
            break;
        grid.setCellText(row, u"itemid", part.getUid());
        grid.setCellText(row, u"SerialNumber", part.SerialNumber);
        grid.setCellText(row, u"IsInStock", flagText(part.IsInStock));
        grid.setCellText(row, u"IsConsignment", flagText(part.IsConsignment));
    }
    grid.repaint();
}

void ProductPartsDialog::actionPerformed(ActionEvent& event)
{
    // Only the consignment button is handled here; an event from another source goes on to the
    // base class, which was given the add, edit and delete captions.
    if (event.sourceId == consignmentButton.getId())
        editPartConsignment();
    else
        tyxListDialog::actionPerformed(event);
}

bool ProductPartsDialog::selectedPart(const tyxString& noProductText, const tyxString& noRowText, std::int64_t& row,
                                      tyxString& partId)
{
    if (productId.isEmpty()) {
        showWarningMessage(noProductText, noProductTitle());
        return false;
    }
    row = grid.getSelectedRow();
    // row is assigned before it is tested, so after a false return it can hold a negative index or
    // a row whose key could not be read. Callers must return without using it.
    if (row < 0 || !grid.getCellText(row, u"itemid", partId)) {
        showWarningMessage(noRowText, tyxString());
        return false;
    }
    return true;
}

void ProductPartsDialog::addItem()
{
    if (productId.isEmpty()) {
        showErrorMessage(u"Product ID not set", tyxString());
        return;
    }
    tyxString serial;
    // A cancelled prompt and an empty serial both end the command silently, before anything is
    // looked up or written.
    if (!askString(this, u"Enter the new part serial number:", serial, 0, u"Part Serial Number", wholeRow) ||
        serial.isEmpty())
        return;
    ProductPartRecord part;
    // The serial has to be unique within this product only: the lookup takes both values, so
    // another product's part with the same serial does not count here.
    if (part.findByProductAndSerial(productId, serial) == 1) {
        showErrorMessage(duplicateSerial(), u"Duplicate serial number");
        return;
    }
    // The same record object served the lookup, so it is cleared before it becomes the new part;
    // the four assigned fields then start from a clean record.
    part.clear();
    part.ProductID = productId;
    part.SerialNumber = serial;
    part.IsInStock = true;
    part.IsConsignment = false;
    tyxString error;
    if (part.save(error) != 1) {
        showErrorMessage(error, tyxString());
        return;
    }
    const std::int64_t row = grid.addRow();
    if (row < 0)
        return;
    // The key is read after the save, from the record that was saved. Without it in the row,
    // selectedPart could not lead later commands to this part.
    grid.setCellText(row, u"itemid", part.getUid());
    grid.setCellText(row, u"SerialNumber", serial);
    grid.setCellText(row, u"IsInStock", u"Y");
    grid.setCellText(row, u"IsConsignment", u"N");
    grid.repaint();
}

void ProductPartsDialog::editItem()
{
    std::int64_t row = -1;
    tyxString partId;
    if (!selectedPart(u"You must select an existing product in order to edit a part",
                      u"Please select the part you wish to edit", row, partId))
        return;
    ProductPartRecord part;
    // The part is read afresh by its key instead of trusting the grid, which may be older than the
    // database; a part that cannot be found ends the command.
    if (part.findByUid(partId) != 1) {
        showErrorMessage(partNotFound(), tyxString());
        return;
    }
    tyxString serial;
    // The comparison ignores case: typing ab12 for a part stored as AB12 counts as no change and
    // ends the command without a message.
    if (!askString(this, u"Enter the part new serial number:", serial, 0, u"New Serial Number", wholeRow) ||
        serial.isEmpty() || serial.equalsIgnoreCase(part.SerialNumber))
        return;
    if (askQuestion(u"Are you sure you want to rename the serial number of this part to " + serial +
                        u"? This action cannot be reversed!",
                    u"Confirm renaming of the part serial number", yesNo) != AnswerYes)
        return;
    // A second record does the duplicate lookup, so the part being edited stays untouched.
    ProductPartRecord other;
    if (other.findByProductAndSerial(productId, serial) == 1) {
        showErrorMessage(duplicateSerial(), u"Duplicate serial number");
        return;
    }
    tyxString error;
    // The rename works from the key and the new serial; part itself is not saved and still holds
    // the old serial afterwards.
    if (ProductPartRecord::renameSerial(partId, serial, error) != 1) {
        showErrorMessage(error, tyxString());
        return;
    }
    grid.setCellText(row, u"SerialNumber", serial);
    grid.repaint();
}

void ProductPartsDialog::deleteItem()
{
    std::int64_t row = -1;
    tyxString partId;
    if (!selectedPart(u"You must select an existing product in order to delete a part",
                      u"Please select the part you wish to delete", row, partId))
        return;
    ProductPartRecord part;
    if (part.findByUid(partId) != 1) {
        showErrorMessage(partNotFound(), tyxString());
        return;
    }
    // Answering No here does not cancel the deletion. It only passes 0 for the related records, so
    // the part alone is asked for; the next question is the one that can stop the command.
    const int withSales =
        askQuestion(u"Do you want to delete all sales, returns, and fullfillment records associated with this part",
                    u"Confirm deletion", yesNo) == AnswerYes;
    if (askQuestion(u"Are you sure you want to delete this part? This action cannot be reversed!", u"Confirm deletion",
                    yesNo) != AnswerYes)
        return;
    tyxString error;
    if (deleteProductPart(partId, withSales, error) != 1) {
        showErrorMessage(error, tyxString());
        return;
    }
    // The row goes last, after the stored part is gone, because its index must still point at the
    // selected part until then.
    grid.deleteRow(row);
    grid.repaint();
}

void ProductPartsDialog::editPartConsignment()
{
    std::int64_t row = -1;
    tyxString partId;
    if (!selectedPart(u"You must select an existing product in order to edit a part", u"Please select a part first",
                      row, partId))
        return;
    bool onConsignment = false;
    // Any result but 1 leaves the cell alone. On 1, onConsignment carries the new state back, so
    // true turns the cell to Y.
    if (editConsignment(this, productId, partId, onConsignment) != 1)
        return;
    grid.setCellText(row, u"IsConsignment", flagText(onConsignment));
    grid.repaint();
}
