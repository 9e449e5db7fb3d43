#pragma once
#include "framework/ui/tyxValueDialog.h"
#include "framework/widgets/tyxYearMonthCalendar.h"

// A month of a year, opening on the current month.
class tyxMonthlyCalendarDialog : public tyxValueDialog {
public:
    tyxMonthlyCalendarDialog();

    tyxYearMonthCalendar& getPicker() { return picker; }

    tyxString yearMonth; // YYYYMM
    int month = 0;
    int year = 0;

protected:
    void buildContent(tyxTablePanel* panel) override;
    void storeResult() override;

private:
    tyxYearMonthCalendar picker;
};
