#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// "Daily Summary Report": one day's money figures, what the till should hold and how the
// income reported for the day compares, with the rows behind each figure.
class App_DailyReport : public tyxDialog {
public:
    App_DailyReport();
    ~App_DailyReport() override;

    // Fills every figure for the day (YYYYMMDD); the day already shown runs nothing.
    void computeDay(const tyxString& day);
    const tyxString& getShownDay() const { return shownDay; }
    int getResult() const { return result; }

private:
    tyxString shownDay;
    int result = 0;
};
