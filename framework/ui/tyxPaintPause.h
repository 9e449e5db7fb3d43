#pragma once
#include "framework/ui/tyxComponent.h"

#include <initializer_list>
#include <vector>

// Painting stays off while components are refilled, so each shows once, complete, when the
// pause ends. Cheap: a repaint only marks the component for the window's next paint, so the
// pause only matters where something paints at once (paintNow) while it lasts.
class tyxPaintPause {
public:
    explicit tyxPaintPause(tyxComponent& paused) : tyxPaintPause({&paused}) {}
    explicit tyxPaintPause(std::initializer_list<tyxComponent*> paused) : components(paused)
    {
        for (tyxComponent* component : components)
            component->setPaintEnabled(0);
    }
    ~tyxPaintPause()
    {
        // Turning painting back on repaints the component.
        for (tyxComponent* component : components)
            component->setPaintEnabled(1);
    }
    tyxPaintPause(const tyxPaintPause&) = delete;
    tyxPaintPause& operator=(const tyxPaintPause&) = delete;

private:
    std::vector<tyxComponent*> components;
};
