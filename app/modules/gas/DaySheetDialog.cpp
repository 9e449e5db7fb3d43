/*
 * Runs the entry window for one date: it lays out a grid with two buttons, passes edits to the
 * subclass and writes the result. A subclass fills the grid through addColumns and addKeyedRow,
 * and the latter also fills the map that rowOfKey searches. A cell edit arrives in dataChanged and
 * goes on to recompute. Save gathers the grid's childless rows into a DayRewrite for
 * gasday::rewriteRows; on failure the window stays open with its entries.
 */
#include "app/modules/gas/DaySheetDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxTablePanel.h"

#include <utility>

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int columnWidth = 100;

// Rows are both stored and searched under this folded form; using it on one side only would make
// look-ups miss.
std::u16string foldedKey(const tyxString& key)
{
    tyxString folded = key;
    folded.toLowerCase();
    return std::u16string(folded.view());
}

} // namespace

DaySheetDialog::DaySheetDialog(const tyxString& day, Sheet what) : date(day), sheet(std::move(what))
{
    setTitle(sheet.title);
    grid.setTitle(sheet.title);
    grid.setDataChangeHandler(this);
    setUpButtons({{&saveButton, u"Save", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

DaySheetDialog::~DaySheetDialog() = default;

void DaySheetDialog::windowOpened(WindowEvent&)
{
    setSize(sheet.width, 620);
    setCentered(1);
    saved = false;
    // The form is applied once, so opening the window again does not lay the controls out a second
    // time.
    if (tyxTablePanel* content = getContentPanel(); content != nullptr && !form.isApplied())
        form.insets(20)
            .columns({fill, 120, 120})
            .rows({fill, 15, 30})
            .cells({{&grid, 0, 0, 3}, {&saveButton, 1, 2}, {&cancelButton, 2, 2}})
            .applyTo(*content);
    // Asked here because the subclass is fully built by now; a virtual call from this base's
    // constructor would not reach its override.
    const tyxString missing = setUpMessage();
    if (!missing.isEmpty()) {
        showErrorMessage(missing, tyxString());
        dismiss();
    }
}

void DaySheetDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == saveButton.getId())
        save();
    else if (event.sourceId == cancelButton.getId())
        cancel();
}

void DaySheetDialog::dataChanged(ChangeEvent& event)
{
    if (event.sourceId == grid.getId())
        recompute(static_cast<int>(event.row));
}

void DaySheetDialog::onAccept() { save(); }

void DaySheetDialog::onCancel() { cancel(); }

void DaySheetDialog::cancel()
{
    saved = false;
    dismiss();
}

void DaySheetDialog::addColumns(std::initializer_list<Column> columns)
{
    for (const Column& column : columns)
        grid.addColumn(column.name, column.caption, column.editable, tyxGroupedRowsDataEntry::numericKind, columnWidth);
}

int DaySheetDialog::addKeyedRow(const tyxString& key, const tyxString& caption)
{
    const int rowId = grid.addRow(key, caption, -1, defaultWindowColor(), defaultWindowTextColor());
    // emplace leaves an existing entry alone: after "Ab", adding "AB" still makes a grid row, but
    // rowOfKey goes on giving the row of "Ab".
    rowsByKey.emplace(foldedKey(key), rowId);
    return rowId;
}

int DaySheetDialog::rowOfKey(const tyxString& key) const
{
    const auto found = rowsByKey.find(foldedKey(key));
    return found == rowsByKey.end() ? -1 : found->second;
}

bool DaySheetDialog::readDay(const std::vector<tyxString>& columns, std::vector<std::vector<tyxString>>& rows) const
{
    IDatabase* database = theApplication().getDatabase();
    return database != nullptr &&
           database->selectRows(sheet.table, {RecordsetFilter(u"EntryDate", u"=", date)}, columns, tyxString(), 1, 0,
                                rows) == 1;
}

tyxString DaySheetDialog::cellOf(const tyxGroupedRow& row, const tyxString& column) const
{
    const std::vector<tyxGroupedRowsColumn>& columns = grid.getColumns();
    // A row may hold fewer cells than the grid has columns, so the index is checked first: with
    // two cells, the third column reads as empty text.
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (columns[k].name.equalsIgnoreCase(column))
            return k < row.cells.size() ? row.cells[k] : tyxString();
    return tyxString();
}

void DaySheetDialog::save()
{
    std::vector<int> ids;
    grid.getDataRowIds(ids);
    // Without a noRowsText the save goes on with no listed keys; when the sheet names a key
    // column, nothing is then deleted or added.
    if (ids.empty() && !sheet.noRowsText.isEmpty()) {
        showErrorMessage(sheet.noRowsText, sheet.noRowsTitle);
        return;
    }
    gasday::DayRewrite rewrite;
    rewrite.table = sheet.table;
    rewrite.scope = {RecordsetFilter(u"EntryDate", u"=", date)};
    rewrite.keyColumn = sheet.keyColumn;
    // The rows are read in place: asking the grid row by row would look each one up again.
    for (const tyxGroupedRow& row : grid.getRows()) {
        if (row.hasChildren)
            continue;
        // The key is listed before the quantity is tested, so a row lowered from 12 to 0.5 loses
        // its stored copy and is not written again. Testing first would leave the old 12 in the
        // table.
        rewrite.listedKeys.push_back(row.key);
        if (!gasday::isStoredQuantity(cellOf(row, sheet.quantityColumn)))
            continue;
        std::vector<tyxStringPair> fields{{sheet.keyColumn, row.key}, {u"EntryDate", date}};
        addStoredValues(row, fields);
        rewrite.rows.push_back(std::move(fields));
    }
    tyxString reason;
    if (!gasday::rewriteRows(theApplication().getDatabase(), rewrite, reason)) {
        showErrorMessage(sheet.saveError + u": " + reason, u"Save Error");
        return;
    }
    saved = true;
    dismiss();
}
