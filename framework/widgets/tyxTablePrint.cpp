// tyxTable: printing every row through the generic report.
#include "framework/core/DateTimeText.h"
#include "framework/widgets/tyxGenericReport.h"
#include "framework/widgets/tyxTable.h"

namespace {

// The stored value as it goes on paper: look-ups, dates and times readable, everything
// else as stored (no decimals, no mask), a password only as its mask.
tyxString printedText(tyxTable& table, const tyxTable::ListBaseColumn& column, const tyxString& value)
{
    tyxString text = value;
    switch (column.type) {
    case tyxTable::lookupType: table.lookupText(column.name, value, text); break;
    case tyxTable::dateType: text = formatDateForDisplay(value); break;
    case tyxTable::timeType: text = formatHHMM(value); break;
    case tyxTable::timestampType:
        if (value.length() == 8)
            text = formatDateForDisplay(value);
        else if (value.length() == 14 || value.length() == 17)
            text = formatTimestampForDisplay(value);
        break;
    case tyxTable::passwordType: text.fill(u'*', value.length()); break;
    default: break;
    }
    return text;
}

} // namespace

bool tyxTable::print()
{
    std::int64_t row = 0;
    if (!moveFirst(row))
        return false;
    tyxGenericReport report;
    report.setTitles(formatDateForDisplay(todayYYYYMMDD()), title, tyxString());
    for (const ListBaseColumn& column : columns)
        report.addColumn(column.caption, column.widthWeight, 4);
    // The rows are walked with the current row (each move raises its selection event),
    // painted once at the end rather than at every row.
    bool printed = true;
    do {
        for (const ListBaseColumn& column : columns) {
            tyxString text;
            if (!column.totals) {
                getCellText(row, column.name, text);
                text = printedText(*this, column, text);
            }
            report.setCell(column.caption, text);
        }
        // A cancelled print dialog or a refused page ends the print: the report would
        // otherwise ask again for every row.
        if (!report.printRow()) {
            printed = false;
            break;
        }
    } while (moveNext(row));
    report.clear();
    repaint();
    return printed;
}
