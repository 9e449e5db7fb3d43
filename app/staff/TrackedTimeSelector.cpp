#include "app/staff/TrackedTimeSelector.h"

void TrackedTimeSelector::showTime(const tyxString& text)
{
    setTimeText(text);
    changedByUser = false;
}

template <typename Handler>
void TrackedTimeSelector::watch(Handler handler)
{
    const tyxString before = getTime();
    handler();
    if (getTime() != before)
        changedByUser = true;
}

void TrackedTimeSelector::mousePressed(MouseEvent& event)
{
    watch([&] { tyxTimeSelector::mousePressed(event); });
}

void TrackedTimeSelector::mouseDoubleClicked(MouseEvent& event)
{
    watch([&] { tyxTimeSelector::mouseDoubleClicked(event); });
}

void TrackedTimeSelector::mouseWheel(MouseEvent& event)
{
    watch([&] { tyxTimeSelector::mouseWheel(event); });
}

void TrackedTimeSelector::keyUp(KeyEvent& event)
{
    watch([&] { tyxTimeSelector::keyUp(event); });
}

void TrackedTimeSelector::keyDown(KeyEvent& event)
{
    watch([&] { tyxTimeSelector::keyDown(event); });
}

void TrackedTimeSelector::keyPageUp(KeyEvent& event)
{
    watch([&] { tyxTimeSelector::keyPageUp(event); });
}

void TrackedTimeSelector::keyPageDown(KeyEvent& event)
{
    watch([&] { tyxTimeSelector::keyPageDown(event); });
}
