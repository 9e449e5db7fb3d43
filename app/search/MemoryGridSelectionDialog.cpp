/*
 * Runs a modal pick over rows held in memory. The caller fills the grid before showing the dialog;
 * opening it clears the previous result and, the first time, lays out the controls. The Select
 * button, a double click and onAccept all end in select(), which stores the row and closes, while
 * the Cancel button and onCancel end in cancel(). The grid keeps its rows after closing, so the
 * caller can then read the picked row's cells.
 */
#include "app/search/MemoryGridSelectionDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

tyxString picture(const char16_t* file) { return theApplication().getImagesFolder() + pathSeparator() + file; }

constexpr int fill = -1;

} // namespace

MemoryGridSelectionDialog::MemoryGridSelectionDialog()
{
    setEscapeCancels(1);
    setSize(800, 400);
    grid.setRowNumbersVisible(false);
    grid.setMouseHandler(this);
}

MemoryGridSelectionDialog::~MemoryGridSelectionDialog() = default;

void MemoryGridSelectionDialog::addColumn(const tyxString& column, const tyxString& caption, int width, int type,
                                          int align, int visible)
{
    grid.addColumn(column, caption, width, align, false, type, tyxString(), 9, 2, tyxColor(255, 255, 255),
                   tyxColor(0, 0, 0), visible != 0);
}

std::int64_t MemoryGridSelectionDialog::addRow()
{
    const std::int64_t row = grid.addRow();
    // A refused row leaves the current selection as it was.
    if (row < 0)
        return -1;
    grid.setSelectedRow(row);
    return row;
}

int MemoryGridSelectionDialog::setCellValue(std::int64_t row, const tyxString& column, const tyxString& value)
{
    // With 3 rows, 0 to 2 pass. Only the row is checked here, so a result of 1 says nothing about
    // the column name.
    if (row < 0 || row >= grid.getRowCount())
        return 0;
    grid.setCellText(row, column, value);
    grid.repaint();
    return 1;
}

int MemoryGridSelectionDialog::getSelectedRow(std::int64_t& outRow) const
{
    // Both are tested because cancel() clears only chosen and leaves selectedRow alone.
    if (chosen == 0 || selectedRow < 0)
        return 0;
    outRow = selectedRow;
    return 1;
}

tyxString MemoryGridSelectionDialog::getCellText(std::int64_t row, const tyxString& column)
{
    tyxString text;
    grid.getCellText(row, column, text);
    return text;
}

void MemoryGridSelectionDialog::windowOpened(WindowEvent&) { buildUi(); }

void MemoryGridSelectionDialog::buildUi()
{
    setCentered(1);
    // Cleared at each opening, so a dialog shown again and closed without a pick does not report
    // the earlier row.
    chosen = 0;
    selectedRow = -1;
    tyxTablePanel* content = getContentPanel();
    // The layout is built once; a second opening would otherwise add the columns, rows and
    // controls again.
    if (content != nullptr && !built) {
        built = 1;
        cancelButton.setText(u"Cancel");
        cancelButton.setImage(picture(u"cancel.gif"), 0);
        selectButton.setText(u"Select");
        selectButton.setImage(picture(u"select.gif"), 0);
        cancelButton.setActionHandler(this);
        selectButton.setActionHandler(this);
        content->setInsets(20, 20, 20, 20);
        // Four columns by three rows: the grid spans all four columns of row 0, row 1 is a gap of
        // 10, and the buttons sit in row 2 at columns 1 and 3 with a gap of 2 between them.
        for (int width : {fill, 80, 2, 80})
            content->addColumn(width);
        for (int height : {fill, 10, 30})
            content->addRow(height);
        content->add(&grid, 0, 0, 4, 1);
        content->add(&selectButton, 1, 2);
        content->add(&cancelButton, 3, 2);
    }
    setFocusedComponent(&grid);
}

void MemoryGridSelectionDialog::select()
{
    const std::int64_t row = grid.getSelectedRow();
    // The dialog stays open, so the user can still pick a row or cancel.
    if (row < 0) {
        errorBox(this, u"Nothing selected", u"Please select an item first!");
        return;
    }
    selectedRow = row;
    chosen = 1;
    close();
}

void MemoryGridSelectionDialog::cancel()
{
    chosen = 0;
    close();
}

void MemoryGridSelectionDialog::onAccept() { select(); }

void MemoryGridSelectionDialog::onCancel() { cancel(); }

void MemoryGridSelectionDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void MemoryGridSelectionDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == selectButton.getId())
        select();
    else if (event.sourceId == cancelButton.getId())
        cancel();
}

void MemoryGridSelectionDialog::mouseEvent(MouseEvent& event) { onGridMouseEvent(event); }

void MemoryGridSelectionDialog::onGridMouseEvent(MouseEvent& event)
{
    // Takes the grid's selected row, not the position of the click, so a double click with no row
    // selected brings up the error box of select().
    if (event.clickCount > 1)
        select();
}
