/*
 * Passes each input event on to tyxDateSelector and raises a flag when the date differs
 * afterwards; showDate is what lowers it again.
 */
#include "app/dashboards/TrackedDateSelector.h"

void TrackedDateSelector::showDate(const tyxString& text)
{
    setDate(text);
    changedByUser = false;
}

// A click that leaves the date alone does not count, but the flag is sticky: going from June 5 to
// June 6 and back still counts as changed, because each event is compared with the date just
// before it.
template <typename Handler>
void TrackedDateSelector::watch(Handler handler)
{
    const tyxString before = getDate();
    handler();
    if (getDate() != before)
        changedByUser = true;
}

void TrackedDateSelector::mousePressed(MouseEvent& event)
{
    watch([&] { tyxDateSelector::mousePressed(event); });
}

void TrackedDateSelector::mouseDoubleClicked(MouseEvent& event)
{
    watch([&] { tyxDateSelector::mouseDoubleClicked(event); });
}

void TrackedDateSelector::mouseWheel(MouseEvent& event)
{
    watch([&] { tyxDateSelector::mouseWheel(event); });
}

void TrackedDateSelector::keyUp(KeyEvent& event)
{
    watch([&] { tyxDateSelector::keyUp(event); });
}

void TrackedDateSelector::keyDown(KeyEvent& event)
{
    watch([&] { tyxDateSelector::keyDown(event); });
}

void TrackedDateSelector::keyPageUp(KeyEvent& event)
{
    watch([&] { tyxDateSelector::keyPageUp(event); });
}

void TrackedDateSelector::keyPageDown(KeyEvent& event)
{
    watch([&] { tyxDateSelector::keyPageDown(event); });
}
