#pragma once
#include "framework/core/Event.h"

// Receives an edited value, at once and on the user-interface thread. A component holds at most
// one handler of each kind and does not own it.
class tyxDataChangeHandler {
public:
    virtual ~tyxDataChangeHandler() = default;
    virtual void dataChanged(ChangeEvent& event) = 0;
};
