/*
 * Keeps the rows of a restaurant order and prices them. Main lines and add-on lines share one
 * vector, where an add-on points to its main line by id and sits below it, so positions may shift
 * while ids stay put. A change to a price, rate or quantity ends in recalculateTotals, which first
 * rebuilds the per-unit add-on sums, then charges each main line through chargeOf and priceLine,
 * and finally repaints. rowAmount and getLineTaxes read the add-on sums cached by that run, so
 * they are right only after it. The getters for tip, surcharge and totals run the calculation
 * again before they answer.
 */
#include "framework/widgets/tyxRestaurantSalesReceipt.h"

#include "framework/core/LineTaxes.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// Prices, rates and add-on prices as the order's columns keep them. Most already are
// (k / 100 is the double a column gives back), which is checked without text.
double asStored(double value)
{
    // The test compares doubles exactly. 2.5 gives 250 cents, and 250 / 100 is 2.5 again, so it
    // returns at once. 0.1 + 0.2 gives 30 cents, but 0.3 is not the same double as that sum, so it
    // goes on to roundToDecimals.
    const double cents = std::round(value * 100);
    if (cents / 100 == value)
        return value;
    return roundToDecimals(value, 2);
}

} // namespace

tyxRestaurantSalesReceipt::tyxRestaurantSalesReceipt()
{
    typeName = u"tyxRestaurantSalesReceipt";
    // Its paint covers its whole area: one fill, not the component's and then its own.
    paintsOwnBackground = true;
}

tyxRestaurantSalesReceipt::~tyxRestaurantSalesReceipt() = default;

// --- Lines ---------------------------------------------------------------------------------

ReceiptLine* tyxRestaurantSalesReceipt::lineAt(int index)
{
    // The pointer leads into the vector, so it must not be kept across an insert or erase of rows.
    // Callers use it at once and treat null as a bad index.
    return isValidIndex(index) ? &lines[static_cast<std::size_t>(index)] : nullptr;
}

const ReceiptLine* tyxRestaurantSalesReceipt::lineAt(int index) const
{
    return isValidIndex(index) ? &lines[static_cast<std::size_t>(index)] : nullptr;
}

const ReceiptLine* tyxRestaurantSalesReceipt::getLine(int index) const
{
    return lineAt(index);
}

int tyxRestaurantSalesReceipt::findMainLine(int lineId) const
{
    // Ids are handed out once each, so the first match settles the answer. The id of an add-on
    // gives -1 as well, which keeps an add-on from becoming the parent of another add-on.
    for (int i = 0; i < getLineCount(); ++i)
        if (lines[static_cast<std::size_t>(i)].lineId == lineId)
            return lines[static_cast<std::size_t>(i)].isAddOn == 0 ? i : -1;
    return -1;
}

int tyxRestaurantSalesReceipt::insertLine(int index, int quantity, const tyxString& name, double unitPrice,
                                          int kitchenExcluded)
{
    ReceiptLine line;
    // The id is taken from a counter and not from the position, because add-ons refer to their
    // main line by it and positions change with each insert or removal.
    line.lineId = nextLineId++;
    line.quantity = quantity;
    line.name = name;
    line.unitPrice = unitPrice;
    line.kitchenExcluded = kitchenExcluded;
    // A negative index means append, and one past the end is clamped to the end. The loop below
    // then moves on past add-ons: with rows A, a1, a2, B, a request for index 1 ends at 3, just
    // before B.
    int at = index < 0 ? getLineCount() : std::min(index, getLineCount());
    // A main line never lands between another main line and its add-ons.
    while (at < getLineCount() && lines[static_cast<std::size_t>(at)].isAddOn != 0)
        ++at;
    lines.insert(lines.begin() + at, std::move(line));
    // The new line is selected and scrolled to the bottom of the view. With 5 visible rows and the
    // line at 7, the first visible row becomes 3, so rows 3 to 7 show. While the visible count is
    // 0, its starting value, selection and scrolling are left alone.
    if (visibleLineCount > 0) {
        selectedLine = at;
        lastVisibleLine = at;
        firstVisibleLine = std::max(0, at - visibleLineCount + 1);
    }
    modified = 1;
    recalculateTotals();
    // The caller needs this position, since it can differ from the index asked for.
    return at;
}

int tyxRestaurantSalesReceipt::addLine(int quantity, const tyxString& name, double unitPrice, int kitchenExcluded)
{
    return insertLine(getLineCount(), quantity, name, unitPrice, kitchenExcluded);
}

int tyxRestaurantSalesReceipt::insertAddOnLine(const tyxString& name, const tyxString& priceText, int parentLineId,
                                               int kitchenExcluded, int addOnTag)
{
    const int mainLine = findMainLine(parentLineId);
    if (mainLine < 0)
        return -1;
    // New add-ons go behind those the main line already has, so they keep the order in which they
    // were added. The scan relies on the add-ons of one main line being adjacent, which insertLine
    // preserves.
    int at = mainLine + 1;
    while (at < getLineCount() && lines[static_cast<std::size_t>(at)].parentLineId == parentLineId)
        ++at;
    ReceiptLine line;
    line.lineId = nextLineId++;
    line.parentLineId = parentLineId;
    line.isAddOn = 1;
    // This quantity stays out of the pricing. An add-on is charged as often as its main line, so
    // three burgers with one cheese add-on charge the cheese three times.
    line.quantity = 1;
    line.unitPrice = priceText.toDouble();
    line.name = name;
    line.kitchenExcluded = kitchenExcluded;
    line.addOnTag = addOnTag;
    lines.insert(lines.begin() + at, std::move(line));
    recalculateTotals();
    return at;
}

int tyxRestaurantSalesReceipt::addAddOnLine(const tyxString& name, const tyxString& priceText, int parentLineId,
                                            int kitchenExcluded, int addOnTag)
{
    return insertAddOnLine(name, priceText, parentLineId, kitchenExcluded, addOnTag);
}

bool tyxRestaurantSalesReceipt::removeLine(int index)
{
    if (!isValidIndex(index))
        return false;
    const std::size_t before = lines.size();
    // The id has to be read before the erase, as the row is gone afterwards and its add-ons can be
    // found only by this id. For an add-on row the search finds nothing, because no row has an
    // add-on as its parent.
    const int removedId = lines[static_cast<std::size_t>(index)].lineId;
    lines.erase(lines.begin() + index);
    // Runs from the end so that an erase moves only rows that were already checked. Going forward,
    // the row after an erased one would be skipped.
    for (int i = getLineCount() - 1; i >= 0; --i)
        if (lines[static_cast<std::size_t>(i)].parentLineId == removedId)
            lines.erase(lines.begin() + i);
    // Removing the last remaining row sets the selection to -1, which getSelectedLine reports as
    // no selection. The first visible row is still held at 0 or above, since it serves as a row
    // position.
    if (selectedLine > getLineCount() - 1)
        selectedLine = getLineCount() - 1;
    if (firstVisibleLine > selectedLine)
        firstVisibleLine = std::max(0, selectedLine);
    modified = 1;
    recalculateTotals();
    return lines.size() < before;
}

void tyxRestaurantSalesReceipt::clear()
{
    // The id counter is not reset, so an id remembered from the cleared order cannot match a new
    // line. Header and footer texts, customer, employee and order number also stay.
    lines.clear();
    addOnsPerUnit.clear();
    tipValue = 0;
    tipIsPercent = 0;
    tipAmount = 0;
    surchargeValue = 0;
    surchargeIsPercent = 0;
    surchargeAmount = 0;
    subtotal = 0;
    tax = 0;
    discount = 0;
    paymentAmount = u"0.00";
    refundAmount = u"0.00";
    firstVisibleLine = 0;
    // With no rows, -1 keeps isDownArrowActive false: it compares this with the row count less
    // one, which is also -1.
    lastVisibleLine = -1;
    selectedLine = 0;
    // A cleared receipt counts as unmodified. The totals were zeroed directly above, so a repaint
    // is enough and no recalculation is needed.
    modified = 0;
    repaint();
}

void tyxRestaurantSalesReceipt::getLineCount(int& count) const
{
    count = getLineCount();
}

int tyxRestaurantSalesReceipt::getLineId(int index) const
{
    const ReceiptLine* line = lineAt(index);
    return line != nullptr ? line->lineId : -1;
}

int tyxRestaurantSalesReceipt::getLineParentId(int index) const
{
    const ReceiptLine* line = lineAt(index);
    return line != nullptr ? line->parentLineId : -1;
}

int tyxRestaurantSalesReceipt::isAddOnLine(int index) const
{
    const ReceiptLine* line = lineAt(index);
    return line != nullptr ? line->isAddOn : 0;
}

int tyxRestaurantSalesReceipt::getSelectedLine() const
{
    // setSelectedLine stores its index unchecked and a removal can leave -1, so the range is
    // checked here on reading.
    return isValidIndex(selectedLine) ? selectedLine : -1;
}

void tyxRestaurantSalesReceipt::setSelectedLine(int index)
{
    selectedLine = index;
    repaint();
}

// --- Line fields ---------------------------------------------------------------------------

void tyxRestaurantSalesReceipt::changedLine(int index, bool totals, bool paint)
{
    (void)index;
    // The paint argument matters only when totals is false, because recalculateTotals repaints in
    // any case.
    modified = 1;
    if (totals)
        recalculateTotals(); // repaints
    else if (paint)
        repaint();
}

// Generates the setters for plain text fields. No text field enters the pricing, so changedLine is
// told to skip the totals and just repaint.
#define VEXA_LINE_SETTER(method, field)                                                                                 \
    void tyxRestaurantSalesReceipt::method(int index, const tyxString& text)                                            \
    {                                                                                                                   \
        if (ReceiptLine* line = lineAt(index)) {                                                                        \
            line->field = text;                                                                                         \
            changedLine(index, false);                                                                                  \
        }                                                                                                               \
    }
VEXA_LINE_SETTER(setLineProductId, productId)
VEXA_LINE_SETTER(setLineSku, sku)
VEXA_LINE_SETTER(setLineSerialNumber, serialNumber)
VEXA_LINE_SETTER(setLineName, name)
VEXA_LINE_SETTER(setLineProductText, productText)
VEXA_LINE_SETTER(setLineDate, lineDate)
VEXA_LINE_SETTER(setLineChangeDate, changeDate)
VEXA_LINE_SETTER(setLineTime, lineTime)
VEXA_LINE_SETTER(setLineSeatNumber, seatOrCheckNo)
#undef VEXA_LINE_SETTER

void tyxRestaurantSalesReceipt::setLineUid(int index, const tyxString& text)
{
    if (ReceiptLine* line = lineAt(index)) {
        line->uid = text;
        // Marks the receipt modified without recalculating or repainting.
        changedLine(index, false, false);
    }
}

void tyxRestaurantSalesReceipt::setLineEmployee(int index, const tyxString& key, const tyxString& name)
{
    if (ReceiptLine* line = lineAt(index)) {
        line->employeeId = key;
        // Without a name the key stands in, so employeeName is empty only if both are.
        // setEmployee, for the whole order, has no such fallback.
        line->employeeName = name.isEmpty() ? key : name;
        changedLine(index, false);
    }
}

void tyxRestaurantSalesReceipt::setLineCategory(int index, const tyxString& key, const tyxString& text)
{
    if (ReceiptLine* line = lineAt(index)) {
        line->categoryId = key;
        line->categoryText = text;
        changedLine(index, false);
    }
}

void tyxRestaurantSalesReceipt::setLineSpareCount(int index, int count)
{
    if (ReceiptLine* line = lineAt(index)) {
        line->spareCount = count;
        changedLine(index, false);
    }
}

void tyxRestaurantSalesReceipt::setLineReturnedQuantity(int index, int quantity)
{
    if (ReceiptLine* line = lineAt(index)) {
        // The charge is for quantity less returned, so a line of 3 with 1 returned is charged as
        // 2. That is why the totals have to follow.
        line->returnedQuantity = quantity;
        changedLine(index, true);
    }
}

void tyxRestaurantSalesReceipt::setLinePrintedToKitchenQuantity(int index, int quantity)
{
    if (ReceiptLine* line = lineAt(index)) {
        line->printedToKitchenQuantity = quantity;
        changedLine(index, true);
    }
}

void tyxRestaurantSalesReceipt::setLinePrice(int index, double price)
{
    if (ReceiptLine* line = lineAt(index)) {
        line->unitPrice = price;
        changedLine(index, true);
    }
}

void tyxRestaurantSalesReceipt::setLineTaxes(int index, int isTaxExempt, int vatIncluded, double vatAmountPerUnit,
                                             double tax1Rate, double tax2Rate, double tax3Rate)
{
    if (ReceiptLine* line = lineAt(index)) {
        // The figures are kept just as given, and getLineTaxes hands them back unchanged. Rounding
        // to two decimals happens in chargeOf, so a rate of 8.254 reads back as 8.254 but is
        // charged as 8.25.
        line->isTaxExempt = isTaxExempt;
        line->vatIncluded = vatIncluded;
        line->vatAmountPerUnit = vatAmountPerUnit;
        line->tax1Rate = tax1Rate;
        line->tax2Rate = tax2Rate;
        line->tax3Rate = tax3Rate;
        changedLine(index, true);
    }
}

void tyxRestaurantSalesReceipt::setLineDiscountRate(int index, double percent)
{
    if (ReceiptLine* line = lineAt(index)) {
        line->discountRate = percent;
        changedLine(index, true);
    }
}

void tyxRestaurantSalesReceipt::setLineProperty(int index, const tyxString& name, const tyxString& value)
{
    ReceiptLine* line = lineAt(index);
    if (line == nullptr)
        return;
    // Names match without regard to case, and a match is overwritten in place. A line therefore
    // holds at most one entry per name through this method, and the first spelling of the name is
    // kept.
    for (tyxProperty& property : line->properties)
        if (property.name.equalsIgnoreCase(name)) {
            property.value = value;
            return;
        }
    tyxProperty property;
    property.name = name;
    property.value = value;
    line->properties.push_back(property);
}

// Generates the text getters. The output is assigned on both paths, so a variable reused over
// several rows never keeps the text of an earlier one.
#define VEXA_LINE_GETTER(method, field)                                                                                 \
    void tyxRestaurantSalesReceipt::method(int index, tyxString& out) const                                             \
    {                                                                                                                   \
        const ReceiptLine* line = lineAt(index);                                                                        \
        out = line != nullptr ? line->field : tyxString();                                                              \
    }
VEXA_LINE_GETTER(getLineUid, uid)
VEXA_LINE_GETTER(getLineProductId, productId)
VEXA_LINE_GETTER(getLineSku, sku)
VEXA_LINE_GETTER(getLineSerialNumber, serialNumber)
VEXA_LINE_GETTER(getLineName, name)
VEXA_LINE_GETTER(getLineSeatNumber, seatOrCheckNo)
#undef VEXA_LINE_GETTER

void tyxRestaurantSalesReceipt::getLineEmployee(int index, tyxString& key, tyxString& name) const
{
    const ReceiptLine* line = lineAt(index);
    key = line != nullptr ? line->employeeId : tyxString();
    name = line != nullptr ? line->employeeName : tyxString();
}

void tyxRestaurantSalesReceipt::getLineCategory(int index, tyxString& key, tyxString& text) const
{
    const ReceiptLine* line = lineAt(index);
    key = line != nullptr ? line->categoryId : tyxString();
    text = line != nullptr ? line->categoryText : tyxString();
}

void tyxRestaurantSalesReceipt::getLineQuantity(int index, int& out) const
{
    const ReceiptLine* line = lineAt(index);
    out = line != nullptr ? line->quantity : 0;
}

void tyxRestaurantSalesReceipt::getLinePrintedToKitchenQuantity(int index, int& out) const
{
    const ReceiptLine* line = lineAt(index);
    out = line != nullptr ? line->printedToKitchenQuantity : 0;
}

void tyxRestaurantSalesReceipt::getLinePrice(int index, double& out) const
{
    const ReceiptLine* line = lineAt(index);
    out = line != nullptr ? line->unitPrice : 0;
}

void tyxRestaurantSalesReceipt::getLineDiscountRate(int index, double& out) const
{
    const ReceiptLine* line = lineAt(index);
    out = line != nullptr ? line->discountRate : 0;
}

void tyxRestaurantSalesReceipt::getLineTaxes(int index, int& isTaxExempt, int& vatIncluded, double& vatAmountPerUnit,
                                             double& tax1Rate, double& tax2Rate, double& tax3Rate,
                                             double& taxAmount) const
{
    // Cleared before the lookup so that a bad index leaves zeros in every output.
    isTaxExempt = vatIncluded = 0;
    vatAmountPerUnit = tax1Rate = tax2Rate = tax3Rate = taxAmount = 0;
    const ReceiptLine* line = lineAt(index);
    if (line == nullptr)
        return;
    isTaxExempt = line->isTaxExempt;
    vatIncluded = line->vatIncluded;
    vatAmountPerUnit = line->vatAmountPerUnit;
    tax1Rate = line->tax1Rate;
    tax2Rate = line->tax2Rate;
    tax3Rate = line->tax3Rate;
    const auto at = static_cast<std::size_t>(index);
    // The tax is worked out from the cached add-on sums, and the size check guards against a cache
    // shorter than the rows. An add-on row keeps 0, since its tax is already part of the main
    // line's figure.
    if (line->isAddOn == 0 && at < addOnsPerUnit.size())
        taxAmount = chargeOf(*line, line->quantity - line->returnedQuantity, addOnsPerUnit[at]).tax;
}

bool tyxRestaurantSalesReceipt::getLineProperty(int index, const tyxString& name, tyxString& value) const
{
    value = tyxString();
    const ReceiptLine* line = lineAt(index);
    if (line == nullptr)
        return false;
    for (const tyxProperty& property : line->properties)
        if (property.name.equalsIgnoreCase(name)) {
            value = property.value;
            return true;
        }
    return false;
}

// --- Quantities ----------------------------------------------------------------------------

bool tyxRestaurantSalesReceipt::incrementSelectedQuantity()
{
    ReceiptLine* line = lineAt(selectedLine);
    // An add-on has no quantity of its own to step, as it follows its main line. A selection
    // outside the rows is refused here too, through the null pointer.
    if (line == nullptr || line->isAddOn != 0)
        return false;
    ++line->quantity;
    modified = 1;
    recalculateTotals();
    return true;
}

bool tyxRestaurantSalesReceipt::decrementSelectedQuantity()
{
    ReceiptLine* line = lineAt(selectedLine);
    // The quantity never drops below 1 or below what was returned. With 3 ordered and 2 returned,
    // one step to 2 is allowed and the next is refused, because 2 returned already equals the
    // quantity. Taking a line off entirely is the job of removeLine.
    if (line == nullptr || line->isAddOn != 0 || line->quantity <= 1 || line->returnedQuantity >= line->quantity)
        return false;
    --line->quantity;
    modified = 1;
    recalculateTotals();
    return true;
}

// --- The order -----------------------------------------------------------------------------

void tyxRestaurantSalesReceipt::setDiscountRateForAllLines(double percent)
{
    if (lines.empty())
        return;
    // The rate is written to add-on rows as well, but pricing reads the main line's rate for both.
    // A line added afterwards does not pick up this rate.
    for (ReceiptLine& line : lines)
        line.discountRate = percent;
    recalculateTotals();
}

void tyxRestaurantSalesReceipt::setTip(double value, bool isPercent, const tyxString& label)
{
    // Only the entered value and its kind are stored. The money amount comes from
    // recalculateTotals, so a percent tip follows later changes to the lines.
    tipValue = value;
    tipIsPercent = isPercent ? 1 : 0;
    tipLabel = label;
    recalculateTotals();
}

void tyxRestaurantSalesReceipt::getTip(double& value, int& isPercent, double& amount, tyxString& label)
{
    // Recalculating first makes the amount fit the current lines. It also repaints, which is why
    // this getter is not const.
    recalculateTotals();
    value = tipValue;
    isPercent = tipIsPercent;
    amount = tipAmount;
    label = tipLabel;
}

void tyxRestaurantSalesReceipt::setSurcharge(double value, bool isPercent)
{
    surchargeValue = value;
    surchargeIsPercent = isPercent ? 1 : 0;
    recalculateTotals();
}

void tyxRestaurantSalesReceipt::getSurcharge(double& value, int& isPercent, double& amount)
{
    recalculateTotals();
    value = surchargeValue;
    isPercent = surchargeIsPercent;
    amount = surchargeAmount;
}

std::vector<double> tyxRestaurantSalesReceipt::addOnsPerUnitByLine() const
{
    // One pass for the main lines' positions, one for their add-ons: linear in the lines.
    std::unordered_map<int, std::size_t> mainIndex;
    mainIndex.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].isAddOn == 0)
            mainIndex.emplace(lines[i].lineId, i);
    // Runs parallel to the rows, so callers can index it with a row position. Add-on rows and main
    // lines without add-ons hold 0.
    std::vector<double> perUnit(lines.size(), 0.0);
    // Each price and each running sum is brought back to cents. Add-ons of 0.10 and 0.20 would
    // otherwise sum to 0.30000000000000004, and that tail would carry on into the amount. An
    // add-on whose main line is not found is left out.
    for (const ReceiptLine& line : lines) {
        if (line.isAddOn == 0)
            continue;
        const auto found = mainIndex.find(line.parentLineId);
        if (found != mainIndex.end())
            perUnit[found->second] = asStored(perUnit[found->second] + asStored(line.unitPrice));
    }
    return perUnit;
}

tyxRestaurantSalesReceipt::LineCharge tyxRestaurantSalesReceipt::chargeOf(const ReceiptLine& line, int quantity,
                                                                          double perUnit) const
{
    LineCharge charge;
    charge.addOnsPerUnit = perUnit;
    double tax1 = 0, tax2 = 0, tax3 = 0;
    // priceLine returns its results through the trailing arguments: amount, the three taxes and
    // the discount. perUnit is passed as it is because addOnsPerUnitByLine has already brought it
    // to cents.
    priceLine(quantity, asStored(line.unitPrice), perUnit, line.isTaxExempt, line.vatIncluded,
              asStored(line.vatAmountPerUnit), asStored(line.tax1Rate), asStored(line.tax2Rate),
              asStored(line.tax3Rate), asStored(line.discountRate), charge.amount, tax1, tax2, tax3, charge.discount);
    charge.tax = tax1 + tax2 + tax3;
    return charge;
}

double tyxRestaurantSalesReceipt::rowAmount(int index, bool netOfReturns) const
{
    const ReceiptLine* line = lineAt(index);
    if (line == nullptr)
        return 0;
    // An add-on row takes quantity and discount rate from its main line, so both are looked up
    // there. If the main line cannot be found, the row shows 0.
    const ReceiptLine* main = line;
    int mainIndex = index;
    if (line->isAddOn != 0) {
        mainIndex = findMainLine(line->parentLineId);
        main = lineAt(mainIndex);
        if (main == nullptr)
            return 0;
    }
    const int quantity = netOfReturns ? main->quantity - main->returnedQuantity : main->quantity;
    const double perUnit = static_cast<std::size_t>(mainIndex) < addOnsPerUnit.size()
                               ? addOnsPerUnit[static_cast<std::size_t>(mainIndex)]
                               : 0.0;
    // The decision is made on the whole charge and not on this row. With a price of 5 and an
    // add-on of -6 the line charges nothing, so both rows show 0 instead of 5 and -6.
    if (chargeOf(*main, quantity, perUnit).amount <= 0)
        return 0;
    const double price = line->isAddOn != 0 ? asStored(line->unitPrice) : asStored(main->unitPrice);
    // Example: price 10, add-on 2, quantity 3 with 1 returned, discount 10 percent. Net of returns
    // the main row shows 20 - 2 = 18 and the add-on row 4 - 0.4 = 3.6, together 21.6, which is 24
    // less 10 percent.
    const double gross = quantity * price;
    return gross - gross * asStored(main->discountRate) / 100;
}

void tyxRestaurantSalesReceipt::recalculateTotals()
{
    double sumSubtotal = 0, sumTax = 0, sumDiscount = 0;
    // Has to come before the loop, which reads it by row position. A cache from before an insert
    // or removal would give add-on sums to the wrong lines.
    addOnsPerUnit = addOnsPerUnitByLine();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ReceiptLine& line = lines[i];
        if (line.isAddOn != 0)
            continue; // charged with its main line
        const LineCharge charge = chargeOf(line, line.quantity - line.returnedQuantity, addOnsPerUnit[i]);
        sumSubtotal += charge.amount;
        sumTax += charge.tax;
        sumDiscount += charge.discount;
    }
    // A percent tip or surcharge is taken of the unrounded sums.
    const double base = sumTax + sumSubtotal - sumDiscount;
    // Tip and surcharge share the same base, so neither is taken of the other. With a subtotal of
    // 50, tax of 4 and discount of 5 the base is 49, and a 10 percent tip is 4.90. Values up to
    // and including 0.01 count as none. Both amounts stay unrounded, unlike the three sums below.
    tipAmount = tipValue > 0.01 ? (tipIsPercent ? base * tipValue / 100 : tipValue) : 0;
    surchargeAmount = surchargeValue > 0.01 ? (surchargeIsPercent ? base * surchargeValue / 100 : surchargeValue) : 0;
    subtotal = roundToDecimals(sumSubtotal, 2);
    tax = roundToDecimals(sumTax, 2);
    discount = roundToDecimals(sumDiscount, 2);
    repaint();
}

void tyxRestaurantSalesReceipt::getTotals(double& subtotalOut, double& taxOut, double& discountOut, double& tip,
                                          double& surcharge, double& total)
{
    recalculateTotals();
    subtotalOut = subtotal;
    taxOut = tax;
    discountOut = discount;
    tip = tipAmount;
    surcharge = surchargeAmount;
    // Built from the rounded subtotal, tax and discount, so these agree with the total shown
    // beside them. Continuing the example of a 50 subtotal, 4 tax, 4.90 tip and 5 discount, the
    // total is 53.90.
    total = totalAmount();
}

void tyxRestaurantSalesReceipt::setOrderNumber(const tyxString& text)
{
    orderNumber = text;
    repaint();
}

void tyxRestaurantSalesReceipt::setOrderStatus(const tyxString& text)
{
    orderStatus = text;
    repaint();
}

void tyxRestaurantSalesReceipt::setEmployee(const tyxString& key, const tyxString& name)
{
    employeeId = key;
    employeeName = name;
    repaint();
}

void tyxRestaurantSalesReceipt::setCustomer(const tyxString& key, const tyxString& displayName,
                                            const tyxString& firstName, const tyxString& lastName,
                                            const tyxString& telephone, const tyxString& addressLine1,
                                            const tyxString& addressLine2, const tyxString& extra1,
                                            const tyxString& extra2, const tyxString& email)
{
    // Replaces the customer as a whole: an empty argument clears its field, so a caller changing
    // one detail must pass the others again.
    customerId = key;
    customerName = displayName;
    customerFirstName = firstName;
    customerLastName = lastName;
    customerTelephone = telephone;
    customerAddressLine1 = addressLine1;
    customerAddressLine2 = addressLine2;
    customerExtra1 = extra1;
    customerExtra2 = extra2;
    customerEmail = email;
    repaint();
}

void tyxRestaurantSalesReceipt::addHeaderLine(const tyxString& text, int textAlignment)
{
    // Lines are kept in the order of the calls, and the rectangle starts out as a default one.
    headerLines.push_back(ReceiptTextLine{text, textAlignment, tyxRect()});
    repaint();
}

void tyxRestaurantSalesReceipt::addFooterLine(const tyxString& text, int textAlignment)
{
    footerLines.push_back(ReceiptTextLine{text, textAlignment, tyxRect()});
    repaint();
}

void tyxRestaurantSalesReceipt::setReturnedColumnVisible(bool visible)
{
    // The flag is kept as an int, so the bool is turned into 0 or 1 before comparing. Setting the
    // current state again returns early and saves a repaint.
    const int flag = visible ? 1 : 0;
    if (flag == returnedColumnVisible)
        return;
    returnedColumnVisible = flag;
    repaint();
}

void tyxRestaurantSalesReceipt::setCheckColumnVisible(bool visible)
{
    const int flag = visible ? 1 : 0;
    if (flag == checkColumnVisible)
        return;
    checkColumnVisible = flag;
    repaint();
}
