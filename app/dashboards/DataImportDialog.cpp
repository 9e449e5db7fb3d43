/*
 * Lets the user choose an import type and a source file, match target columns to source column
 * numbers, and import from a second card. Choosing a file fills firstRowValues with the columns
 * read from it, and fileLoaded turns true only once that read has passed its checks. The grid
 * handler then uses the same values to show what each typed column number refers to. The type has
 * to come first, since both file choosers stop without one. Button events meet in onAction, which
 * starts these steps, switches cards or closes the dialog.
 */
#include "app/dashboards/DataImportDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/tyxColor.h"
#include "framework/core/tyxFile.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int gridCentred = 4;
constexpr int labelCentred = 1;
constexpr const char16_t* targetColumnName = u"TargetColumnName";
constexpr const char16_t* sourceColumnNo = u"SourceColumnNo";
constexpr const char16_t* sourceColumnValue = u"SourceColumnValue";
constexpr const char16_t* selectPrompt = u"Select...";

// Takes the text by value because trim works in place, so the caller's string is left alone.
tyxString trimmed(tyxString text)
{
    text.trim();
    return text;
}

// The length test comes first so that right is never asked for more characters than the text has.
// The dot counts too: "Stock.XLSX" does not end with ".xls", as its last four characters are
// "XLSX", so each extension needs its own test.
bool endsWithIgnoringCase(const tyxString& text, const tyxString& ending)
{
    return text.length() >= ending.length() && text.right(ending.length()).equalsIgnoreCase(ending);
}

} // namespace

DataImportDialog::DataImportDialog()
{
    setUpButtons({{&previewButton, u"Preview", u"go.gif"},
                  {&cancelButton, u"Cancel", u"cancel.gif"},
                  {&textFileButton, u"Select Text File", u"select.gif"},
                  {&workbookButton, u"Select Excel File (.XLS/.XLSX/.ODS)", u"select.gif"},
                  {&importButton, u"Import Now", u"save.gif"},
                  {&commitCancelButton, u"Cancel", u"cancel.gif"}},
                 this);
    delimiterCaption.setText(u"Text File Delimiter");
    delimiterLabel.setText(u"|");
    delimiterLabel.setAlignment(labelCentred);
    delimiterLabel.setForeground(tyxColor(255, 0, 0));
    importTypeLabel.setText(u"Data to Import:");
    // The prompt is an ordinary item whose value is its own text, so importTypeChosen has to
    // recognise it by comparing.
    importTypeBox.addItem(selectPrompt, selectPrompt, 0);
    for (const tyxString& type : importTypes())
        importTypeBox.addItem(type, type, 0);
    // Selected before the handler is attached, so this first choice does not go through
    // selectionChanged.
    importTypeBox.setSelectedIndex(0);
    importTypeBox.setSelectionHandler(this);
    mappingGrid.setCaption(u"Column Mappings");
    mappingGrid.addColumn(targetColumnName, u"Target Column", 200, gridCentred, false, tyxGridColumn::text);
    mappingGrid.addColumn(sourceColumnNo, u"Source Column#", 100, gridCentred, true, tyxGridColumn::text);
    mappingGrid.addColumn(sourceColumnValue, u"Column Value", 200, gridCentred, false, tyxGridColumn::text);
    mappingGrid.setDataChangeHandler(this);
    setEscapeCancels(1);
}

DataImportDialog::~DataImportDialog() = default;

void DataImportDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Data Import");
    setSize(1000, 650);
    setCentered(1);
    tyxTablePanel* content = getContentPanel();
    // The layout is built once. On a later opening the cards, the grid's table and its rows are
    // left as they are.
    if (content == nullptr || contentLayout.isApplied())
        return;
    constexpr int fill = tyxFormLayout::fill;
    selectFileLayout.columns({150, 50, fill, 150, 150})
        .rows({30, 30, 10, fill, 10, 30})
        .cells({{&importTypeLabel, 0, 0, 2},
                {&importTypeBox, 2, 0},
                {&textFileButton, 3, 0, 2},
                {&workbookButton, 3, 1, 2},
                {&mappingGrid, 0, 3, 5},
                {&delimiterCaption, 0, 5},
                {&delimiterLabel, 1, 5},
                {&previewButton, 3, 5},
                {&cancelButton, 4, 5}})
        .applyTo(selectFilePanel);
    commitDataLayout.columns({fill, 200, 200})
        .rows({fill, 10, 30})
        .cells({{&dataGrid, 0, 0, 3}, {&importButton, 1, 2}, {&commitCancelButton, 2, 2}})
        .applyTo(commitDataPanel);
    cards.addCard(selectFileCard, &selectFilePanel);
    cards.addCard(commitDataCard, &commitDataPanel);
    contentLayout.insets(20).columns({fill}).rows({fill}).cells({{&cards, 0, 0}}).applyTo(*content);
    mappingGrid.createCacheTable();
    // A type chosen before the window opened fills the grid now.
    refillMappingGrid();
}

// Enter does nothing: the preview and the import are never started by a stray key.
void DataImportDialog::onAccept() {}

void DataImportDialog::onCancel() { close(); }

void DataImportDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void DataImportDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == previewButton.getId()) {
        previewData();
    } else if (event.sourceId == cancelButton.getId()) {
        close();
    } else if (event.sourceId == importButton.getId()) {
        // When importRows returns false the dialog stays open, with the file and mappings still in
        // place.
        if (importRows())
            close();
    } else if (event.sourceId == commitCancelButton.getId()) {
        // Goes back to the file card, whereas the Cancel button on that card closes the dialog.
        cards.showCard(selectFileCard);
    } else if (event.sourceId == textFileButton.getId()) {
        chooseTextFile();
    } else if (event.sourceId == workbookButton.getId()) {
        chooseWorkbook();
    }
}

void DataImportDialog::selectionChanged(SelectionEvent&)
{
    loadTargetColumns(importTypeBox.getSelectedValue());
}

// Gives the separator through out, which is left untouched when the label is refused. Trimming
// comes before the length test, so a single space counts as length 0 and cannot be a delimiter.
bool DataImportDialog::delimiter(char16_t& out)
{
    const tyxString text = trimmed(delimiterLabel.getText());
    if (text.length() != 1) {
        showErrorMessage(u"The file delimiter must be exactly 1 character", tyxString());
        return false;
    }
    out = text.charAt(0);
    return true;
}

bool DataImportDialog::importTypeChosen()
{
    const tyxString chosen = importTypeBox.getSelectedValue();
    if (chosen.isEmpty() || chosen.equalsIgnoreCase(selectPrompt)) {
        showErrorMessage(u"Please select the import type first!", tyxString());
        return false;
    }
    return true;
}

void DataImportDialog::chooseTextFile()
{
    char16_t separator = 0;
    // The delimiter is tested first and a failure there skips the type test, so the user sees one
    // error at a time.
    if (!delimiter(separator) || !importTypeChosen())
        return;
    std::vector<tyxString> paths;
    if (!tyxFile::chooseFileToOpen(this, paths, true, u"csv", tyxString(), tyxString(), tyxString()) || paths.empty())
        return;
    // Cleared only after a path was picked: cancelling the chooser keeps the file loaded earlier,
    // while a failed read from here on leaves none loaded.
    fileLoaded = false;
    filePath = paths.front();
    reader.getTextFileColumns(filePath, separator, firstRowValues);
    if (!reader.getLastError().isEmpty()) {
        showErrorMessage(u"Unable to read the selected file: " + reader.getLastError(), tyxString());
        return;
    }
    // A single value suggests that the separator does not occur in the line, as with "a;b" and a
    // pipe, so at least two columns are required.
    if (firstRowValues.size() < 2) {
        showErrorMessage(u"Selected file is not formatted properly, please make sure the delimiter used between the "
                         u"fields is the pipe character |",
                         tyxString());
        return;
    }
    sourceKind = SourceKind::TextFile;
    sourceColumnCount = static_cast<int>(firstRowValues.size());
    fileLoaded = true;
}

void DataImportDialog::chooseWorkbook()
{
    if (!importTypeChosen())
        return;
    showInfoMessage(u"Warning: The EXCEL sheet containing the data to be imported MUST be named \"Sheet1\", click OK "
                    u"to select the workbook to be imported.",
                    u"Warning");
    std::vector<tyxString> paths;
    if (!tyxFile::chooseFileToOpen(this, paths, true, u"xls", tyxString(), tyxString(), tyxString()) || paths.empty())
        return;
    fileLoaded = false;
    filePath = paths.front();
    // Emptied before the extension test, so that a refused or unreadable workbook cannot leave the
    // previous file's columns for the mapping grid.
    firstRowValues.clear();
    if (!endsWithIgnoringCase(filePath, u".xls") && !endsWithIgnoringCase(filePath, u".xlsx")
        && !endsWithIgnoringCase(filePath, u".ods")) {
        showErrorMessage(u"This program can only import .xls, .xlsx and .ods workbooks", tyxString());
        return;
    }
    // Loaded afresh, also when the same path was chosen before: the preview reads this load.
    if (reader.loadWorkbook(filePath))
        reader.getWorkbookColumns(filePath, u"Sheet1", firstRowValues);
    // Covers both a load that failed and a sheet that gave no columns, because either way nothing
    // was filled in. The reader's error text tells the two apart when there is one.
    if (firstRowValues.empty()) {
        // The reader's own reason ("damaged archive", "too many cells") is the user's to see.
        const tyxString& reason = reader.getLastError();
        showErrorMessage(reason.isEmpty() ? tyxString(u"Selected file does not contain any columns/data")
                                          : u"Selected file does not contain any columns/data: " + reason,
                         tyxString());
        return;
    }
    sourceKind = SourceKind::Workbook;
    sourceColumnCount = static_cast<int>(firstRowValues.size());
    fileLoaded = true;
}

void DataImportDialog::dataChanged(ChangeEvent& event)
{
    if (event.sourceId != mappingGrid.getId())
        return;
    if (firstRowValues.empty()) {
        showErrorMessage(u"You have not selected the file to be imported yet, please do so before setting the column "
                         u"numbers",
                         u"No file selected");
        return;
    }
    const std::int64_t row = event.row;
    tyxString text;
    mappingGrid.getCellText(row, sourceColumnNo, text);
    const int number = text.toInt();
    const int count = static_cast<int>(firstRowValues.size());
    tyxString value;
    // Typed numbers start at 1, the vector at 0. With three columns, "2" shows firstRowValues[1],
    // "5" shows "Column# must be in the range 1-3" in the value cell, and an emptied cell clears
    // the value.
    if (number >= 1 && number <= count)
        value = firstRowValues[static_cast<std::size_t>(number - 1)];
    else if (!text.isEmpty())
        value = tyxString(u"Column# must be in the range 1-") + tyxString::fromInt(count);
    mappingGrid.setCellText(row, sourceColumnValue, value);
    // Saved after the value is set, so the number and the text shown beside it go into the row
    // together.
    mappingGrid.saveRow();
}
