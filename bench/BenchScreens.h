// Screens of the program timed as their openers run them, for the screen benchmarks.
#pragma once

#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxWindow.h"

#include <functional>
#include <utility>

// A screen shown modal over the frame, as its opener shows it: once it is up, work runs on
// it (nothing by default) and it closes. Paints are counted.
template <class Screen>
class OpenedOnce : public Screen {
public:
    template <class... Args>
    explicit OpenedOnce(Args&&... args) : Screen(std::forward<Args>(args)...)
    {
    }
    void windowActivated(WindowEvent&) override
    {
        if (work) {
            const std::function<void(Screen&)> once = std::move(work);
            work = nullptr;
            once(*this);
        }
        this->close();
    }
    void paint(tyxDrawable* drawable, const tyxRect& rect) override
    {
        ++paints;
        Screen::paint(drawable, rect);
    }
    std::function<void(Screen&)> work;
    int paints = 0;
};
