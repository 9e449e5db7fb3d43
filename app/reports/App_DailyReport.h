#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxSeparator.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxHorizontalCalendar.h"

#include <array>

// "Daily Summary Report": one day's money figures, what the till should hold and how the
// income reported for the day compares, with the rows behind each figure. The strip on top
// chooses the day (today at first); the gas-station and cellular editions add their own
// figures in a second panel, which never enter Should Have.
class App_DailyReport : public tyxDialog, public tyxSelectionHandler {
public:
    // The figures, in the order of their captions.
    enum Figure {
        sales,
        returns,
        expenses,
        paymentsReceived,
        airtimePayments,
        repairsPayments,
        income,
        fuelPurchases,
        fuelSales,
        storeSales,
        storePurchases,
        priceAdjustments,
        shouldHave,
        have,
        shortOver,
        figureCount
    };
    static constexpr int detailCount = 12;

    App_DailyReport();
    ~App_DailyReport() override;

    // Fills every figure for the day (YYYYMMDD); the day already shown runs nothing. A
    // figure that cannot be read empties them all after one "Database Error" box.
    void computeDay(const tyxString& day);
    // Prints the shown figures: "DAILY SUMMARY REPORT" with the day as its period.
    void printDay();

    const tyxString& getShownDay() const { return shownDay; }
    int getResult() const { return result; }
    // The caption of a figure, "Sales: " and so on.
    static tyxString captionOf(Figure figure);

    tyxHorizontalCalendar& getDayStrip() { return dayStrip; }
    const tyxTextField& getFigureField(Figure figure) const { return figureFields[figure]; }
    // The Detail button beside the figure; null for the figures without one.
    const tyxButton* getDetailButton(Figure figure) const;
    const tyxButton& getPrintButton() const { return printButton; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxTablePanel& getCommonPanel() const { return commonPanel; }
    const tyxTablePanel& getEditionPanel() const { return editionPanel; }
    // The caption label of a figure laid out in either panel, or null.
    const tyxLabel* getCaptionLabel(Figure figure) const;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void selectionChanged(SelectionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

private:
    void createControls();
    void showDetailList(Figure figure);

    tyxString shownDay;
    // True while the fields hold the shown day's figures; a failed read leaves it false,
    // so choosing the day again reads again.
    bool figuresShown = false;
    std::array<double, figureCount> figureValues{};
    tyxHorizontalCalendar dayStrip;
    tyxTablePanel commonPanel;
    tyxTablePanel editionPanel;
    std::array<tyxTextField, figureCount> figureFields;
    std::array<tyxButton, detailCount> detailButtons;
    tyxButton printButton;
    tyxButton closeButton;
    std::array<tyxSeparator, 2> separators;
    tyxFormLayout form;
    tyxFormLayout commonForm;
    tyxFormLayout editionForm;
    int result = 0;
};
