#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxTimer.h"
#include "framework/ui/tyxTimerHandler.h"

#include <cstdint>

// A whole number between a decrease and an increase button. The buttons (held: every
// 200 ms), Up and Down and the wheel step it within the range; digits typed at the caret
// may go past the minimum but never past the maximum. Every change of the value raises
// a ChangeEvent (old text empty, new text the value) and marks the window changed.
class tyxSpinner : public tyxComponent, public tyxTimerHandler {
public:
    tyxSpinner();
    ~tyxSpinner() override;
    tyxSpinner(const tyxSpinner&) = delete;
    tyxSpinner& operator=(const tyxSpinner&) = delete;

    // The value is not changed or checked.
    void setRange(int minimum, int maximum, int step);
    void setEditable(bool flag) { editable = flag; }
    tyxString getText() const { return valueText; }
    // The text's integer (0 for a text that is not a number) through setValue.
    void setText(const tyxString& text);
    // Not limited to the range.
    void setValue(int number);
    void increase();
    void decrease();

    int getMinimum() const { return minimum; }
    int getMaximum() const { return maximum; }
    int getStep() const { return step; }
    int getCaret() const { return caret; }
    const tyxRect& getIncreaseButton() const { return increaseButton; }
    const tyxRect& getDecreaseButton() const { return decreaseButton; }

    static constexpr std::int64_t increaseTimerId = 2034;
    static constexpr std::int64_t decreaseTimerId = 2035;
    static constexpr int repeatIntervalMs = 200;

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void mouseMoved(MouseEvent& event) override;
    void mouseWheel(MouseEvent& event) override;
    void keyTyped(KeyEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyLeft(KeyEvent& event) override;
    void keyRight(KeyEvent& event) override;
    void keyDelete(KeyEvent& event) override;
    void keyBackspace(KeyEvent& event) override;
    void focusGained(FocusEvent& event) override;
    void focusLost(FocusEvent& event) override;
    void timerFired(std::int64_t timerId) override;

private:
    bool editsText() const;
    void clampCaret();
    // A typed value counts once it differs from the last one raised.
    void commitTyped();
    void raiseChange();
    void stopTimers();

    bool editable = true;
    int step = 1;
    int minimum = 0;
    int maximum = 99999;
    tyxTimer increaseTimer;
    tyxTimer decreaseTimer;
    tyxString valueText;
    int caret = 0;
    tyxRect increaseButton{0, 0, 0, 0};
    tyxRect decreaseButton{0, 0, 0, 0};
    bool increaseHeld = false;
    bool decreaseHeld = false;
    int wheelRemainder = 0;
    // The value of the last ChangeEvent (or of the text as first set).
    std::int64_t committedValue = 0;
};
