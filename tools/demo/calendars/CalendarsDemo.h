#pragma once
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxStatusBar.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxCalendarScheduler.h"
#include "framework/widgets/tyxHorizontalCalendar.h"
#include "framework/widgets/tyxTimeField.h"
#include "framework/widgets/tyxTimeSelector.h"
#include "framework/widgets/tyxVerticalCalendar.h"
#include "framework/widgets/tyxYearMonthCalendar.h"

#include <string>

// The calendars page of the demo, one card: a day of the appointment book with three
// stylists, the horizontal calendar over it and the other pickers beside it. The page is
// the book's owner: it keeps the appointments in memory and reports every call.
class CalendarsPage : public tyxTablePanel, public tyxCalendarSchedulerListener, public tyxSelectionHandler {
public:
    CalendarsPage();

    // Presses the book's "Show Cancelled Appointments" (for the picture of the card).
    void showCancelledBookings();
    // Opens the dialog of the 10:00 booking, writes its picture and closes it.
    void writeAppointmentPicture(const std::string& path);

    void selectionChanged(SelectionEvent& event) override;

    int canCreateAppointments() override { return 1; }
    int canEditAppointments() override { return 1; }
    int canCancelAppointments() override { return 1; }
    int canDeleteAppointments() override { return 1; }
    int canMoveAppointments() override { return 1; }
    int lookupCustomer(tyxString& customerId, tyxString& customerName) override;
    int insertAppointment(const tyxAppointmentValues& values, tyxString& newId) override;
    int updateAppointment(const tyxAppointmentValues& values) override;
    int cancelAppointment(const tyxAppointmentValues& values) override;
    int deleteAppointment(const tyxAppointmentValues& values) override;
    void beginMoveAppointment(const tyxAppointmentValues& values) override;
    std::vector<tyxString> getAppointmentMenuItems(const tyxAppointmentValues& values) override;
    int appointmentMenuItemChosen(const tyxString& item, const tyxAppointmentValues& values) override;
    void scheduleeFilterChanged(const tyxString& scheduleeId) override;
    int isWaitingForFreeSpot() override { return moving.appointmentId.isEmpty() ? 0 : 1; }
    void freeSpotClicked(const tyxString& scheduleeId, int hour, int minute) override;

private:
    void loadBook();
    void report(const tyxString& text);

    tyxHorizontalCalendar dayPicker;
    tyxCalendarScheduler book;
    tyxTablePanel side;
    tyxLabel monthCaption;
    tyxYearMonthCalendar monthPicker;
    tyxLabel dateCaption;
    tyxVerticalCalendar datePicker;
    tyxLabel timeCaption;
    tyxTimeSelector timePicker;
    tyxLabel fieldCaption;
    tyxTimeField timeField;
    tyxStatusBar statusBar;
    std::vector<tyxAppointmentValues> stored;
    tyxString filter;
    tyxAppointmentValues moving;
    int nextId = 100;
};
