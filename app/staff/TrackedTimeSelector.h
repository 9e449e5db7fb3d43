#pragma once
#include "framework/widgets/tyxTimeSelector.h"

// A time selector that knows whether the user changed its time since the screen last set
// it. The selector always holds a time (12:00 AM for none), so a form that must keep an
// empty stored time asks this before reading it back.
class TrackedTimeSelector : public tyxTimeSelector {
public:
    // setTimeText, and the time counts as untouched again.
    void showTime(const tyxString& text);
    bool isChangedByUser() const { return changedByUser; }

    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void mouseWheel(MouseEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyPageUp(KeyEvent& event) override;
    void keyPageDown(KeyEvent& event) override;

private:
    // Runs one input handler of the selector and notes whether it moved the time.
    template <typename Handler>
    void watch(Handler handler);

    bool changedByUser = false;
};
