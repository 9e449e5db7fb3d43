#pragma once
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxValueDialog.h"
#include "framework/widgets/tyxVerticalCalendar.h"

// A start and an end date side by side, both opening on today. A start after the end is
// refused; one day on both sides is a range.
class tyxGetDateRangeDialog : public tyxValueDialog {
public:
    tyxGetDateRangeDialog();

    tyxVerticalCalendar& getStartCalendar() { return startCalendar; }
    tyxVerticalCalendar& getEndCalendar() { return endCalendar; }
    void windowOpened(WindowEvent& event) override;

    tyxString startDate; // YYYYMMDD
    tyxString endDate;

protected:
    void buildContent(tyxTablePanel* panel) override;
    bool validateInput() override;
    void storeResult() override;

private:
    tyxVerticalCalendar startCalendar;
    tyxVerticalCalendar endCalendar;
    tyxLabel startLabel;
    tyxLabel endLabel;
};
