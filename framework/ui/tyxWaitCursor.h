#pragma once
#include "framework/ui/tyxComponent.h"

// The wait cursor over a component's window while a long step runs; the normal one after.
class tyxWaitCursor {
public:
    explicit tyxWaitCursor(tyxComponent& owner) : screen(owner) { screen.setCursor(4); }
    ~tyxWaitCursor() { screen.setCursor(1); }
    tyxWaitCursor(const tyxWaitCursor&) = delete;
    tyxWaitCursor& operator=(const tyxWaitCursor&) = delete;

private:
    tyxComponent& screen;
};
