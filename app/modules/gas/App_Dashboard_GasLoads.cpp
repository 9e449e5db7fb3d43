// The dashboard's reads: each day grid from one statement over its table's day, names
// looked up by the cards' keys.
#include "app/modules/gas/ActiveNamesByKey.h"
#include "app/modules/gas/App_Dashboard_Gas.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/tyxPaintPause.h"

#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

namespace {

using Rows = std::vector<std::vector<tyxString>>;

// The active rows of table whose dateColumn is the day, the latest changed first; none
// when the read fails.
Rows dayRows(const tyxString& table, const tyxString& dateColumn, const tyxString& day,
             const std::vector<tyxString>& columns)
{
    Rows rows;
    IDatabase* db = theApplication().getDatabase();
    // A missing database and a failed read both end as an empty list, so the callers show a day
    // without figures and need no error path. Values come back in the order of columns, which the
    // callers index by position.
    if (db == nullptr || db->selectRows(table, {RecordsetFilter(dateColumn, u"=", day)}, columns, tyxString(), 1, 0,
                                        rows) != 1)
        rows.clear();
    return rows;
}

tyxString twoDecimals(double value) { return tyxString::fromDouble(value, 2); }

// The dashboard shows whole units: the stored value cut toward zero. Formatted as a double,
// so no stored figure overflows a whole-number type; + 0.0 turns -0 into 0.
tyxString wholeText(double value) { return tyxString::fromDouble(std::trunc(value) + 0.0, 0); }

// Sums per key in the order the keys first appear.
struct DaySums {
    // The running total of one key. Only the quantity is cut to whole units; the amount keeps its
    // fractions until it is formatted.
    struct Sum {
        tyxString key;
        double whole = 0; // truncated after each row, so 10.6 + 10.6 gives 20
        double amount = 0;
    };
    void add(const tyxString& key, double quantity, double amount)
    {
        // The index keeps a position instead of a pointer, since push_back may move the sums. For
        // a new key that position is the current size, exactly where the push below puts it.
        auto [at, added] = index.try_emplace(std::u16string(key.view()), sums.size());
        if (added)
            sums.push_back({key, 0, 0});
        Sum& sum = sums[at->second];
        // Cutting after each row can differ from cutting once at the end: 10.6 + 10.6 is 21.2, but
        // here 10 + 10.6 becomes 20.
        sum.whole = std::trunc(sum.whole + quantity);
        sum.amount += amount;
    }
    std::vector<Sum> sums;
    std::unordered_map<std::u16string, std::size_t> index;
};

// The first card of each key in a day grid.
std::unordered_map<std::u16string, int> firstCardsByKey(tyxMultiGrid& grid, int gridId)
{
    // Maps a key, compared exactly as stored, to its row in the grid.
    std::unordered_map<std::u16string, int> cards;
    int first = -1, last = -1;
    // If the column cannot be located there are no rows to walk, and the empty map makes
    // loadFuelGrid skip every sum.
    if (!grid.locateColumn(gridId, &first, &last))
        return cards;
    tyxString key;
    // last is the final row itself, not one past it.
    for (int row = first; row <= last; ++row) {
        grid.getCellValue(gridId, row, u"RowID", key);
        if (!key.isEmpty())
            cards.try_emplace(std::u16string(key.view()), row);
    }
    return cards;
}

} // namespace

// Refills the cards that refresh made, without adding or removing any. The rows are summed per
// fuel type first, so several entries of a day end up on one card.
void App_Dashboard_Gas::loadFuelGrid(int gridId, const tyxString& table, const tyxString& dateColumn,
                                     const tyxString& volumeColumn, const tyxString& amountColumn, bool perVolume)
{
    const auto cards = firstCardsByKey(multiGrid, gridId);
    int first = -1, last = -1;
    if (multiGrid.locateColumn(gridId, &first, &last))
        for (int row = first; row <= last; ++row) {
            // Each card goes back to zero first; otherwise a fuel type without an entry on the new
            // day would keep the previous day's figures.
            multiGrid.setCellValue(gridId, row, u"Volume", u"0");
            multiGrid.setCellValue(gridId, row, u"Amount", u"0.00");
        }
    DaySums day;
    for (const std::vector<tyxString>& row :
         dayRows(table, dateColumn, dayStrip.getSelectedDate(), {u"FuelTypeID", volumeColumn, amountColumn})) {
        // The positions follow the column list above: 0 is the fuel type, 1 the volume, 2 the
        // amount or the price.
        const double volume = row[1].toDouble();
        // The amount uses the uncut volume: 100.5 at a price of 2.00 adds 201.00, although the
        // card shows a volume of 100.
        day.add(row[0], volume, perVolume ? volume * row[2].toDouble() : row[2].toDouble());
    }
    // A fuel type no longer active has no card: its figures are not shown.
    for (const DaySums::Sum& sum : day.sums) {
        const auto card = cards.find(std::u16string(sum.key.view()));
        if (card == cards.end())
            continue;
        multiGrid.setCellValue(gridId, card->second, u"Volume", wholeText(sum.whole));
        multiGrid.setCellValue(gridId, card->second, u"Amount", twoDecimals(sum.amount));
    }
}

// A sale stores its amount as a total, so it is summed as it stands.
void App_Dashboard_Gas::loadFuelSales(bool pausePainting)
{
    // An optional lets the pause be made conditionally and still last to the end of the function.
    // Made inside the if as a plain local, it would end before the refill. The other loads do the
    // same.
    std::optional<tyxPaintPause> pause;
    if (pausePainting)
        pause.emplace(multiGrid);
    loadFuelGrid(grids.fuelSales, u"FuelSale", u"EntryDate", u"Gallons", u"Amount", false);
}

void App_Dashboard_Gas::loadFuelPurchases(bool pausePainting)
{
    std::optional<tyxPaintPause> pause;
    if (pausePainting)
        pause.emplace(multiGrid);
    // The last column is a price per gallon, hence true: each invoice counts as volume times
    // price. The day is matched on the invoice date.
    loadFuelGrid(grids.fuelPurchases, u"FuelPurchase", u"InvoiceDate", u"Volume", u"TotalCostPerGallon", true);
}

// Adds the cards with their figures first and fills in the names afterwards with one lookup over
// the keys collected on the way.
void App_Dashboard_Gas::loadRowCards(int gridId, const tyxString& table, const tyxString& keyColumn,
                                     const std::vector<CardValue>& values, const tyxString& namesTable,
                                     const tyxString& nameField)
{
    // Cleared before the read, so after a failed read the grid is empty and does not show another
    // day's cards.
    multiGrid.clearColumn(gridId);
    // The key is read first, which shifts the figures by one: values[0] is found in stored[1].
    std::vector<tyxString> read{keyColumn};
    for (const CardValue& value : values)
        read.emplace_back(value.column);
    std::unordered_map<std::u16string, int> firstCards;
    std::vector<tyxString> keys;
    for (const std::vector<tyxString>& stored : dayRows(table, u"EntryDate", dayStrip.getSelectedDate(), read)) {
        const int row = multiGrid.addCell(gridId, 0, 0);
        multiGrid.setCellValue(gridId, row, u"RowID", stored[0]);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double number = stored[i + 1].toDouble();
            multiGrid.setCellValue(gridId, row, values[i].field,
                                   values[i].whole ? wholeText(number) : twoDecimals(number));
        }
        // Remembers the first card of each key, the one a found name is written to, and lists the
        // key once for the lookup.
        if (firstCards.try_emplace(std::u16string(stored[0].view()), row).second)
            keys.push_back(stored[0]);
    }
    // A card whose record is no longer active stays without a name.
    readActiveNamesByKey(theApplication().getDatabase(), namesTable, keys,
                         [&](const tyxString& key, const tyxString& name) {
                             // The lookup returns keys as the names table stores them; one that
                             // differs from the card's key in spelling finds no card and is passed
                             // over.
                             const auto card = firstCards.find(std::u16string(key.view()));
                             if (card != firstCards.end())
                                 multiGrid.setCellValue(gridId, card->second, nameField, name);
                         });
}

void App_Dashboard_Gas::loadStoreSales(bool pausePainting)
{
    std::optional<tyxPaintPause> pause;
    if (pausePainting)
        pause.emplace(multiGrid);
    // Of the last two arguments the first is the table the names come from and the second the card
    // field they go to; here both are called Product.
    loadRowCards(grids.storeSales, u"GasStationStoreSale", u"ProductID",
                 {{u"Quantity", u"Quantity", true}, {u"Amount", u"Amount", false}}, u"Product", u"Product");
}

void App_Dashboard_Gas::loadPriceAdjustments(bool pausePainting)
{
    std::optional<tyxPaintPause> pause;
    if (pausePainting)
        pause.emplace(multiGrid);
    // Adjustments are shown with two decimals and, like store sales, as one card per stored row
    // without summing.
    loadRowCards(grids.priceAdjustments, u"PriceAdjustment", u"ProductID",
                 {{u"AdjustmentAmount", u"Adjustment Amount", false}}, u"Product", u"Product");
}

void App_Dashboard_Gas::loadDailyIncome(bool pausePainting)
{
    std::optional<tyxPaintPause> pause;
    if (pausePainting)
        pause.emplace(multiGrid);
    // The names come from CurrencyType but go to the field called Income Type, so the two
    // arguments differ here.
    loadRowCards(grids.income, u"DailyIncome", u"CurrencyTypeID", {{u"Amount", u"Amount", false}}, u"CurrencyType",
                 u"Income Type");
}

// Unlike store sales, purchases are summed per product before cards are made, because the unit
// cost is worked out over the whole day.
void App_Dashboard_Gas::loadStorePurchases(bool pausePainting)
{
    std::optional<tyxPaintPause> pause;
    if (pausePainting)
        pause.emplace(multiGrid);
    const int gridId = grids.storePurchases;
    multiGrid.clearColumn(gridId);
    DaySums day;
    const Rows purchases = dayRows(u"GasStationStorePurchase", u"InvoiceDate", dayStrip.getSelectedDate(),
                                   {u"ProductID", u"Quantity", u"Amount"});
    for (const std::vector<tyxString>& row : purchases)
        day.add(row[0], row[1].toDouble(), row[2].toDouble());
    std::unordered_map<std::u16string, int> cards;
    std::vector<tyxString> keys;
    // Each sum has its own key, so one card is made per product and neither cards nor keys can
    // receive a repeat. The cards follow the order in which the products first appear in the rows.
    for (const DaySums::Sum& sum : day.sums) {
        const int row = multiGrid.addCell(gridId, 0, 0);
        cards.emplace(std::u16string(sum.key.view()), row);
        keys.push_back(sum.key);
        multiGrid.setCellValue(gridId, row, u"RowID", sum.key);
        multiGrid.setCellValue(gridId, row, u"Quantity", wholeText(sum.whole));
        multiGrid.setCellValue(gridId, row, u"Amount", twoDecimals(sum.amount));
        // The divisor is the quantity shown on the card: 60.00 over 20 units gives 3.00. A
        // quantity below 1 shows 0.00 instead of dividing by zero or by a negative number.
        multiGrid.setCellValue(gridId, row, u"Cost/Unit", twoDecimals(sum.whole >= 1 ? sum.amount / sum.whole : 0.0));
    }
    // Names are filled in last, as the cards must exist first. If the lookup fails, the figures
    // stay and the names not yet found are left out.
    readActiveNamesByKey(theApplication().getDatabase(), u"Product", keys,
                         [&](const tyxString& key, const tyxString& name) {
                             const auto card = cards.find(std::u16string(key.view()));
                             if (card != cards.end())
                                 multiGrid.setCellValue(gridId, card->second, u"Product", name);
                         });
}

// Makes one card per payment and needs no name lookup, since the payee's name is read from the
// expense row itself.
void App_Dashboard_Gas::loadExpenses(bool pausePainting)
{
    std::optional<tyxPaintPause> pause;
    if (pausePainting)
        pause.emplace(multiGrid);
    const int gridId = grids.expenses;
    multiGrid.clearColumn(gridId);
    for (const std::vector<tyxString>& stored : dayRows(u"Expense", u"PaymentDate", dayStrip.getSelectedDate(),
                                                        {u"tyxuid", u"PaidToName", u"PaymentAmount"})) {
        const int row = multiGrid.addCell(gridId, 0, 0);
        // Here RowID is the expense's own key, not that of a product or type as in the other
        // grids.
        multiGrid.setCellValue(gridId, row, u"RowID", stored[0]);
        multiGrid.setCellValue(gridId, row, u"Payee", stored[1]);
        multiGrid.setCellValue(gridId, row, u"Amount", twoDecimals(stored[2].toDouble()));
    }
}
