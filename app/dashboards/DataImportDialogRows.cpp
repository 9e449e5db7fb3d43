// The data import's rows: the target columns of the chosen type, the preview that reads the
// whole source into the data grid, and the import of what the grid holds.
#include "app/dashboards/DataImportDialog.h"

#include "app/dashboards/ImportRowWriter.h"
#include "app/records/RecordTransaction.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ScratchDatabase.h"
#include "framework/database/tyxDatabaseCache.h"
#include "framework/widgets/tyxGridColumn.h"

#include <optional>

namespace {

constexpr int leftAligned = 0;
constexpr const char16_t* targetColumnName = u"TargetColumnName";
constexpr const char16_t* sourceColumnNo = u"SourceColumnNo";
// Hidden columns of the preview: the row's number in the file, and the preview columns
// (by position, "2,5") whose cells are formulas the file keeps no result for.
constexpr const char16_t* sourceRowColumn = u"SourceRowNo";
constexpr const char16_t* noResultColumn = u"FormulasWithoutResult";

tyxString trimmed(tyxString text)
{
    text.trim();
    return text;
}

// Paints again whatever happens on the way out of a fill.
class PaintingOff {
public:
    explicit PaintingOff(tyxComponent& component) : target(component) { target.setPaintEnabled(0); }
    ~PaintingOff()
    {
        target.setPaintEnabled(1);
        target.repaint();
    }
    PaintingOff(const PaintingOff&) = delete;
    PaintingOff& operator=(const PaintingOff&) = delete;

private:
    tyxComponent& target;
};

} // namespace

void DataImportDialog::clearTargetColumns() { targets.clear(); }

void DataImportDialog::addTargetColumn(const tyxString& caption, const tyxString& key, bool isRequired,
                                       ImportValueKind kind)
{
    targets.push_back({caption, key, isRequired, kind, -1});
}

void DataImportDialog::loadTargetColumns(const tyxString& type)
{
    const tyxString canonical = canonicalImportType(type);
    if (canonical.isEmpty())
        return;
    mappingGrid.setCaption(importTypeCaption(canonical));
    clearTargetColumns();
    for (const ImportTargetColumn& target : importTargetColumns(canonical))
        addTargetColumn(target.caption, target.key, target.required, target.kind);
    importType = canonical;
    // The last preview belongs to the old targets: it is never imported under these.
    previewColumns.clear();
    dataGrid.reset();
    refillMappingGrid();
}

void DataImportDialog::refillMappingGrid()
{
    if (!mappingGrid.isOpen())
        return;
    {
        PaintingOff off(mappingGrid);
        mappingGrid.removeAllRows();
        for (const ImportTargetColumn& target : targets) {
            const std::int64_t row = mappingGrid.addRow();
            if (row < 0)
                continue;
            mappingGrid.setCellText(row, targetColumnName, target.caption);
            mappingGrid.saveRow();
        }
        mappingGrid.setSelectedRow(targets.empty() ? -1 : 0);
    }
    mappingGrid.clearModified();
}

bool DataImportDialog::mapTargets()
{
    dataGrid.reset();
    previewColumns.clear();
    for (ImportTargetColumn& target : targets)
        target.sourceColumn = -1;
    bool anyMapped = false;
    const std::int64_t rows = mappingGrid.getRowCount();
    for (std::size_t i = 0; i < targets.size() && static_cast<std::int64_t>(i) < rows; ++i) {
        const auto row = static_cast<std::int64_t>(i);
        tyxString number;
        tyxString caption;
        mappingGrid.getCellText(row, sourceColumnNo, number);
        mappingGrid.getCellText(row, targetColumnName, caption);
        if (trimmed(number).isEmpty() || !caption.equalsIgnoreCase(targets[i].caption))
            continue;
        targets[i].sourceColumn = number.toInt();
        previewColumns.push_back({i, importGridColumnName(targets, i)});
        dataGrid.addColumn(previewColumns.back().name, targets[i].caption, 100, leftAligned, true,
                           tyxGridColumn::text);
        anyMapped = true;
    }
    if (!anyMapped) {
        showErrorMessage(u"You must map each target column to the matching column position in the source file. Hint: "
                         u"Leave the Source Column# blank for target columns that have no corresponding column in the "
                         u"source file.",
                         u"No Source Column numbers have been specified");
        return false;
    }
    dataGrid.addColumn(sourceRowColumn, u"Row", 0, leftAligned, false, tyxGridColumn::text, tyxString(), 9, 2,
                       tyxColor(), tyxColor(), false);
    dataGrid.addColumn(noResultColumn, u"Formulas", 0, leftAligned, false, tyxGridColumn::text, tyxString(), 9, 2,
                       tyxColor(), tyxColor(), false);
    dataGrid.createCacheTable();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const int number = targets[i].sourceColumn;
        if (number <= 0)
            continue;
        for (std::size_t j = 0; j < targets.size(); ++j)
            if (j != i && targets[j].sourceColumn == number) {
                showErrorMessage(tyxString(u"You have mapped more than one column to the same target column: ")
                                     + tyxString::fromInt(number),
                                 tyxString());
                return false;
            }
    }
    return true;
}

bool DataImportDialog::requiredColumnsMapped()
{
    const bool products = importType == u"PRODUCTS";
    for (const ImportTargetColumn& target : targets)
        if (target.required && target.sourceColumn < 1) {
            // The products' wording is the one their users have always seen.
            showErrorMessage(tyxString(u"Column [") + target.caption
                                 + (products ? u"] was not been mapped" : u"] was not mapped"),
                             u"Required Column Not Mapped");
            return false;
        }
    return true;
}

void DataImportDialog::previewData()
{
    if (!fileLoaded) {
        showErrorMessage(u"Please select the file you wish to import", u"No file selected");
        return;
    }
    if (targets.empty()) {
        showErrorMessage(u"Please select the data to import", u"Data to Import Selection missing");
        return;
    }
    if (!mapTargets() || !requiredColumnsMapped())
        return;
    if (importType == u"PRODUCTS"
        && askQuestion(u"Are you sure you want to import the selected file?", u"Confirm Import", 5) != 1)
        return;
    if (loadRows())
        cards.showCard(commitDataCard);
}

bool DataImportDialog::loadRows()
{
    char16_t separator = 0;
    if (sourceKind == SourceKind::TextFile && !delimiter(separator))
        return false;
    rowRefused = false;
    refusal = tyxString();
    bool read = false;
    {
        PaintingOff off(dataGrid);
        read = sourceKind == SourceKind::Workbook ? reader.importWorkbook(filePath, u"Sheet1", this)
                                                  : reader.importTextFile(filePath, separator, this);
        if (!read || rowRefused)
            dataGrid.removeAllRows();
        else if (dataGrid.getRowCount() > 0)
            dataGrid.setSelectedRow(0); // each added row was selected: the preview opens at its top
        dataGrid.clearModified();
    }
    if (read && !rowRefused)
        return true;
    const tyxString reason = rowRefused ? refusal : reader.getLastError();
    showErrorMessage(reason.isEmpty() ? tyxString(u"Unable to read the selected file")
                                      : tyxString(u"Unable to read the selected file: ") + reason,
                     tyxString());
    return false;
}

bool DataImportDialog::importRow(std::vector<tyxString> cells)
{
    return importRowAt(0, std::move(cells), {});
}

bool DataImportDialog::importRowAt(std::int64_t fileRow, std::vector<tyxString> cells, std::vector<bool> withoutResult)
{
    bool blank = true;
    for (const tyxString& cell : cells)
        if (!trimmed(cell).isEmpty()) {
            blank = false;
            break;
        }
    if (blank)
        return true;
    const std::int64_t row = dataGrid.addRow();
    // Every column is written, the empty ones too, so each previewed row is stored and
    // read back in its place.
    bool stored = row >= 0;
    tyxString noResult;
    for (std::size_t c = 0; stored && c < previewColumns.size(); ++c) {
        const int number = targets[previewColumns[c].target].sourceColumn;
        const bool inRange = number >= 1 && static_cast<std::size_t>(number) <= cells.size();
        stored = dataGrid.setCellText(row, previewColumns[c].name,
                                      inRange ? cells[static_cast<std::size_t>(number - 1)] : tyxString());
        if (inRange && static_cast<std::size_t>(number) <= withoutResult.size() && withoutResult[number - 1])
            noResult += (noResult.isEmpty() ? u"" : u",") + tyxString::fromInt(static_cast<int>(c));
    }
    if (stored && fileRow > 0)
        stored = dataGrid.setCellText(row, sourceRowColumn, tyxString::fromInt64(fileRow));
    if (stored)
        stored = dataGrid.setCellText(row, noResultColumn, noResult);
    if (stored)
        stored = dataGrid.saveRow();
    if (!stored) {
        rowRefused = true;
        theScratchDatabase().getLastError(refusal);
        if (refusal.isEmpty())
            refusal = u"the preview grid refused a row";
        return false;
    }
    return true;
}

bool DataImportDialog::importRows()
{
    if (targets.empty())
        return false;
    if (dataGrid.getRowCount() <= 0) {
        showErrorMessage(u"No data to be saved", tyxString());
        return false;
    }
    if (askQuestion(u"Are you sure you want to import this data?", u"Confirm Import", 5) != 1)
        return false;
    // Each target the preview gave a column gets its cell, the others no value.
    std::vector<tyxString> columns;
    for (const PreviewColumn& column : previewColumns)
        columns.push_back(column.name);
    columns.push_back(sourceRowColumn);
    columns.push_back(noResultColumn);
    tyxDatabaseCache::RowCursor cursor;
    tyxString error;
    if (!dataGrid.openRowCursor(columns, cursor)) {
        theScratchDatabase().getLastError(error);
        showErrorMessage(tyxString(u"Error importing the data: ") + error, tyxString());
        return false;
    }
    // The writer's transaction joins this one, so rows are kept only when the grid was also
    // read to its end: a grid that fails halfway keeps nothing.
    IDatabase* db = theApplication().getDatabase();
    RecordTransaction whole(db);
    if (!whole.isOpen()) {
        if (db)
            db->getLastError(error);
        showErrorMessage(tyxString(u"Error importing the data: ") + error, tyxString());
        return false;
    }
    std::vector<tyxString> values;
    const ImportSummary summary = writeImportRows(importType, targets, [&](ImportRow& row, ImportRowSource& source) {
        if (!cursor.next(values) || values.size() < previewColumns.size() + 2)
            return false;
        row.assign(targets.size(), std::nullopt);
        for (std::size_t c = 0; c < previewColumns.size(); ++c)
            row[previewColumns[c].target] = std::move(values[c]);
        source.number = values[previewColumns.size()].toInt64();
        source.withoutResult.assign(targets.size(), false);
        const std::u16string_view list = values[previewColumns.size() + 1].view();
        for (std::size_t start = 0; start < list.size();) {
            const std::size_t comma = std::min(list.find(u',', start), list.size());
            const int c = tyxString(list.substr(start, comma - start)).toInt();
            if (c >= 0 && static_cast<std::size_t>(c) < previewColumns.size())
                source.withoutResult[previewColumns[static_cast<std::size_t>(c)].target] = true;
            start = comma + 1;
        }
        return true;
    });
    if (summary.failed)
        error = summary.error;
    else if (!cursor.getError().isEmpty())
        error = cursor.getError();
    else if (whole.commit(error))
        error = tyxString();
    else if (error.isEmpty())
        error = u"The changes could not be saved";
    if (!error.isEmpty()) {
        whole.rollback();
        showErrorMessage(tyxString(u"Error importing the data: ") + error, tyxString());
        return false;
    }
    showInfoMessage(summary.text(), u"Data Import");
    return true;
}
