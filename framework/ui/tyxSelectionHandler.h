#pragma once
#include "framework/core/Event.h"

// Receives a new selection in a list, grid, calendar or tab bar, at once and on the user-interface thread. A component holds at most
// one handler of each kind and does not own it.
class tyxSelectionHandler {
public:
    virtual ~tyxSelectionHandler() = default;
    virtual void selectionChanged(SelectionEvent& event) = 0;
};
