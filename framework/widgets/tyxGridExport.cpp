// tyxGrid's exports: every column, visible or hidden, through the shared row-source exports.
#include "framework/widgets/GridRowSource.h"
#include "framework/widgets/tyxGrid.h"

namespace {

class GridRows : public GridRowSource {
public:
    explicit GridRows(tyxGrid& source) : grid(source) {}
    std::int64_t exportRowCount() override { return grid.getRowCount(); }
    int exportColumnCount() override { return grid.getColumnCount(); }
    tyxString exportCaption(int column) override { return grid.getColumn(column)->caption; }
    int exportColumnType(int column) override { return grid.getColumn(column)->type; }
    bool exportCellText(std::int64_t row, int column, tyxString& out) override
    {
        const tyxGridColumn* info = grid.getColumn(column);
        if (!grid.getCellText(row, info->name, out))
            return false;
        // A key is exported as what the grid shows for it.
        if (info->type == tyxGridColumn::lookup)
            grid.lookupText(info->name, out, out);
        // A password never leaves the grid in the clear.
        if (info->type == tyxGridColumn::password)
            out.fill(u'*', out.length());
        return true;
    }

private:
    tyxGrid& grid;
};

} // namespace

void tyxGrid::exportToExcel()
{
    GridRows rows(*this);
    exportRowsToWorkbooks(rows, *this);
}

void tyxGrid::exportToPipeText()
{
    GridRows rows(*this);
    exportRowsToPipeText(rows, *this);
}
