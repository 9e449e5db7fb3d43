/*
 * Enters a new purchase invoice or edits a stored one, with a grid row for each item that
 * readNewRows supplies and the table, columns and texts taken from the setup. The editing flag
 * carries the mode: loadNewRows clears it, loadInvoice sets it, and saveInvoice reads it to tell a
 * correction from a duplicate. The date member is shared too, as it selects the listed invoices
 * and is written to the saved rows. Saving goes through gasday::rewriteRows, and the window closes
 * once that succeeds.
 */
#include "app/modules/gas/PurchaseInvoiceDialog.h"

#include "app/modules/gas/GasDayRows.h"
#include "app/records/CurrentUserRights.h"
#include "app/records/SupplierRecord.h"
#include "app/search/RecordFormOpeners.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxPaintPause.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/PickDialogs.h"

#include <unordered_map>

namespace {

constexpr int sorted = 1;
constexpr int centred = 1;
constexpr int rightAligned = 2;
constexpr int widestColumn = 100;
// Bounds the reading loop in loadInvoices; invoices beyond this count are not listed.
constexpr int mostInvoices = 100000;

std::u16string folded(const tyxString& key)
{
    tyxString text = key;
    text.toLowerCase();
    return std::u16string(text.view());
}

} // namespace

PurchaseInvoiceDialog::PurchaseInvoiceDialog(const tyxString& day, PurchaseInvoiceSetup invoiceSetup)
    : date(day), setup(std::move(invoiceSetup))
{
    setUpButtons({{&editButton, u"Edit Invoice", u"edit.gif"},
                  {&newButton, u"New Invoice", u"add.gif"},
                  {&dateButton, u"", u"calendar.gif"},
                  {&saveButton, u"Save", u"ok.gif"},
                  {&cancelButton, u"Cancel", u"cancel.gif"}},
                 this);
    dateButton.setText(setup.dateButtonCaption);
    selectedDateLabel.setText(u"SELECTED DATE:");
    invoicesLabel.setText(setup.invoicesCaption);
    vendorLabel.setText(u"Vendor: ");
    invoiceNumberLabel.setText(u"Invoice Number: ");
    invoiceDateLabel.setText(u"Invoice Date:");
    taxTotalLabel.setText(u"Tax Total: ");
    totalLabel.setText(u"Total: ");
    selectedDateField.setEnabled(0);
    selectedDateField.setAlignment(centred);
    invoiceDateField.setEnabled(0);
    for (tyxTextField* total : {&taxTotalField, &totalField}) {
        total->setEnabled(0);
        total->setAlignment(rightAligned);
    }
    grid.setTitle(setup.builtGridTitle);
    // The columns are added in setup order, so a column's index in setup.columns is also its cell
    // index in a row. cellOf, storedRows and saveInvoice depend on this.
    for (const PurchaseInvoiceColumn& column : setup.columns)
        grid.addColumn(column.name, column.caption, column.editable, tyxGroupedRowsDataEntry::numericKind,
                       widestColumn);
    grid.setDataChangeHandler(this);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

// Vendors come first because loadInvoices takes the vendor names from the filled box; in the other
// order the list would show supplier keys. Neither the constructor nor windowOpened loads
// anything, so this has to run before the window opens.
void PurchaseInvoiceDialog::loadAll()
{
    loadVendors();
    loadInvoices();
    loadNewRows();
}

PurchaseInvoiceDialog::~PurchaseInvoiceDialog() = default;

void PurchaseInvoiceDialog::windowOpened(WindowEvent&)
{
    setTitle(setup.windowTitle);
    setSize(1200, 670);
    setCentered(1);
    saved = false;
    editing = false;
    // Adding a vendor takes both the user's right and a form to open. The flag is set before
    // setVendorChoice, which reads it to show or hide the add button.
    vendorAddAllowed = getCurrentUserRights().EditSuppliers != 0 && hasSupplierFormOpener();
    vendorBox.setAddItemHandler(this);
    setVendorChoice(true);
    selectedDateField.setText(formatDateForDisplay(date));
    tyxTablePanel* content = getContentPanel();
    if (content != nullptr && !form.isApplied()) {
        layOut(form);
        form.applyTo(*content);
    }
    // newRowCount comes from the last loadNewRows. A failed read and an empty item list both leave
    // it at 0, so either one closes the window here with the set-up message.
    if (setup.setUpMessageAtOpening && newRowCount <= 0) {
        showErrorMessage(setup.setUpMessage, setup.setUpTitle);
        dismiss();
    }
}

void PurchaseInvoiceDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == saveButton.getId())
        saveInvoice();
    else if (event.sourceId == cancelButton.getId())
        cancel();
    else if (event.sourceId == newButton.getId())
        loadNewRows();
    else if (event.sourceId == editButton.getId())
        editSelectedInvoice();
    else if (event.sourceId == dateButton.getId())
        changeInvoiceDate();
}

void PurchaseInvoiceDialog::onAccept() { saveInvoice(); }

void PurchaseInvoiceDialog::onCancel() { cancel(); }

void PurchaseInvoiceDialog::cancel()
{
    saved = false;
    dismiss();
}

// The row is recomputed before the totals, so that the totals can take up its new values.
void PurchaseInvoiceDialog::dataChanged(ChangeEvent& event)
{
    if (event.sourceId != grid.getId())
        return;
    recomputeRow(static_cast<int>(event.row));
    fillTotals();
}

void PurchaseInvoiceDialog::addItemRequested(tyxComponent*)
{
    if (!vendorAddAllowed || editing)
        return;
    tyxString key, name;
    const bool added = openSupplierForm(this, key, name) == 1;
    // The current choice is kept before loadVendors empties the box. If the form added no vendor
    // or gave no key, this choice is selected again; otherwise the new vendor is.
    const tyxString chosen = vendorBox.getSelectedIndex() >= 0 ? vendorBox.getSelectedValue() : tyxString();
    loadVendors();
    vendorBox.setSelectedValue(added && !key.isEmpty() ? key : chosen);
}

// The vendor is open for a new invoice and locked for a stored one, because vendor and invoice
// number together find the stored rows. Changing the vendor during an edit would point Save at a
// different invoice.
void PurchaseInvoiceDialog::setVendorChoice(bool open)
{
    vendorBox.setEnabled(open ? 1 : 0);
    vendorBox.setAddButtonVisible(open && vendorAddAllowed ? 1 : 0);
    vendorBox.repaint();
}

void PurchaseInvoiceDialog::loadVendors()
{
    // Emptied before the read, so a missing database or a failed query leaves an empty box, not an
    // outdated list.
    vendorBox.removeAllItems();
    IDatabase* db = theApplication().getDatabase();
    std::vector<std::vector<tyxString>> vendors;
    if (db == nullptr ||
        db->selectRows(SupplierRecord::getTableName(), {}, {u"tyxuid", u"Name"}, tyxString(), 1, 0, vendors) != 1)
        return;
    // The values follow the order of the selected columns: the name is the shown text and the key
    // is the value that Save writes as SupplierID.
    for (const std::vector<tyxString>& vendor : vendors)
        vendorBox.addItem(vendor[1], vendor[0], sorted);
}

void PurchaseInvoiceDialog::loadInvoices()
{
    invoicesBox.removeAllItems();
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    std::unordered_map<std::u16string, tyxString> vendorNames;
    // Walks backwards because a later assignment overwrites an earlier one: if two keys differ
    // only by case, the vendor listed first gives the name.
    for (int i = static_cast<int>(vendorBox.getItemCount()) - 1; i >= 0; --i) {
        tyxString text, value;
        if (vendorBox.getItem(i, text, value) && !text.isEmpty())
            vendorNames[folded(value)] = text;
    }
    ReadOnlyCursor cursor;
    // An invoice is stored as one row per item, so DISTINCT lists an invoice of five items once.
    // coalesce makes a row whose isActive is null count as active; comparing null directly would
    // drop it.
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                        u"SELECT DISTINCT SupplierID, InvoiceNo FROM " + setup.table +
                            u" WHERE InvoiceDate = ? AND coalesce(isActive, '') <> 'N'",
                        {date}))
        return;
    for (int count = 0; count < mostInvoices && cursor.next(); ++count) {
        const tyxString supplierId = cursor.getFieldValueAt(0);
        const tyxString invoiceNo = cursor.getFieldValueAt(1);
        const auto name = vendorNames.find(folded(supplierId));
        // A supplier that is not in the vendor box is shown by its key, so its invoice can still
        // be picked.
        const tyxString vendor = name != vendorNames.end() ? name->second : supplierId;
        // The value is what editSelectedInvoice splits again: supplier "S1" and invoice "44_B"
        // become "S1_44_B", and the first "_" separates them.
        invoicesBox.addItem(u"Supplier: " + vendor + u" - Invoice " + invoiceNo, supplierId + u"_" + invoiceNo,
                            sorted);
    }
    cursor.close();
}

bool PurchaseInvoiceDialog::loadNewRows()
{
    // Set to zero before the read, so that a failed read does not leave an earlier count for
    // windowOpened to test.
    newRowCount = 0;
    dateButton.setVisible(0);
    std::vector<NewRow> newRows;
    if (!readNewRows(newRows))
        return false;
    {
        // The pause covers the whole refill, so the grid is not painted while half filled; it ends
        // with this block, before the totals are filled.
        tyxPaintPause pause(grid);
        invoiceDateField.setText(formatDateForDisplay(date));
        invoiceNumberField.setEnabled(1);
        grid.setTitle(setup.newGridTitle);
        grid.removeAllRows();
        editing = false;
        const tyxColor back = defaultWindowColor();
        const tyxColor text = defaultWindowTextColor();
        for (const NewRow& row : newRows) {
            const int rowId = grid.addRow(row.key, row.caption, 0, back, text);
            if (!setup.rowPropertyColumn.isEmpty())
                grid.setRowProperty(rowId, setup.rowPropertyColumn, row.property);
            ++newRowCount;
        }
    }
    setVendorChoice(true);
    fillTotals();
    return true;
}

bool PurchaseInvoiceDialog::loadInvoice(const tyxString& supplierId, const tyxString& invoiceNo)
{
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return false;
    // The key column comes first, so readBack[i] belongs to values[i + 1]. With loadDecimals of
    // -1, 2 and 0, the first column is skipped, readBack holds two entries and each stored row has
    // three values.
    std::vector<tyxString> columns{setup.keyColumn};
    std::vector<const PurchaseInvoiceColumn*> readBack;
    for (const PurchaseInvoiceColumn& column : setup.columns)
        if (column.loadDecimals >= 0) {
            columns.push_back(column.name);
            readBack.push_back(&column);
        }
    std::vector<std::vector<tyxString>> stored;
    if (db->selectRows(setup.table,
                       {RecordsetFilter(u"InvoiceNo", u"=", invoiceNo), RecordsetFilter(u"SupplierID", u"=", supplierId)},
                       columns, tyxString(), 1, 0, stored) != 1 ||
        stored.empty())
        return false;

    // Starts from blank rows for the current items and lays the stored values over them, so items
    // the invoice lacks can still be filled in. It runs after the checks above, so an invoice that
    // cannot be read leaves the screen as it was.
    loadNewRows();
    {
        tyxPaintPause pause(grid);
        // One look-up table instead of a search of the grid per stored row.
        std::unordered_map<std::u16string, int> rowIds;
        for (const tyxGroupedRow& row : grid.getRows())
            rowIds.emplace(folded(row.key), row.id);
        for (const std::vector<tyxString>& values : stored) {
            const auto found = rowIds.find(folded(values[0]));
            // A stored item that has no grid row is not shown. It is not lost at Save either: its
            // key is not listed, so rewriteRows keeps the row.
            if (found == rowIds.end())
                continue;
            // The row keeps its own tank's fuel type, which Save writes: nothing is set here.
            for (std::size_t i = 0; i < readBack.size(); ++i)
                grid.setCellText(found->second, readBack[i]->name,
                                 gasday::storedNumberText(values[i + 1].toDouble(), readBack[i]->loadDecimals));
            // Called once per stored row, after its cells are set, so it sees the loaded values.
            storedRowShown(found->second);
        }
    }
    // Has to follow loadNewRows, which clears this flag, unlocks the vendor and number and hides
    // the date button. Setting the edit state earlier would be undone.
    editing = true;
    vendorBox.setSelectedValue(supplierId);
    setVendorChoice(false);
    invoiceDateField.setText(formatDateForDisplay(date));
    invoiceNumberField.setText(invoiceNo);
    invoiceNumberField.setEnabled(0);
    grid.setTitle(u"Vendor: " + supplierId + u" - Invoice: " + invoiceNo);
    dateButton.setVisible(1);
    fillTotals();
    return true;
}

void PurchaseInvoiceDialog::editSelectedInvoice()
{
    // Without a selection the value stays empty, which leads to the message below.
    const tyxString value = invoicesBox.getSelectedIndex() >= 0 ? invoicesBox.getSelectedValue() : tyxString();
    if (value.isEmpty()) {
        showErrorMessage(u"Please select the invoice you wish to view or modify", u"Nothing selected");
        return;
    }
    tyxString supplierId, invoiceNo;
    if (!gasday::splitInvoiceValue(value, supplierId, invoiceNo)) {
        showErrorMessage(u"Error retrieving selected invoice", tyxString());
        return;
    }
    loadInvoice(supplierId, invoiceNo);
}

// Moves the invoice being edited to another date, but only in memory: the stored rows change at
// Save, which writes the new date to the rewritten and the kept rows alike. The grid and the
// editing flag are left alone, so entries made so far survive, while the invoice list is read
// again for the new date.
void PurchaseInvoiceDialog::changeInvoiceDate()
{
    // Starts at the current date so the picker opens there; date itself changes only after a date
    // was really chosen.
    tyxString picked = date;
    if (!askDate(this, picked, nullptr, nullptr, nullptr, u"Invoice Date") || picked.isEmpty())
        return;
    date = picked;
    selectedDateField.setText(formatDateForDisplay(date));
    invoiceDateField.setText(formatDateForDisplay(date));
    loadInvoices();
}

void PurchaseInvoiceDialog::showSaveError(const tyxString& reason)
{
    showErrorMessage(reason.isEmpty() ? setup.saveErrorText : setup.saveErrorText + u": " + reason,
                     setup.saveErrorTitle);
}

void PurchaseInvoiceDialog::saveInvoice()
{
    const tyxString invoiceNo = invoiceNumberField.getTrimmedText();
    if (invoiceNo.isEmpty()) {
        showErrorMessage(u"Please enter the invoice number", tyxString());
        return;
    }
    const tyxString vendor = vendorBox.getSelectedIndex() >= 0 ? vendorBox.getSelectedValue() : tyxString();
    if (vendor.isEmpty()) {
        showErrorMessage(setup.noVendorMessage, tyxString());
        return;
    }
    std::vector<int> rowIds;
    grid.getDataRowIds(rowIds);
    if (rowIds.empty()) {
        showErrorMessage(setup.setUpMessage, setup.setUpTitle);
        return;
    }
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr) {
        showSaveError(u"No database is open");
        return;
    }
    const std::vector<RecordsetFilter> invoice{RecordsetFilter(u"SupplierID", u"=", vendor),
                                               RecordsetFilter(u"InvoiceNo", u"=", invoiceNo)};
    std::vector<std::vector<tyxString>> existing;
    // The search leaves out the date, so a number used by this vendor on another day is found too.
    // Finding one row is enough, as its date is all the message needs.
    if (db->selectRows(setup.table, invoice, {u"InvoiceDate"}, tyxString(), 1, 1, existing) != 1) {
        tyxString reason;
        db->getLastError(reason);
        showSaveError(reason);
        return;
    }
    // During an edit the rows found are the invoice itself, so they are no conflict. For a new
    // one, number 100 of vendor V1 blocks a second 100 of V1, while V2 may still use 100.
    if (!existing.empty() && !editing) {
        showErrorMessage(u"Another invoice with the same invoice number and vendor was entered on " +
                             formatDateForDisplay(existing.front()[0]),
                         u"Error saving invoice");
        return;
    }

    gasday::DayRewrite rewrite;
    rewrite.table = setup.table;
    // The scope is the vendor and number without the date, so an invoice moved to another day
    // still replaces its old rows and leaves no copy behind.
    rewrite.scope = invoice;
    rewrite.keyColumn = setup.keyColumn;
    // Rows of tanks or products no longer listed stay with the invoice, on its date.
    rewrite.keptRowValues = {{u"InvoiceDate", date}};
    // Rows with a quantity below 1 are listed as well, though storedRows leaves them out below. An
    // item lowered from 500 to 0 is thereby deleted, where an unlisted one would be kept with its
    // 500.
    for (const tyxGroupedRow& row : grid.getRows())
        if (!row.hasChildren)
            rewrite.listedKeys.push_back(row.key);
    for (const tyxGroupedRow* row : storedRows()) {
        std::vector<tyxStringPair> values{{u"SupplierID", vendor},
                                          {u"InvoiceNo", invoiceNo},
                                          {u"InvoiceDate", date},
                                          {setup.keyColumn, row->key}};
        // The property is taken from the grid row, as loadNewRows set it, and not from the
        // previously stored row.
        if (!setup.rowPropertyColumn.isEmpty()) {
            tyxString property;
            grid.getRowProperty(row->id, setup.rowPropertyColumn, property);
            values.push_back({setup.rowPropertyColumn, property});
        }
        for (std::size_t k = 0; k < setup.columns.size(); ++k)
            if (setup.columns[k].stored)
                values.push_back({setup.columns[k].name, cellOf(*row, static_cast<int>(k))});
        rewrite.rows.push_back(std::move(values));
    }
    // On failure the dialog stays open with its entries, so the user can try again.
    tyxString error;
    if (!gasday::rewriteRows(db, rewrite, error)) {
        showSaveError(error);
        return;
    }
    saved = true;
    dismiss();
}

tyxString PurchaseInvoiceDialog::cellOf(const tyxGroupedRow& row, int index)
{
    // Accepts -1, the answer of columnIndex for an unknown name, and indexes past the row's last
    // cell; both give empty text.
    return index >= 0 && index < static_cast<int>(row.cells.size()) ? row.cells[static_cast<std::size_t>(index)]
                                                                      : tyxString();
}

int PurchaseInvoiceDialog::columnIndex(const tyxString& name) const
{
    // The comparison is exact, so a name that differs in case gives -1.
    for (std::size_t k = 0; k < setup.columns.size(); ++k)
        if (setup.columns[k].name == name)
            return static_cast<int>(k);
    return -1;
}

std::vector<const tyxGroupedRow*> PurchaseInvoiceDialog::storedRows() const
{
    // If the quantity column is not found, each cell reads as empty, which counts as 0, and no row
    // is returned.
    const int quantity = columnIndex(setup.quantityColumn);
    std::vector<const tyxGroupedRow*> out;
    for (const tyxGroupedRow& row : grid.getRows())
        if (!row.hasChildren && gasday::isStoredQuantity(cellOf(row, quantity)))
            out.push_back(&row);
    return out;
}
