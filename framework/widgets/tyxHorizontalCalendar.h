#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

// A wide, low date picker: the year with arrows and typing, "Today", twelve month buttons,
// a weekday header and the month's days in two rows of 21 cells. Every change made with
// the mouse raises one SelectionEvent with the previous and the new date (YYYYMMDD).
// A day that the newly chosen month or year does not have becomes its last day.
class tyxHorizontalCalendar : public tyxComponent {
public:
    class CStateRect {
    public:
        virtual ~CStateRect() = default;
        tyxRect rect;
        int flag = 0; // 1 when the cell shows a day
    };
    static constexpr int cellCount = 42;

    tyxHorizontalCalendar();
    ~tyxHorizontalCalendar() override;

    tyxString getSelectedDate() const;
    void setSelectedDate(int year, int month, int day);

    int getYear() const { return year; }
    const CStateRect& getCell(int index) const { return cells[index]; }
    const tyxRect& getMonthButton(int index) const { return monthButtons[index]; }
    const tyxRect& getTodayButton() const { return todayButton; }
    const tyxRect& getYearDownArrow() const { return yearDown; }
    const tyxRect& getYearUpArrow() const { return yearUp; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void rightMousePressed(MouseEvent& event) override;
    void keyTyped(KeyEvent& event) override;
    void keyDelete(KeyEvent& event) override;
    void keyBackspace(KeyEvent& event) override;

private:
    void changed(const tyxString& previous);

    CStateRect cells[cellCount];
    tyxRect monthButtons[12];
    tyxRect todayButton;
    tyxRect yearDown;
    tyxRect yearUp;
    int year = 0;
    int month = 1;
    int day = 1;
};
