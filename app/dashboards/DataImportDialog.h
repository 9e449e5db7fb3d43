#pragma once
#include "app/dashboards/ImportTargetColumn.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCardPanel.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxDataImport.h"
#include "framework/widgets/tyxDataImportListener.h"
#include "framework/widgets/tyxGridCache.h"

#include <vector>

// "Data Import": customers, employees, suppliers, products or product parts from a "|" text
// file or from the sheet "Sheet1" of a workbook (".xls", ".xlsx", ".ods"). The user picks the
// type and the file, types for each target column the position of the source column that
// feeds it (the first row's values are shown beside them), previews the rows in an editable
// grid and imports what the grid holds.
//
// The preview reads the whole file before it shows the commit card: a file that cannot be
// read, or a row the scratch grid refuses, leaves the grid empty and the select-file card
// shown. "Import Now" writes every previewed row in one transaction (writeImportRows) and
// closes the dialog only when the rows were committed.
class DataImportDialog : public tyxDialog,
                         public tyxSelectionHandler,
                         public tyxDataImportListener,
                         public tyxDataChangeHandler {
public:
    enum class SourceKind { None, TextFile, Workbook };

    DataImportDialog();
    ~DataImportDialog() override;

    // The import type's target columns and the mapping grid's rows; any text that names no
    // type changes nothing.
    void loadTargetColumns(const tyxString& type);
    void clearTargetColumns();
    void addTargetColumn(const tyxString& caption, const tyxString& key, bool isRequired,
                         ImportValueKind kind = ImportValueKind::Text);
    void previewData();
    // Writes the data grid's rows; true when they were committed (the dialog then closes).
    bool importRows();

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void onAction(ActionEvent& event);
    void selectionChanged(SelectionEvent& event) override;
    void dataChanged(ChangeEvent& event) override;
    bool importRow(std::vector<tyxString> cells) override;
    bool importRowAt(std::int64_t fileRow, std::vector<tyxString> cells, std::vector<bool> withoutResult) override;

    // The state and the controls, for the tests.
    const tyxString& getImportType() const { return importType; }
    const std::vector<ImportTargetColumn>& getTargetColumns() const { return targets; }
    const tyxString& getFilePath() const { return filePath; }
    SourceKind getSourceKind() const { return sourceKind; }
    bool isFileLoaded() const { return fileLoaded; }
    int getSourceColumnCount() const { return sourceColumnCount; }
    const std::vector<tyxString>& getFirstRowValues() const { return firstRowValues; }
    tyxComboBox& getImportTypeBox() { return importTypeBox; }
    tyxGridCache& getMappingGrid() { return mappingGrid; }
    tyxGridCache& getDataGrid() { return dataGrid; }
    tyxCardPanel& getCards() { return cards; }
    tyxLabel& getDelimiterLabel() { return delimiterLabel; }
    const tyxButton& getPreviewButton() const { return previewButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const tyxButton& getTextFileButton() const { return textFileButton; }
    const tyxButton& getWorkbookButton() const { return workbookButton; }
    const tyxButton& getImportButton() const { return importButton; }
    const tyxButton& getCommitCancelButton() const { return commitCancelButton; }

    static constexpr const char16_t* selectFileCard = u"SelectFilePanel";
    static constexpr const char16_t* commitDataCard = u"CommitDataPanel";

private:
    void chooseTextFile();
    void chooseWorkbook();
    // The checks both choices begin with; false after the box.
    bool importTypeChosen();
    // The delimiter label's one character, or false after the box.
    bool delimiter(char16_t& out);
    // Maps the mapping grid's numbers onto the targets and gives the data grid their
    // columns; false after a box.
    bool mapTargets();
    bool requiredColumnsMapped();
    // Reads the whole source into the data grid; false (grid emptied, box shown) when the
    // file or the grid refused.
    bool loadRows();
    void refillMappingGrid();

    tyxString importType;
    std::vector<ImportTargetColumn> targets;
    tyxString filePath;
    SourceKind sourceKind = SourceKind::None;
    bool fileLoaded = false;
    int sourceColumnCount = 0;
    std::vector<tyxString> firstRowValues;
    // The reader of both steps: it keeps the workbook the file choice loaded for the preview.
    tyxDataImport reader;
    // The data grid's columns of the last preview: the target each one belongs to, in target
    // order, and its name.
    struct PreviewColumn {
        std::size_t target;
        tyxString name;
    };
    std::vector<PreviewColumn> previewColumns;
    // Set by importRow when the data grid refused a row: the scratch database's text.
    bool rowRefused = false;
    tyxString refusal;

    tyxLabel delimiterCaption;
    tyxLabel delimiterLabel;
    tyxLabel importTypeLabel;
    tyxComboBox importTypeBox;
    tyxButton previewButton;
    tyxButton cancelButton;
    tyxButton textFileButton;
    tyxButton workbookButton;
    tyxButton importButton;
    tyxButton commitCancelButton;
    tyxGridCache mappingGrid;
    tyxGridCache dataGrid;
    tyxTablePanel selectFilePanel;
    tyxTablePanel commitDataPanel;
    tyxCardPanel cards;
    tyxFormLayout selectFileLayout;
    tyxFormLayout commitDataLayout;
    tyxFormLayout contentLayout;
};
