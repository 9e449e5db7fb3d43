#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxGridDatabase.h"

class tyxComponent;
struct FilteredReportType;

// Lists the rows of one master-data or sales table, optionally under one condition, in a
// database grid that exports to workbooks or a "|"-separated text file and prints.
class FilteredReports : public tyxDialog, public tyxSelectionHandler {
public:
    static constexpr int exportToExcelCommand = 2024;
    static constexpr int exportToTextCommand = 2025;

    FilteredReports();
    ~FilteredReports() override;

    void windowOpened(WindowEvent& event) override;
    int mayClose(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void selectionChanged(SelectionEvent& event) override;

    // Runs the chosen report into the grid with the current condition.
    void showReport();
    // Prints every row of the shown report with its condition; nothing when none is shown.
    void printReport();

    tyxGridDatabase& getGrid() { return grid; }
    tyxComboBox& getReportTypeCombo() { return reportTypeCombo; }
    tyxComboBox& getFilterByCombo() { return filterByCombo; }
    tyxComboBox& getOperatorCombo() { return operatorCombo; }
    tyxTextField& getValueField() { return valueField; }
    const tyxButton& getShowReportButton() const { return showReportButton; }
    const tyxButton& getExportButton() const { return exportButton; }
    const tyxButton& getPrintButton() const { return printButton; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxString& getTableName() const { return tableName; }
    // The condition of the report last shown, as printed ("All rows" without one).
    const tyxString& getShownCondition() const { return shownCondition; }

    // 1 after Enter, 0 otherwise; nobody reads it.
    int result = 0;

private:
    void exportGrid(const ActionEvent& event);

    tyxGridDatabase grid;
    tyxLabel reportTypeLabel;
    tyxLabel filterByLabel;
    tyxComboBox reportTypeCombo;
    tyxComboBox filterByCombo;
    tyxComboBox operatorCombo;
    tyxTextField valueField;
    tyxButton showReportButton;
    tyxButton exportButton;
    tyxButton printButton;
    tyxButton closeButton;
    tyxFormLayout form;
    const FilteredReportType* chosenType = nullptr;
    tyxString tableName;
    tyxString orderBy;
    int openFlag = 1;
    // What the grid shows now: the type and condition of the last successful Show Report.
    const FilteredReportType* shownType = nullptr;
    tyxString shownCondition;
};

// Runs the "Filtered Reports" dialog modally over parent.
void openFilteredReports(tyxComponent* parent);
