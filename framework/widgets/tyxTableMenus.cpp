// tyxTable: the cell menu, the table menu and the two exports.
#include "framework/core/tyxPoint.h"
#include "framework/core/tyxTextUtils.h"
#include "framework/ui/tyxPopupMenu.h"
#include "framework/widgets/GridRowSource.h"
#include "framework/widgets/tyxTable.h"

namespace {

// The table's visible columns, a password as its mask.
class TableRows : public GridRowSource {
public:
    explicit TableRows(tyxTable& source) : table(source) {}
    std::int64_t exportRowCount() override { return table.getRowCount(); }
    int exportColumnCount() override { return table.visibleColumnCount(); }
    tyxString exportCaption(int column) override { return table.getColumn(column)->caption; }
    int exportColumnType(int column) override { return table.getColumn(column)->type; }
    bool exportCellText(std::int64_t row, int column, tyxString& out) override
    {
        const tyxTable::ListBaseColumn* info = table.getColumn(column);
        if (!table.getCellText(row, info->name, out))
            return false;
        if (info->type == tyxTable::passwordType)
            out.fill(u'*', out.length());
        return true;
    }

private:
    tyxTable& table;
};

} // namespace

void tyxTable::showCellMenu(int x, int y)
{
    const int c = headerColumnAt(x);
    if (c < 0)
        return;
    std::int64_t row = -1;
    const std::int64_t slots = lastVisibleRow - firstVisibleRow + 1;
    for (std::int64_t k = 0; k < slots && k < static_cast<std::int64_t>(rowRectangles.size()); ++k)
        if (rowRectangles[static_cast<std::size_t>(k)].contains(x, y))
            row = firstVisibleRow + k;
    if (row < 0)
        return;
    const ListBaseColumn& column = columns[static_cast<std::size_t>(c)];
    const tyxString name = column.name;
    tyxString text;
    if (!getCellText(row, name, text))
        return;
    // A password is never shown, copied or overwritten from the clipboard.
    const bool allowed = column.type != passwordType;
    tyxPopupMenu menu;
    menu.addItem(u"Show full cell value", showFullValueCommand, allowed);
    menu.addSeparator();
    menu.addItem(u"Copy", copyCommand, allowed);
    menu.addItem(u"Paste", pasteCommand, allowed);
    tyxPoint point(x, y);
    clientToScreen(point);
    switch (menu.show(point.x, point.y, getWindow())) {
    case showFullValueCommand: showInfoMessage(text, u"Full Cell Value"); break;
    case copyCommand: setClipboardText(text); break;
    case pasteCommand: {
        tyxString pasted;
        if (getClipboardText(pasted) && setCellText(row, name, pasted))
            repaint();
        break;
    }
    default: break;
    }
}

void tyxTable::showTableMenu(int screenX, int screenY)
{
    tyxPopupMenu menu;
    menu.addItem(u"Export to Excel", exportExcelCommand, true);
    menu.addItem(u"Export to Text (Pipe Delimited Text File)", exportPipeCommand, true);
    menu.addItem(u"Print", printCommand, true);
    switch (menu.show(screenX, screenY, getWindow())) {
    case exportExcelCommand: exportToExcel(); break;
    case exportPipeCommand: exportToPipeText(); break;
    case printCommand: print(); break;
    default: break;
    }
}

void tyxTable::exportToExcel()
{
    TableRows rows(*this);
    exportRowsToWorkbooks(rows, *this);
}

void tyxTable::exportToPipeText()
{
    TableRows rows(*this);
    exportRowsToPipeText(rows, *this);
}
