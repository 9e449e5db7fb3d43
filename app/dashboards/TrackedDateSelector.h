#pragma once
#include "framework/ui/tyxDateSelector.h"

// A date selector that knows whether the user changed its date since the screen last set
// it. The selector always holds a date (today for none), so a form that must keep an
// empty stored date asks this before reading it back.
class TrackedDateSelector : public tyxDateSelector {
public:
    // setDate, and the date counts as untouched again.
    void showDate(const tyxString& text);
    bool isChangedByUser() const { return changedByUser; }

    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void mouseWheel(MouseEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyPageUp(KeyEvent& event) override;
    void keyPageDown(KeyEvent& event) override;

private:
    // Runs one input handler of the selector and notes whether it moved the date.
    template <typename Handler>
    void watch(Handler handler);

    bool changedByUser = false;
};
