/*
 * Sets up the salon home in a headless frame and gives tests the means to store stylists,
 * schedules and bookings, to drive the appointment book, and to read it back as text. The add
 * helpers write to the database only, so a test calls refreshHome() or showDay() before it looks
 * at the book. Those two end in a repaint, which places the cells and boxes that the reading and
 * clicking helpers use. Stylist keys are made on saving, so names maps them to readable names and
 * expected texts need no keys.
 */
#pragma once
#include "DashboardDialogScript.h"

#include "app/dashboards/App_Dashboard_Salon.h"
#include "app/dashboards/EditionDashboards.h"
#include "app/records/AppointmentRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/EmployeeScheduleRecord.h"
#include "framework/core/DateTimeText.h"

#include <filesystem>
#include <string>
#include <vector>

// The salon edition's home over the fixture's database: the home dashboard with the salon
// dashboard placed, in a headless frame of 1280 x 800. Stylists, schedules and bookings
// are stored first; refresh then reads them.
class SalonDashboardFixture : public DashboardDialogScript {
protected:
    void SetUp() override
    {
        DashboardDialogScript::SetUp();
        if (HasFatalFailure())
            return;
        // The edition's dashboards must be installed before the home is built, since the home
        // takes the salon dashboard from its slot.
        installEditionDashboards();
        build(u"VexaSalon");
        // The cast gives null both for an empty slot and for another edition's dashboard, and the
        // assertion stops the setup before anything uses it.
        salon = dynamic_cast<App_Dashboard_Salon*>(dashboard->getCurrentDashboard());
        ASSERT_NE(salon, nullptr) << "the salon slot holds the salon dashboard";
        showInFrame();
    }

    tyxCalendarScheduler& book() { return salon->getAppointmentBook(); }

    // Gives a date relative to today, so bookings never depend on a fixed calendar date. The sign
    // picks the function because both take a positive count: -3 subtracts 3 days, and 0 adds none.
    static tyxString day(int offset)
    {
        tyxString date = todayYYYYMMDD();
        if (offset < 0)
            subtractDays(date, -offset);
        else
            addDays(date, offset);
        return date;
    }
    static std::string display(const tyxString& date) { return formatDateForDisplay(date).toUtf8(); }

    tyxString addStylist(const char16_t* first, const char16_t* last, bool serviceStaff = true)
    {
        EmployeeRecord employee;
        employee.FirstName = first;
        employee.LastName = last;
        employee.IsServiceStaff = serviceStaff;
        tyxString error;
        // A fatal assertion cannot be used in a function that returns a value. A failed save is
        // therefore reported and the test goes on.
        EXPECT_EQ(employee.save(error), 1) << error.toUtf8();
        // Recorded after the save, with the key that nameOf() later looks up.
        names.emplace_back(employee.getUid(), tyxString(first) + u" " + last);
        return employee.getUid();
    }
    // The employee is the key returned by addStylist(). The book does not show the schedule until
    // the home is refreshed.
    void addSchedule(const tyxString& employee, const char16_t* dayName, const char16_t* start, const char16_t* end)
    {
        EmployeeScheduleRecord schedule;
        schedule.EmployeeID = employee;
        schedule.DayName = dayName;
        schedule.StartTime = start;
        schedule.EndTime = end;
        tyxString error;
        EXPECT_EQ(schedule.save(error), 1) << error.toUtf8();
    }
    // Returns the booking's key, which values() takes as the appointment id when a test changes
    // the same booking. The defaults store an active booking for customer C-1.
    tyxString addBooking(const tyxString& date, const tyxString& stylist, const char16_t* time, int length,
                         const char16_t* status = u"ACTIVE", const tyxString& customer = u"C-1")
    {
        AppointmentRecord appointment;
        appointment.AppointmentDate = date;
        appointment.ScheduleeID = stylist;
        appointment.AppointmentTime = time;
        appointment.AppointmentLengthInMinutes = length;
        appointment.AppointmentStatus = status;
        appointment.CustomerID = customer;
        appointment.Name = u"Lee Park";
        appointment.Description = u"Cut";
        tyxString error;
        EXPECT_EQ(appointment.save(error), 1) << error.toUtf8();
        return appointment.getUid();
    }

    // Picks the day in the strip, as a click on it does, and lays the book out again.
    void showDay(const tyxString& date)
    {
        int year = 0, month = 0, dayOfMonth = 0;
        splitDate(date, year, month, dayOfMonth);
        // The strip is set first because the event carries only the strip's id and no date, so the
        // dashboard has to take the day from the strip.
        salon->getDayStrip().setSelectedDate(year, month, dayOfMonth);
        SelectionEvent event;
        event.sourceId = salon->getDayStrip().getId();
        salon->selectionChanged(event);
        repaintHome();
    }
    // Reads the database again and then lays the book out. repaintHome() alone would paint without
    // asking the dashboard to reload.
    void refreshHome()
    {
        salon->refresh();
        repaintHome();
    }
    void repaintHome()
    {
        // Painting comes first because it places the cells. The queue is then drained so that no
        // pending message reaches the next step.
        host->paintNow();
        drain();
    }

    // A key as the stylist's name; a day column's id as "name|date".
    std::string nameOf(const tyxString& id) const
    {
        // The key ends at the first bar. For a stylist Ann Lee with key k1, "k1|20260105" becomes
        // "Ann Lee|20260105" and "k1" becomes "Ann Lee". An id that addStylist() did not record
        // comes back unchanged, so it stands out in a failed comparison.
        const int bar = id.indexOf(u"|", 0, 1);
        const tyxString key = bar < 0 ? id : id.left(bar);
        for (const auto& [stylist, name] : names)
            if (stylist == key)
                return name.toUtf8() + (bar < 0 ? "" : "|" + id.substring(bar + 1).toUtf8());
        return id.toUtf8();
    }
    // The columns as "name caption first-last slot".
    std::vector<std::string> columns()
    {
        std::vector<std::string> out;
        for (const auto& column : book().getColumns())
            out.push_back(nameOf(column.id) + " " + column.name.toUtf8() + " " + std::to_string(column.firstSlot) +
                          "-" + std::to_string(column.lastSlot));
        return out;
    }
    // The boxes as "column id start-end status".
    std::vector<std::string> boxes()
    {
        std::vector<std::string> out;
        const auto& all = book().getColumns();
        for (const auto& box : book().getAppointments()) {
            // A box knows its column by index only, and the index refers to the book's current
            // columns. Both lists must come from the same layout.
            const tyxString column = all[static_cast<std::size_t>(box.columnIndex)].id;
            out.push_back(nameOf(column) + " " + makeHHMM(box.startHour, box.startMinute).toUtf8() + "-" +
                          makeHHMM(box.endHour, box.endMinute).toUtf8() + " " + box.status.toUtf8());
        }
        return out;
    }
    // The stored bookings as "stylist|date|time|length|status", in time order.
    std::vector<std::string> stored()
    {
        std::vector<std::string> out;
        for (const std::string& row :
             rows("SELECT ScheduleeID, AppointmentDate, AppointmentTime, AppointmentLengthInMinutes, AppointmentStatus "
                  "FROM Appointment ORDER BY AppointmentDate, AppointmentTime")) {
            // Only the first field is a stylist key. The rest of the row is kept from its first
            // bar on, so the separators stay as the query gave them.
            const std::size_t bar = row.find('|');
            out.push_back(nameOf(utf8ToWide(row.substr(0, bar))) + row.substr(bar));
        }
        return out;
    }
    // Customer, name and description equal those that addBooking() stores by default, so a change
    // made through these values differs from the stored booking only in what the test passes.
    static tyxAppointmentValues values(const tyxString& id, const tyxString& column, int startHour, int startMinute,
                                       int endHour, int endMinute, const char16_t* status = u"ACTIVE")
    {
        tyxAppointmentValues v;
        v.appointmentId = id;
        v.scheduleeId = column;
        v.customerId = u"C-1";
        v.customerName = u"Lee Park";
        v.description = u"Cut";
        v.startHour = startHour;
        v.startMinute = startMinute;
        v.endHour = endHour;
        v.endMinute = endMinute;
        v.status = status;
        return v;
    }
    // The free cell of a column at a time, as the last paint placed it.
    tyxRect cellAt(int columnIndex, int hour, int minute)
    {
        // The match is exact, so a time between two slots or one covered by a box finds no cell.
        // That is reported as a failure, and an empty rectangle is returned so the test can go on.
        for (const auto& cell : book().getCells())
            if (cell.columnIndex == columnIndex && cell.hour == hour && cell.minute == minute)
                return cell;
        ADD_FAILURE() << "no cell " << columnIndex << " " << hour << ":" << minute;
        return tyxRect();
    }
    void clickOn(const tyxRect& r) { DashboardFixture::clickAt(r); }
    // A right press on the rectangle of the book, as the mouse gives it.
    void rightPressIn(const tyxRect& r)
    {
        // The event goes straight to the book instead of through the frame's queue, aimed at the
        // centre of the rectangle.
        MouseEvent event;
        event.x = r.x + r.width / 2;
        event.y = r.y + r.height / 2;
        book().rightMousePressed(event);
    }
    void snapshotHome(const std::string& name)
    {
        const std::string target = screenshotFolder();
        // A folder that cannot be made is not reported here: writing the picture then fails and
        // the expectation below shows it.
        std::error_code ignored;
        std::filesystem::create_directories(target, ignored);
        repaintHome();
        EXPECT_TRUE(native::writeWindowPng(host->getHandle(), target + "/" + name + ".png"));
    }

    // Points into the home built by SetUp, which provides the dashboard. It is null until then.
    App_Dashboard_Salon* salon = nullptr;
    // Pairs of key and full name in the order of addStylist() calls, searched by nameOf().
    std::vector<std::pair<tyxString, tyxString>> names;
};
