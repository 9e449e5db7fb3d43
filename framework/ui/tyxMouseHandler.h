#pragma once
#include "framework/core/Event.h"

// Receives mouse input a control passes on to its screen, at once and on the user-interface thread. A component holds at most
// one handler of each kind and does not own it.
class tyxMouseHandler {
public:
    virtual ~tyxMouseHandler() = default;
    virtual void mouseEvent(MouseEvent& event) = 0;
};
