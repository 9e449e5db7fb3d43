#pragma once
#include "framework/core/tyxColor.h"
#include "framework/ui/tyxDrawable.h"

// Keeps the device's colours across one drawing operation: read at construction, set
// back (background first, then text) when the scope ends, whatever happened inside.
class DrawingStateSaver {
public:
    explicit DrawingStateSaver(tyxDrawable& drawable)
        : target(drawable), background(drawable.getBackgroundColor()), text(drawable.getForegroundColor())
    {
    }
    ~DrawingStateSaver()
    {
        target.setBackgroundColor(background);
        target.setForegroundColor(text);
    }
    DrawingStateSaver(const DrawingStateSaver&) = delete;
    DrawingStateSaver& operator=(const DrawingStateSaver&) = delete;

    // The colours found at the start.
    const tyxColor& backgroundAtStart() const { return background; }
    const tyxColor& textAtStart() const { return text; }

private:
    tyxDrawable& target;
    tyxColor background;
    tyxColor text;
};
