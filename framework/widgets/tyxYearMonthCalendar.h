#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

// Picks a month of a year: the year between previous and next arrows over a 3 x 4 grid
// of months. Clicks raise one SelectionEvent each (YYYYMM texts); typed digits enter the
// year. The previous-year arrow stops at 1583, the first full year of the calendar used.
class tyxYearMonthCalendar : public tyxComponent {
public:
    static constexpr int firstYear = 1583;

    tyxYearMonthCalendar();
    ~tyxYearMonthCalendar() override;

    // month 1..12
    void getSelection(tyxString& text, int& outYear, int& outMonth) const;
    tyxString getSelectionText() const;
    void setSelection(int newYear, int newMonth);

    const tyxRect& getMonthRect(int index) const { return monthRects[index]; }
    const tyxRect& getPreviousYearButton() const { return previousYear; }
    const tyxRect& getNextYearButton() const { return nextYear; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void keyTyped(KeyEvent& event) override;
    void keyDelete(KeyEvent& event) override;
    void keyBackspace(KeyEvent& event) override;

private:
    int year = 0;
    int month = 0; // 0 January
    tyxRect monthRects[12];
    tyxRect previousYear;
    tyxRect nextYear;
};
