#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxDateSelector.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/widgets/tyxTimeSelector.h"

#include <type_traits>

// A date or time selector that knows whether the user changed its value since the screen
// last set it. The selector always holds a value (today, 12:00 AM), so a form that must
// keep an empty stored value asks this before reading it back. A date selector shown no
// date ("" or "19000101") shows its fields empty until the user sets one: what it shows
// is what valueToStore gives.
template <class Selector, tyxString (Selector::*get)() const, void (Selector::*set)(const tyxString&)>
class TrackedSelector : public Selector {
public:
    // Sets the value, which counts as untouched again.
    void showValue(const tyxString& text)
    {
        (this->*set)(text);
        changedByUser = false;
        blank = text.isEmpty() || text == u"19000101";
        this->repaint();
    }
    bool isBlank() const { return blank && !changedByUser; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override
    {
        Selector::paint(drawable, rect);
        if constexpr (std::is_same_v<Selector, tyxDateSelector>) {
            if (drawable == nullptr || !isBlank() || !this->isShowing())
                return;
            for (int i = 0; i < 3; ++i) {
                const tyxRect& segment = this->getSegmentRect(i);
                const tyxRect& arrows = this->getUpButton(i);
                drawable->fillRectWithColor(tyxRect(segment.x + 1, segment.y + 1, arrows.x - segment.x - 2, segment.height - 2),
                                            defaultWindowColor());
            }
        }
    }
    bool isChangedByUser() const { return changedByUser; }
    // The value to store: the selector's when the user set it, else the stored one (a
    // selector showing today for no date is no answer of the user's).
    tyxString valueToStore(const tyxString& stored) const { return changedByUser ? (this->*get)() : stored; }

    void mousePressed(MouseEvent& event) override
    {
        watch([&] { Selector::mousePressed(event); });
    }
    void mouseDoubleClicked(MouseEvent& event) override
    {
        watch([&] { Selector::mouseDoubleClicked(event); });
    }
    void mouseWheel(MouseEvent& event) override
    {
        watch([&] { Selector::mouseWheel(event); });
    }
    void keyUp(KeyEvent& event) override
    {
        watch([&] { Selector::keyUp(event); });
    }
    void keyDown(KeyEvent& event) override
    {
        watch([&] { Selector::keyDown(event); });
    }
    void keyPageUp(KeyEvent& event) override
    {
        watch([&] { Selector::keyPageUp(event); });
    }
    void keyPageDown(KeyEvent& event) override
    {
        watch([&] { Selector::keyPageDown(event); });
    }

private:
    // Runs one input handler of the selector and notes whether it moved the value.
    template <typename Handler>
    void watch(Handler handler)
    {
        const tyxString before = (this->*get)();
        handler();
        if ((this->*get)() != before)
            changedByUser = true;
    }

    bool changedByUser = false;
    bool blank = false;
};

using TrackedDateSelector = TrackedSelector<tyxDateSelector, &tyxDateSelector::getDate, &tyxDateSelector::setDate>;
using TrackedTimeSelector =
    TrackedSelector<tyxTimeSelector, &tyxTimeSelector::getTime, &tyxTimeSelector::setTimeText>;
