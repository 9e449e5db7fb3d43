/*
 * Prints the part of an order the kitchen has not had yet, by comparing each line's quantity with
 * the quantity already printed. A first pass over the lines decides which main lines go and which
 * add-ons follow later on their own. Paper is touched after that, and only if something is to go.
 * The lines are marked as sent at the very end, so any failure on the way returns false and leaves
 * them pending for the next call.
 */
#include "framework/ui/tyxPrinter.h"
#include "framework/widgets/ReceiptPrintout.h"
#include "framework/widgets/tyxRestaurantSalesReceipt.h"

#include <unordered_map>
#include <vector>

namespace {

const tyxColor addOnColour(178, 0, 0);

// Quantity 5 with 3 already printed gives 2. A quantity lowered to 1 after 3 were printed would
// give -2 and counts as 0, so a reduction puts nothing on the ticket.
int pendingOf(const ReceiptLine& line)
{
    const int pending = line.quantity - line.printedToKitchenQuantity;
    return pending > 0 ? pending : 0;
}

} // namespace

// What goes to the kitchen: each main line with something pending, its quantity and name
// with all its add-ons below; an add-on added to a line already sent goes under its main
// line's name without a quantity. Lines of an excluded main line never go.
bool tyxRestaurantSalesReceipt::printKitchenTicket()
{
    if (lines.empty())
        return true;
    // Maps a main line's id to its position, so that an add-on finds its main line without a
    // search. With two main lines of one id the first stays, as emplace does not overwrite.
    std::unordered_map<int, std::size_t> mainIndex;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].isAddOn == 0)
            mainIndex.emplace(lines[i].lineId, i);
    auto mainOf = [&](const ReceiptLine& addOn) -> const ReceiptLine* {
        const auto found = mainIndex.find(addOn.parentLineId);
        return found == mainIndex.end() ? nullptr : &lines[found->second];
    };
    // Per main line: whether it goes with a quantity, and its late add-ons.
    std::vector<bool> sendMain(lines.size(), false);
    std::unordered_map<int, std::vector<std::size_t>> lateAddOns;
    bool anything = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ReceiptLine& line = lines[i];
        if (line.isAddOn == 0) {
            sendMain[i] = line.kitchenExcluded == 0 && pendingOf(line) > 0;
            anything = anything || sendMain[i];
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ReceiptLine& line = lines[i];
        if (line.isAddOn == 0 || line.kitchenExcluded != 0 || pendingOf(line) == 0)
            continue;
        // An add-on is passed over here when no main line has its parent id, when that main line
        // is excluded, or when the main line goes anyway and brings its add-ons along. The index
        // lookup cannot insert a new entry, because mainOf has just found that id.
        const ReceiptLine* main = mainOf(line);
        if (main == nullptr || main->kitchenExcluded != 0 || sendMain[mainIndex[main->lineId]])
            continue;
        lateAddOns[main->lineId].push_back(i);
        anything = true;
    }
    if (!anything)
        return true; // nothing opened, nothing marked

    ReceiptPrintout out;
    if (!out.begin(true))
        return false;
    tyxPrinter& p = out.printer;
    const tyxRect& P = out.area;
    const int L = out.rowHeight;
    const int W = P.width;
    const int q = p.getTextWidth(u"8888");

    int y = P.y + L;
    if (headerLines.empty()) {
        for (const tyxString& text :
             {u"Table: " + tableText, u"Order Number: " + orderNumber, u"Customer: " + customerName}) {
            p.drawText(text, tyxRect(P.x, y, W, L), 4, 1, 1);
            y += L;
        }
    } else {
        // Header lines that would pass the bottom of the page are dropped, not carried on.
        for (ReceiptTextLine& line : headerLines) {
            line.layoutRect = tyxRect(P.x, y, W, L);
            if (line.layoutRect.getBottom() > P.getBottom())
                break;
            p.drawText(line.text, line.layoutRect, line.alignment, 1, 1);
            y += L;
        }
    }
    if (!out.fit(y, 3))
        return false;
    p.drawText(ReceiptPrintout::dateText(), tyxRect(P.x, y, W, L), 4, 1, 1);
    p.drawLine(P.x, y + 2 * L, P.getRight(), y + 2 * L);
    y += 3 * L;

    // Prints one row and moves y down. False means the row found no place, and the caller must
    // then give up before any line is marked.
    auto row = [&](const tyxString& quantity, const tyxString& name, const tyxColor& colour) {
        if (!out.fit(y))
            return false;
        p.setForegroundColor(colour);
        if (!quantity.isEmpty())
            p.drawText(quantity, tyxRect(P.x, y, q, L), 4, 1, 1);
        p.drawText(name, tyxRect(P.x + q, y, W - q, L), 0, 1, 1);
        y += L;
        return true;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ReceiptLine& line = lines[i];
        if (line.isAddOn != 0)
            continue;
        const auto late = lateAddOns.find(line.lineId);
        if (sendMain[i]) {
            if (!row(tyxString::fromInt(pendingOf(line)), line.name, tyxColor(0, 0, 0)))
                return false;
            // The pending quantity is not asked here, so add-ons that were sent earlier are
            // repeated under their main line.
            for (const ReceiptLine& addOn : lines)
                if (addOn.isAddOn != 0 && addOn.parentLineId == line.lineId && addOn.kitchenExcluded == 0 &&
                    !row(tyxString(), u"       > " + addOn.name, addOnColour))
                    return false;
        } else if (late != lateAddOns.end()) {
            if (!row(tyxString(), line.name, tyxColor(0, 0, 0)))
                return false;
            for (std::size_t addOn : late->second)
                if (!row(tyxString(), u"       > " + lines[addOn].name, addOnColour))
                    return false;
        }
    }
    // Must come before the marking below: lines marked ahead of a failed finish would never be
    // printed again.
    if (!out.finish())
        return false;

    // Everything that was to go has gone; excluded lines never go and count as sent.
    for (ReceiptLine& line : lines)
        line.printedToKitchenQuantity = line.quantity;
    return true;
}
