/*
 * Prints the customer's bill from top to bottom: header lines, names and order number, items,
 * totals and footer. One y runs through all the blocks, and before each one below the header the
 * printout is asked whether it fits. The first refusal ends the print with false. Quantities and
 * amounts are only read, so printing again repeats the whole bill. The header and footer lines do
 * get their layoutRect overwritten with printer positions.
 */
#include "framework/ui/tyxPrinter.h"
#include "framework/widgets/ReceiptPrintout.h"
#include "framework/widgets/tyxRestaurantSalesReceipt.h"

#include <vector>

namespace {

// 18 as a percentage gives "Tip Amount (18%):", and a fixed amount gives "Tip Amount:". Fractions
// of a percent are cut off.
tyxString percentLabel(const tyxString& caption, double value, int isPercent)
{
    if (isPercent == 0)
        return caption + u":";
    return caption + u" (" + tyxString::fromInt(static_cast<int>(value)) + u"%):";
}

} // namespace

bool tyxRestaurantSalesReceipt::printReceipt()
{
    if (lines.empty())
        return true; // nothing to print
    ReceiptPrintout out;
    if (!out.begin(false))
        return false;
    tyxPrinter& p = out.printer;
    const tyxRect& P = out.area;
    const int L = out.rowHeight;
    const int W = P.width;
    // The page is cut into fifths: a width of 500 gives 300 for the item and 100 each for quantity
    // and amount. The column rectangles have y 0 and serve as templates that the lambda below puts
    // on a row.
    const int f = W / 5;
    const tyxRect itemColumn(P.x, 0, W - 2 * f, L);
    const tyxRect quantityColumn(itemColumn.getRight(), 0, f, L);
    const tyxRect amountColumn(quantityColumn.getRight(), 0, f, L);
    auto at = [L](const tyxRect& column, int y) { return tyxRect(column.x, y, column.width, L); };
    auto across = [&p, &P](int y) { p.drawLine(P.x, y, P.getRight(), y); };

    int y = P.y + L;
    for (ReceiptTextLine& line : headerLines) {
        line.layoutRect = tyxRect(P.x, y, W, L);
        if (line.layoutRect.getBottom() > P.getBottom())
            break;
        p.drawText(line.text, line.layoutRect, line.alignment, 1, 1);
        y += L;
    }
    for (const tyxString& text :
         {customerName, employeeName, u"Invoice#: " + orderNumber, ReceiptPrintout::dateText()}) {
        if (!out.fit(y))
            return false;
        p.drawText(text, tyxRect(P.x, y, W, L), 4, 1, 1);
        y += L;
    }
    // The caption between two lines, then the items.
    y += L;
    // Both rules and the captions between them are asked for as one block of three rows.
    if (!out.fit(y, 3))
        return false;
    across(y);
    p.drawText(u"ITEM", at(itemColumn, y + L), 0, 1, 1);
    p.drawText(u"QTY", at(quantityColumn, y + L), 2, 1, 1);
    p.drawText(u"AMT", at(amountColumn, y + L), 2, 1, 1);
    across(y + 2 * L);
    y += 3 * L;
    for (int index = 0; index < getLineCount(); ++index) {
        const ReceiptLine& line = lines[static_cast<std::size_t>(index)];
        if (!out.fit(y))
            return false;
        const tyxString amount = tyxString::fromDouble(rowAmount(index, false), 2);
        if (line.isAddOn != 0) {
            // An add-on spans the full width, with its amount at the right edge and no quantity.
            const tyxRect cell(P.x, y, W - 1, L);
            p.drawText(u"          > " + line.name, cell, 0, 1, 1);
            p.drawText(amount, cell, 2, 1, 1);
        } else {
            tyxString name = line.name;
            // The employee is named only when the id is a positive number and a name is there.
            if (line.employeeId.toInt() > 0 && !line.employeeName.isEmpty())
                name += u" (" + line.employeeName + u")";
            p.drawText(name, at(itemColumn, y), 0, 1, 1);
            p.drawText(tyxString::fromInt(line.quantity), at(quantityColumn, y), 2, 1, 1);
            p.drawText(amount, at(amountColumn, y), 2, 1, 1);
        }
        y += L;
    }

    // Totals.
    y += L;
    if (!out.fit(y, 2))
        return false;
    across(y);
    y += L;
    // The discount is held as a positive number and subtracted here. With 100 subtotal, 8 tax, 15
    // tip and 10 discount the total is 113.
    const double total = subtotal + tax + surchargeAmount + tipAmount - discount;
    const double payment = paymentAmount.toDouble();
    const double refund = refundAmount.toDouble();
    struct Row {
        tyxString label;
        double amount;
    };
    std::vector<Row> rows{{u"Subtotal:", subtotal}};
    // Tax, tip and surcharge appear only when they amount to something. The other rows are printed
    // even at zero.
    if (tax > 0.01)
        rows.push_back({u"Tax:", tax});
    rows.push_back({u"Discount:", discount});
    if (tipValue > 0)
        rows.push_back({percentLabel(u"Tip Amount", tipValue, tipIsPercent), tipAmount});
    if (surchargeValue > 0)
        rows.push_back({percentLabel(u"Surcharge", surchargeValue, surchargeIsPercent), surchargeAmount});
    rows.push_back({u"Total:", total});
    rows.push_back({u"Payment:", payment});
    rows.push_back({u"Refund:", refund});
    // A refund reduces what was really paid, so it is added back: total 113, payment 120 and
    // refund 7 leave a balance of 0.
    rows.push_back({u"Balance:", (total - payment) + refund});
    for (const Row& row : rows) {
        if (!out.fit(y))
            return false;
        p.drawText(row.label, tyxRect(P.x, y, quantityColumn.getRight() - P.x, L), 2, 1, 1);
        p.drawText(tyxString::fromDouble(row.amount, 2), at(amountColumn, y), 2, 1, 1);
        y += L;
    }

    // Footer lines, the last added first, each wrapped to the page width.
    y += L;
    if (!out.fit(y, 2))
        return false;
    across(y);
    y += L;
    for (auto line = footerLines.rbegin(); line != footerLines.rend(); ++line) {
        if (line->text.isEmpty())
            continue;
        std::vector<tyxString> pieces;
        p.wrapTextToLines(line->text, pieces, W);
        for (const tyxString& piece : pieces) {
            if (!out.fit(y))
                return false;
            // Set again for each piece, so a wrapped line ends up with the rectangle of its last
            // piece.
            line->layoutRect = tyxRect(P.x, y, W, L);
            p.drawText(piece, line->layoutRect, line->alignment, 1, 1);
            y += L;
        }
    }
    return out.finish();
}
