#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

// A date as three spin segments, month, day and year, each with an up and a down
// button; keys, the wheel and the buttons change the selected segment. Read and written
// as "YYYYMMDD"; it raises no events. The year stays within 1..9999 whatever changes it
// (the buttons keep to 1900..9999), so the stored form always has four year digits.
class tyxDateSelector : public tyxComponent {
public:
    tyxDateSelector();

    static constexpr int monthSegment = 0;
    static constexpr int daySegment = 1;
    static constexpr int yearSegment = 2;

    // Exactly 8 characters: year, month, day; any other text sets today.
    void setDate(const tyxString& text);
    tyxString getDate() const;
    static tyxString formatDate(int year, int month, int day);

    int getMonth() const { return month; }
    int getDay() const { return day; }
    int getYear() const { return year; }
    int getSelectedSegment() const { return selectedSegment; }
    // The segment's rectangle and buttons of the last paint (0 month, 1 day, 2 year).
    const tyxRect& getSegmentRect(int segment) const { return segments[segment]; }
    const tyxRect& getUpButton(int segment) const { return upButtons[segment]; }
    const tyxRect& getDownButton(int segment) const { return downButtons[segment]; }
    // The segment's shown text, as paint writes it.
    tyxString segmentText(int segment) const;

    int validate() override { return 1; }
    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void mouseWheel(MouseEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyPageUp(KeyEvent& event) override;
    void keyPageDown(KeyEvent& event) override;
    void keyLeft(KeyEvent& event) override;
    void keyRight(KeyEvent& event) override;
    int keyTab(KeyEvent& event) override;
    void focusGained(FocusEvent& event) override;
    void focusLost(FocusEvent& event) override;

private:
    int segmentAt(int x, int y) const;
    // Wrapping steps of the keys and the wheel.
    void step(int segment, int delta);
    void fitDay();

    tyxRect segments[3];
    tyxRect upButtons[3];
    tyxRect downButtons[3];
    int month = 1;
    int day = 1;
    int year = 2000;
    int selectedSegment = -1;
};
