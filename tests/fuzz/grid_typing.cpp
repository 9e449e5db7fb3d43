// Keys typed into the numeric cells of the grouped-rows sheet and into the price boxes of
// the options table: whatever arrives, a cell holds digits with at most one point and a
// price at most two decimals.
#include "framework/ui/tyxGraphics.h"
#include "framework/widgets/tyxGroupedRowsDataEntry.h"
#include "framework/widgets/tyxMultiOptionsTable.h"

#include <cstddef>
#include <cstdint>

namespace {

// Empty text and a lone "." both pass, while a minus sign, a blank or a letter fails at once. A
// negative maximumDecimals lifts the decimals limit: "12.345" has one point and three decimals, so
// it passes with -1 and fails with 2.
bool wellFormed(const tyxString& text, int maximumDecimals)
{
    int points = 0, decimals = 0;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c == u'.')
            ++points;
        else if (c < u'0' || c > u'9')
            return false;
        else if (points > 0)
            ++decimals;
    }
    return points <= 1 && (maximumDecimals < 0 || decimals <= maximumDecimals);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tyxGraphics measureOnly; // no device: geometry only
    tyxGroupedRowsDataEntry sheet;
    sheet.setSize(400, 300);
    sheet.addColumn(u"A", u"A", 1, 6, 100);
    sheet.addColumn(u"B", u"B", 0, 6, 100);
    sheet.addColumn(u"C", u"C", 1, 6, 100);
    const int group = sheet.addRow(u"G", u"Group", 0, tyxColor(), tyxColor(1, 1, 1));
    sheet.addRow(u"1", u"One", group, tyxColor(), tyxColor(1, 1, 1));
    sheet.addRow(u"2", u"Two", 0, tyxColor(), tyxColor(1, 1, 1));
    tyxMultiOptionsTable table;
    table.setSize(400, 300);
    table.addGroup(u"Size", false);
    table.addOption(u"Size", u"Small", u"Small", u"k", 1.25, true, u"");
    table.setDesignMode(true);

    for (size_t i = 0; i < size; ++i) {
        sheet.paint(&measureOnly, sheet.getBounds());
        table.paint(&measureOnly, table.getBounds());
        const uint8_t byte = data[i];
        // One byte gives both the action, from its low four bits, and the character, from its low
        // seven. 0x39 falls to the default case and types '9'; 0x2E types '.'.
        KeyEvent key = KeyEvent::typedCharacter(byte & 0x7f, false, (byte & 0x80) != 0);
        MouseEvent press;
        press.clickCount = 1;
        switch (byte % 16) {
        case 0: sheet.keyBackspace(key); table.keyBackspace(key); break;
        case 1: sheet.keyDelete(key); table.keyDelete(key); break;
        case 2: sheet.keyTab(key); break;
        case 3: sheet.keyUp(key); break;
        case 4: sheet.keyDown(key); break;
        case 5: sheet.keyLeft(key); break;
        case 6: sheet.keyPageDown(key); break;
        case 7: {
            // With three rows and three columns, byte 0x57 (87) gives row 87 / 16 % 3 = 2 and
            // column 87 / 64 % 3 = 1.
            const std::size_t row = byte / 16 % sheet.getRows().size();
            const std::size_t column = byte / 64 % sheet.getColumns().size();
            press.x = sheet.getColumns()[column].bounds.x + 2;
            press.y = sheet.getRows()[row].bounds.y + 2;
            sheet.mousePressed(press);
            // The same event is moved on to the table, two units inside the price box of its last
            // row.
            press.x = table.getRows().back().priceRect.x + 2;
            press.y = table.getRows().back().priceRect.y + 2;
            table.mousePressed(press);
            break;
        }
        // A row is added straight after the removal because the row choice in case 7 takes a
        // remainder by the row count, which must not be zero.
        case 8: sheet.removeAllRows(); sheet.addRow(u"3", u"Three", 0, tyxColor(), tyxColor(1, 1, 1)); break;
        default: sheet.keyTyped(key); table.keyTyped(key); break;
        }
    }
    // Cells are judged once, after the last key, so passing through a malformed state on the way
    // is not noticed.
    for (const tyxGroupedRow& row : sheet.getRows())
        for (const tyxString& cell : row.cells)
            if (!wellFormed(cell, -1))
                __builtin_trap();
    // Header rows are left out, and only the options' prices have the two-decimal limit.
    for (const tyxMultiOptionsTable::OptionRow& row : table.getRows())
        if (!row.isHeader && !wellFormed(row.price, 2))
            __builtin_trap();
    return 0;
}
