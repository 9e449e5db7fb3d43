#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxMouseHandler.h"
#include "framework/widgets/tyxGridMemory.h"

#include <cstdint>

// A pick from a list the caller computes itself: the caller adds columns and rows, shows
// the dialog, and afterwards learns the picked row and reads any of its cells, hidden
// columns included (callers keep ids there). No filters: a grid, Select and Cancel.
// Each added row becomes the selected one, so Select at once picks the last row added.
class MemoryGridSelectionDialog : public tyxDialog, public tyxMouseHandler {
public:
    MemoryGridSelectionDialog();
    ~MemoryGridSelectionDialog() override;

    // Not editable, colours white and black; width is a relative share; a column with
    // visible 0 is not drawn but keeps its values.
    void addColumn(const tyxString& column, const tyxString& caption, int width, int type, int alignment, int visible);
    // The new row's index (it becomes the selected row), -1 when it cannot be added.
    std::int64_t addRow();
    // 0 for a row outside the grid.
    int setCellValue(std::int64_t row, const tyxString& column, const tyxString& value);
    // 1 with the picked row after Select; 0 (out untouched) otherwise.
    int getSelectedRow(std::int64_t& outRow) const;
    // Empty for a row outside the grid.
    tyxString getCellText(std::int64_t row, const tyxString& column);

    void select();
    void cancel();
    void buildUi();
    void onAction(ActionEvent& event);
    void onGridMouseEvent(MouseEvent& event);

    tyxGridMemory& getGrid() { return grid; }
    const tyxButton& getSelectButton() const { return selectButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void mouseEvent(MouseEvent& event) override;

private:
    tyxGridMemory grid;
    tyxButton selectButton;
    tyxButton cancelButton;
    int chosen = 0;
    std::int64_t selectedRow = -1;
    int built = 0;
};
