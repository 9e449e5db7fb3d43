#pragma once
#include "app/dashboards/IDashboard.h"
#include "app/records/AppointmentRecord.h"
#include "app/sales/App_SaleListener.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxButtonGrid.h"
#include "framework/widgets/tyxCalendarScheduler.h"
#include "framework/widgets/tyxHorizontalCalendar.h"

// The home dashboard of the salon edition: the appointment book of the service staff for
// the day picked in the day strip, or of one stylist over seven days; the waiting list,
// sale, returns, gift card, e-mail and text message commands; and a customer looked up for
// the appointment and customer histories.
//
// The dashboard is the book's listener and stores every change the book asks for. In the
// stylist's view the columns are days: their ids are "<employee key>|<YYYYMMDD>", and a
// booking made, edited or moved into one is stored on that column's day.
class App_Dashboard_Salon : public tyxTablePanel,
                            public tyxActionHandler,
                            public tyxSelectionHandler,
                            public tyxCalendarSchedulerListener,
                            public App_SaleListener,
                            public IDashboard {
public:
    App_Dashboard_Salon();
    ~App_Dashboard_Salon() override;

    tyxComponent* getPanel() override { return this; }
    // Only stored: the salon keeps its own looked-up customer.
    void setCustomerDashboard(ICustomerDashboard* dashboard) override { customerDashboard = dashboard; }
    // The home dashboard's selected customer; 0 (outId empty) without one.
    int getCurrentCustomer(tyxString& outId) override;
    // Columns and appointments read again for the shown day.
    void refresh() override;

    void actionPerformed(ActionEvent& event) override;
    // A day picked in the strip; a pending move stays pending.
    void selectionChanged(SelectionEvent& event) override;

    // The book's questions and requests.
    int canCreateAppointments() override;
    int canEditAppointments() override;
    int canCancelAppointments() override;
    int canDeleteAppointments() override;
    int canMoveAppointments() override;
    int lookupCustomer(tyxString& customerId, tyxString& customerName) override;
    int insertAppointment(const tyxAppointmentValues& values, tyxString& newId) override;
    int updateAppointment(const tyxAppointmentValues& values) override;
    int cancelAppointment(const tyxAppointmentValues& values) override;
    int deleteAppointment(const tyxAppointmentValues& values) override;
    void beginMoveAppointment(const tyxAppointmentValues& values) override;
    std::vector<tyxString> getAppointmentMenuItems(const tyxAppointmentValues& values) override;
    int appointmentMenuItemChosen(const tyxString& item, const tyxAppointmentValues& values) override;
    void scheduleeFilterChanged(const tyxString& scheduleeId) override;
    int isWaitingForFreeSpot() override;
    void freeSpotClicked(const tyxString& scheduleeId, int hour, int minute) override;

    // The column id of an employee's day in the stylist's view.
    static tyxString dayColumnId(const tyxString& employeeId, const tyxString& date);

    const tyxString& getShownDate() const { return shownDate; }
    const tyxString& getSelectedScheduleeId() const { return selectedScheduleeId; }
    const tyxString& getSelectedCustomerId() const { return selectedCustomerId; }
    const tyxString& getSelectedCustomerEmail() const { return selectedCustomerEmail; }
    int isMoveInProgress() const { return moveInProgress; }

    tyxHorizontalCalendar& getDayStrip() { return dayStrip; }
    tyxButtonGrid& getButtonGrid() { return buttonGrid; }
    tyxTablePanel& getHeaderPanel() { return headerPanel; }
    tyxTablePanel& getCustomerPanel() { return customerPanel; }
    tyxCalendarScheduler& getAppointmentBook() { return appointmentBook; }
    tyxLabel& getHeadingLabel() { return headingLabel; }
    tyxLabel& getCustomerLabel() { return customerLabel; }
    tyxLabel& getDateLabel() { return dateLabel; }
    tyxButton& getLookupButton() { return lookupButton; }
    tyxButton& getAppointmentHistoryButton() { return appointmentHistoryButton; }
    tyxButton& getCustomerHistoryButton() { return customerHistoryButton; }

private:
    void createControls();
    void layoutControls();
    void loadColumns();
    void loadAppointments(const tyxString& date);
    // The rows of the book from the business hours of the shown day, or the widest of the
    // seven days of the stylist's view.
    void setBusinessHours();
    // The employee and the day a column stands for: the column id and the shown day in the
    // all-staff view, the two parts of a day column's id in the stylist's view.
    void placeOf(const tyxString& columnId, tyxString& employeeId, tyxString& date) const;
    // Saves the row; false after showing the record's reason, when it gives one.
    bool saveShowingError(AppointmentRecord& appointment);
    bool isShownDayPast() const;

    void runCommand(const tyxString& commandId);
    void lookupSelectedCustomer();
    void sendSms();
    void showAppointmentHistory();
    void showCustomerHistory();

    tyxString shownDate;
    tyxString selectedScheduleeId;
    tyxString selectedCustomerId;
    tyxString selectedCustomerName;
    tyxString selectedCustomerEmail;
    int moveInProgress = 0;
    AppointmentRecord appointmentToMove;

    tyxHorizontalCalendar dayStrip;
    tyxButtonGrid buttonGrid;
    tyxTablePanel headerPanel;
    tyxTablePanel customerPanel;
    tyxCalendarScheduler appointmentBook;
    tyxLabel headingLabel;
    tyxLabel customerLabel;
    tyxButton lookupButton;
    tyxButton appointmentHistoryButton;
    tyxButton customerHistoryButton;
    tyxLabel dateLabel;
    ICustomerDashboard* customerDashboard = nullptr;
};
