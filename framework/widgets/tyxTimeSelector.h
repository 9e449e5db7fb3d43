#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

// A time of day on the 12-hour clock: hour, minute and AM/PM side by side, each with up
// and down arrows; keys, the wheel and the arrows change the part that has the focus or
// the pointer. The owner sets and reads 24-hour values or an HHMM text.
class tyxTimeSelector : public tyxComponent {
public:
    tyxTimeSelector();
    ~tyxTimeSelector() override;

    // 24-hour hour; the minute is clamped to 0..59.
    void setTime(int hour, int minute);
    // Ignored unless the text is HHMM of a real time of day.
    void setTimeText(const tyxString& text);
    tyxString getTime() const;

    int getHour() const { return hour; }
    int getMinute() const { return minute; }
    const tyxString& getHalf() const { return half; }
    int getFocusedPart() const { return focusedPart; }
    const tyxRect& getHourBox() const { return hourBox; }
    const tyxRect& getMinuteBox() const { return minuteBox; }
    const tyxRect& getHalfBox() const { return halfBox; }
    const tyxRect& getHourUp() const { return hourUp; }
    const tyxRect& getHourDown() const { return hourDown; }
    const tyxRect& getMinuteUp() const { return minuteUp; }
    const tyxRect& getMinuteDown() const { return minuteDown; }
    const tyxRect& getHalfUp() const { return halfUp; }
    const tyxRect& getHalfDown() const { return halfDown; }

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
    // Steps the part by delta within its limits (AM/PM: up turns AM into PM).
    void stepPart(int part, int delta);

    tyxRect hourBox, hourUp, hourDown;
    tyxRect minuteBox, minuteUp, minuteDown;
    tyxRect halfBox, halfUp, halfDown;
    int hour = 12;
    int minute = 0;
    tyxString half{u"AM"};
    int focusedPart = -1;
};
