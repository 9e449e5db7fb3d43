#pragma once
#include "framework/core/tyxString.h"

// How a screen inside a dialog reports back to it: its status line, and the end of its
// work (saved nonzero with the id of what was saved).
class tyxDialogListener {
public:
    virtual ~tyxDialogListener() = default;
    virtual void finish(int saved, const tyxString& id) = 0;
    virtual void setStatusText(const tyxString& text) = 0;
};
