/*
 * Builds the gas station's home and routes its commands: a day strip picks the date and a
 * multi-grid shows seven grids for it. createControls stores the grid ids that the loads fill and
 * onGridCommand compares, so it has to run before refresh. refresh makes the fuel cards and then
 * calls reloadDay, while picking another day calls reloadDay alone. An Add or Edit command runs
 * the matching entry dialog, and a reported save reloads that one grid.
 */
#include "app/modules/gas/App_Dashboard_Gas.h"

#include "app/dashboards/HomeHeading.h"
#include "app/modules/gas/App_FuelPurchasesDialog.h"
#include "app/modules/gas/App_FuelSalesDialog.h"
#include "app/modules/gas/App_GasStationStorePurchasesDialog.h"
#include "app/modules/gas/App_GasStationStoreSalesDialog.h"
#include "app/modules/gas/App_IncomeDialog.h"
#include "app/modules/gas/App_PriceAdjustmentsDialog.h"
#include "app/sales/App_Expenses.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxPaintPause.h"

namespace {

// The first three values go to addColumnField as alignments and field type; the two cursor values
// go to setCursor.
constexpr int left = 0;
constexpr int right = 2;
constexpr int textField = 1;
constexpr int waitCursor = 4;
constexpr int arrowCursor = 1;

// One field of a card. The name is also what setCellValue looks the field up by, so the loads must
// spell it exactly as here. The widths of a grid's fields add up to 100, such as 50 + 25 + 25.
struct FieldSpec {
    const char16_t* name;
    int alignment;
    int width;
};

} // namespace

App_Dashboard_Gas::App_Dashboard_Gas()
{
    createControls();
    layoutControls();
    // A virtual call, but during construction it reaches this class's own refresh.
    refresh();
}

App_Dashboard_Gas::~App_Dashboard_Gas() = default;

void App_Dashboard_Gas::createControls()
{
    setUpHomeDate(dateLabel, formatDateForDisplay(dayStrip.getSelectedDate()));
    setUpHomeTitle(titleLabel, u"Gas Station Back-office Software");
    dayStrip.setSelectionHandler(this);
    multiGrid.setListener(this);
    multiGrid.setTitle(formatDateForDisplay(dayStrip.getSelectedDate()));

    const int fuel = multiGrid.addSection(35);
    const int store = multiGrid.addSection(35);
    const int other = multiGrid.addSection(30);
    const tyxColor back = defaultFieldColor();
    const tyxColor text = defaultFieldTextColor();
    // The entries edit the whole day, so Edit needs no selected card.
    const auto addGrid = [&](int section, const char16_t* caption, bool add, std::initializer_list<FieldSpec> fields) {
        // add decides whether the grid is created with its Add command. It has to agree with
        // onGridCommand, which accepts Add for the two purchase grids and ignores it for the
        // others.
        const int gridId = multiGrid.addColumn(section, caption, add ? 1 : 0, 1, 0, back, text);
        for (const FieldSpec& field : fields)
            multiGrid.addColumnField(gridId, field.name, field.alignment, field.width, textField);
        return gridId;
    };
    grids.fuelSales = addGrid(fuel, u"T O T A L   F U E L   S A L E S", false,
                              {{u"Grade", left, 50}, {u"Volume", right, 25}, {u"Amount", right, 25}});
    grids.fuelPurchases = addGrid(fuel, u"T O T A L   F U E L   P U R C H A S E S", true,
                                  {{u"Grade", left, 50}, {u"Volume", right, 25}, {u"Amount", right, 25}});
    grids.storeSales = addGrid(store, u"T O T A L   S T O R E   S A L E S", false,
                               {{u"Product", left, 50}, {u"Quantity", right, 25}, {u"Amount", right, 25}});
    // Cost/Unit is not a stored column: loadStorePurchases works it out from the day's amount and
    // quantity.
    grids.storePurchases =
        addGrid(store, u"T O T A L   S T O R E   P U R C H A S E S", true,
                {{u"Product", left, 40}, {u"Quantity", right, 20}, {u"Amount", right, 20}, {u"Cost/Unit", right, 20}});
    grids.income = addGrid(other, u"I N C O M E    B Y    I N C O M E    T Y P E", false,
                           {{u"Income Type", left, 75}, {u"Amount", right, 25}});
    grids.priceAdjustments = addGrid(other, u"P R I C E   A D J U S T M E N T S", false,
                                     {{u"Product", left, 60}, {u"Adjustment Amount", right, 40}});
    grids.expenses = addGrid(other, u"E X P E N S E S", false, {{u"Payee", left, 75}, {u"Amount", right, 25}});
}

void App_Dashboard_Gas::layoutControls()
{
    addColumn(-1);
    // Row 3 gets no control and is just the gap between the day strip in row 2 and the multi-grid
    // in row 4.
    for (int height : {30, 5, 120, 5, -1})
        addRow(height);
    headerPanel.addRow(-1);
    headerPanel.addColumn(-1);
    headerPanel.addColumn(200);
    headerPanel.add(&titleLabel, 0, 0);
    headerPanel.add(&dateLabel, 1, 0);
    add(&headerPanel, 0, 0);
    add(&separator, 0, 1);
    add(&dayStrip, 0, 2);
    add(&multiGrid, 0, 4);
}

void App_Dashboard_Gas::refresh()
{
    {
        // The inner block ends this pause before reloadDay starts its own.
        tyxPaintPause pause(multiGrid);
        // Just the fuel grids are rebuilt here, because loadFuelGrid fills cards it finds and
        // makes none. The other five loads clear their grids and add cards themselves.
        multiGrid.clearColumn(grids.fuelSales);
        multiGrid.clearColumn(grids.fuelPurchases);
        std::vector<std::vector<tyxString>> types;
        // Without a database, or after a failed read, types is empty and both fuel grids are left
        // with no cards.
        if (IDatabase* db = theApplication().getDatabase())
            if (db->selectRows(u"FuelType", {}, {u"tyxuid", u"Name"}, tyxString(), 1, 0, types) != 1)
                types.clear();
        addFuelCards(grids.fuelSales, types);
        addFuelCards(grids.fuelPurchases, types);
    }
    reloadDay();
}

void App_Dashboard_Gas::addFuelCards(int gridId, const std::vector<std::vector<tyxString>>& types)
{
    for (const std::vector<tyxString>& type : types) {
        const int row = multiGrid.addCell(gridId, 0, 0);
        // firstCardsByKey finds the card again by this value; a card without it would stay at zero
        // whatever the day's figures.
        multiGrid.setCellValue(gridId, row, u"RowID", type[0]);
        multiGrid.setCellValue(gridId, row, u"Grade", type[1]);
        multiGrid.setCellValue(gridId, row, u"Volume", u"0");
        multiGrid.setCellValue(gridId, row, u"Amount", u"0.00");
    }
}

void App_Dashboard_Gas::reloadDay()
{
    multiGrid.setTitle(formatDateForDisplay(dayStrip.getSelectedDate()));
    // The cursor is set back by hand after the loads, so a return added in between would leave the
    // wait cursor showing.
    setCursor(waitCursor);
    {
        // One pause spans all seven loads, which is why each is told not to make its own.
        tyxPaintPause pause(multiGrid);
        loadFuelSales(false);
        loadFuelPurchases(false);
        loadStoreSales(false);
        loadStorePurchases(false);
        loadDailyIncome(false);
        loadExpenses(false);
        loadPriceAdjustments(false);
    }
    setCursor(arrowCursor);
}

void App_Dashboard_Gas::selectionChanged(SelectionEvent& event)
{
    if (event.sourceId == dayStrip.getId())
        reloadDay();
}

// Dialog must take the day in its constructor and have a saved member. The body can stay in this
// source file because onGridCommand below is what instantiates it.
template <typename Dialog>
bool App_Dashboard_Gas::ranAndSaved()
{
    Dialog dialog(dayStrip.getSelectedDate());
    dialog.showModal(this);
    return dialog.saved;
}

// columnId names the day grid and is compared with the ids kept in grids; gridId names the
// multi-grid as a whole.
void App_Dashboard_Gas::onGridCommand(int gridId, const tyxString& command, const tyxString&, int columnId, int)
{
    if (gridId != multiGrid.getId())
        return;
    const bool edit = command.equalsIgnoreCase(u"Edit");
    if (!edit && !command.equalsIgnoreCase(u"Add"))
        return;
    // Add and Edit do the same for the two purchase grids: both open the entry for the whole day.
    if (columnId == grids.fuelPurchases) {
        // This load runs outside reloadDay, so it is asked to pause the painting itself.
        if (ranAndSaved<App_FuelPurchasesDialog>())
            loadFuelPurchases(true);
    } else if (columnId == grids.storePurchases) {
        if (ranAndSaved<App_GasStationStorePurchasesDialog>())
            loadStorePurchases(true);
    } else if (!edit) {
        // Add stops here for the remaining five grids; the branches below therefore handle Edit
        // alone.
        return;
    } else if (columnId == grids.fuelSales) {
        if (ranAndSaved<App_FuelSalesDialog>())
            loadFuelSales(true);
    } else if (columnId == grids.storeSales) {
        if (ranAndSaved<App_GasStationStoreSalesDialog>())
            loadStoreSales(true);
    } else if (columnId == grids.income) {
        if (ranAndSaved<App_IncomeDialog>())
            loadDailyIncome(true);
    } else if (columnId == grids.priceAdjustments) {
        if (ranAndSaved<App_PriceAdjustmentsDialog>())
            loadPriceAdjustments(true);
    } else if (columnId == grids.expenses) {
        // The expenses list covers a range of days of its own.
        App_ExpensesDialog dialog;
        dialog.showModal(this);
        // This dialog reports through getResult instead of a saved flag. The grid is still
        // reloaded for the strip's day, whatever range the dialog showed.
        if (dialog.getResult() != 0)
            loadExpenses(true);
    }
}
