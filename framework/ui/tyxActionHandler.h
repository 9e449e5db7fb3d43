#pragma once
#include "framework/core/Event.h"

// Receives a command from a control or a native menu, at once and on the user-interface thread. A component holds at most
// one handler of each kind and does not own it.
class tyxActionHandler {
public:
    virtual ~tyxActionHandler() = default;
    virtual void actionPerformed(ActionEvent& event) = 0;
};
