#pragma once
#include "framework/ui/tyxValueDialog.h"
#include "framework/widgets/tyxVerticalCalendar.h"

// A day picked on a month calendar that opens on today; always titled "Calendar".
class tyxCalendarDialog : public tyxValueDialog {
public:
    tyxCalendarDialog();

    tyxVerticalCalendar& getCalendar() { return calendar; }
    void windowOpened(WindowEvent& event) override;

    tyxString date; // YYYYMMDD
    int day = 0;
    int month = 0;
    int year = 0;

protected:
    void buildContent(tyxTablePanel* panel) override;
    void storeResult() override;

private:
    tyxVerticalCalendar calendar;
};
