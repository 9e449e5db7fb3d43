#pragma once
#include "app/dashboards/IDashboard.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxSeparator.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxHorizontalCalendar.h"
#include "framework/widgets/tyxMultiGrid.h"

#include <vector>

// The gas-station edition's home: one day's fuel, store, income, price-adjustment and
// expense figures, with the entries that write them. It only reads; each entry dialog
// writes its own figures, and a saved entry reloads only its own day grid.
class App_Dashboard_Gas : public tyxTablePanel,
                          public tyxActionHandler,
                          public tyxMultiGridListener,
                          public tyxSelectionHandler,
                          public IDashboard {
public:
    // The multi-grid's ids of the seven day grids.
    struct DayGrids {
        int fuelSales = -1;
        int fuelPurchases = -1;
        int storeSales = -1;
        int storePurchases = -1;
        int income = -1;
        int priceAdjustments = -1;
        int expenses = -1;
    };

    App_Dashboard_Gas();
    ~App_Dashboard_Gas() override;

    // IDashboard
    tyxComponent* getPanel() override { return this; }
    void setCustomerDashboard(ICustomerDashboard* dashboard) override { customerDashboard = dashboard; }
    void showHome() override {}
    // Rebuilds the fuel cards from the fuel types, then reloads the day.
    void refresh() override;
    bool canClose() override { return true; }

    // All seven day grids for the strip's day, painted once.
    void reloadDay();
    // One day grid each; with pausePainting the multi-grid paints once, after the refill.
    void loadFuelSales(bool pausePainting);
    void loadFuelPurchases(bool pausePainting);
    void loadStoreSales(bool pausePainting);
    void loadStorePurchases(bool pausePainting);
    void loadDailyIncome(bool pausePainting);
    void loadExpenses(bool pausePainting);
    void loadPriceAdjustments(bool pausePainting);

    // "Add" or "Edit" of a day grid: its entry dialog for the strip's day.
    void onGridCommand(int gridId, const tyxString& command, const tyxString& columnCaption, int columnId,
                       int row) override;
    void onGridRowCommand(int, const tyxString&, const tyxString&, int, int) override {}
    void actionPerformed(ActionEvent&) override {}
    void selectionChanged(SelectionEvent& event) override;

    // The strip's day, "YYYYMMDD".
    tyxString getSelectedDay() const { return dayStrip.getSelectedDate(); }
    tyxHorizontalCalendar& getDayStrip() { return dayStrip; }
    tyxMultiGrid& getMultiGrid() { return multiGrid; }
    const DayGrids& getDayGrids() const { return grids; }
    const tyxLabel& getDateLabel() const { return dateLabel; }
    const tyxLabel& getTitleLabel() const { return titleLabel; }

private:
    void createControls();
    void layoutControls();
    // Runs the entry dialog on the stack; true when it reports a save.
    template <typename Dialog>
    bool ranAndSaved();
    void addFuelCards(int gridId, const std::vector<std::vector<tyxString>>& types);
    // Volume "0" and Amount "0.00" on every fuel card, then the day's sums of table per
    // fuel type; amountColumn is a price per unit of volume when perVolume is set.
    void loadFuelGrid(int gridId, const tyxString& table, const tyxString& dateColumn, const tyxString& volumeColumn,
                      const tyxString& amountColumn, bool perVolume);
    // A stored column shown on a card field, as a whole number or with two decimals.
    struct CardValue {
        const char16_t* column;
        const char16_t* field;
        bool whole;
    };
    // One card per stored row of the day, named by the active record of its key.
    void loadRowCards(int gridId, const tyxString& table, const tyxString& keyColumn,
                      const std::vector<CardValue>& values, const tyxString& namesTable, const tyxString& nameField);

    tyxTablePanel headerPanel;
    tyxLabel titleLabel;
    tyxLabel dateLabel;
    tyxSeparator separator;
    tyxHorizontalCalendar dayStrip;
    tyxMultiGrid multiGrid;
    DayGrids grids;
    ICustomerDashboard* customerDashboard = nullptr;
};
