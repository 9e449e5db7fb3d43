#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"

// A time of day entered on a 12-hour clock by clicks, wheel and arrow keys, read and
// written as HHMM on the 24-hour clock; copied and pasted through the clipboard.
class tyxTimeField : public tyxComponent {
public:
    static constexpr int hourPart = 1;
    static constexpr int minutePart = 2;
    static constexpr int halfPart = 3;

    tyxTimeField();
    ~tyxTimeField() override;

    // Ignored unless the text is HHMM of a real time of day (hour 0..23, minute 0..59).
    void setTimeText(const tyxString& text);
    void getTime(tyxString& out) const;
    void copyTime();
    void pasteTime();

    int getHour() const { return hour; }
    int getMinute() const { return minute; }
    const tyxString& getHalf() const { return half; }
    int getActivePart() const { return activePart; }
    const tyxRect& getPartRect(int part) const;
    const tyxRect& getUpRect(int part) const;
    const tyxRect& getDownRect(int part) const;

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void rightMousePressed(MouseEvent& event) override;
    void mouseWheel(MouseEvent& event) override;
    void keyTyped(KeyEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyLeft(KeyEvent& event) override;
    void keyRight(KeyEvent& event) override;
    void keyInsert(KeyEvent& event) override;
    void focusGained(FocusEvent& event) override;
    void focusLost(FocusEvent& event) override;

private:
    // The arrow-box sense: up raises the number and turns AM into PM.
    void stepUp(int part);
    void stepDown(int part);
    int partAt(int x, int y) const;

    int hour = 12;
    int minute = 0;
    tyxString half{u"AM"};
    int activePart = hourPart;
    tyxRect parts[3];
    tyxRect ups[3];
    tyxRect downs[3];
    LifetimeFlag lifetime;
};
