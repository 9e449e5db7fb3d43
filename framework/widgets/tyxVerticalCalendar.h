#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

// A date picker standing upright: year arrows and "Today", two rows of six month buttons
// and the month's week grid under a band of weekday names, Sunday first. Each click
// that picks raises one SelectionEvent (YYYYMMDD texts); typed digits enter the year.
// A day that the newly chosen month or year does not have becomes its last day.
class tyxVerticalCalendar : public tyxComponent {
public:
    static constexpr int firstYear = 1583;
    static constexpr int gridRows = 7;
    static constexpr int gridColumns = 7;

    tyxVerticalCalendar();
    ~tyxVerticalCalendar() override;

    tyxString getSelectedDate() const;
    void formatSelectedDate(tyxString& text) const;
    // month 1..12, day from 1
    void getSelectedDateParts(int& outYear, int& outMonth, int& outDay) const;
    void setSelectedDate(int newYear, int newMonth, int newDay);

    // Day cells of the last paint; index 0 is the 1st.
    const tyxRect& getDayRect(int index) const { return dayRects[index]; }
    int getValidDayCount() const { return validDays; }
    const tyxRect& getMonthButton(int index) const { return monthButtons[index]; }
    const tyxRect& getPreviousYearButton() const { return previousYear; }
    const tyxRect& getNextYearButton() const { return nextYear; }
    const tyxRect& getTodayButton() const { return todayButton; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void rightMousePressed(MouseEvent& event) override;
    void keyTyped(KeyEvent& event) override;
    void keyDelete(KeyEvent& event) override;
    void keyBackspace(KeyEvent& event) override;

private:
    int shownDay() const; // 0 for the 1st, kept inside the month

    int year = 0;
    int month = 0; // 0 January
    int day = 0;   // 0 the 1st
    tyxRect dayRects[31];
    int validDays = 0;
    tyxRect monthButtons[12];
    tyxRect previousYear;
    tyxRect nextYear;
    tyxRect todayButton;
};
