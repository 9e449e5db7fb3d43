#pragma once
#include "framework/ui/tyxDrawable.h"

// The screen drawing context: a window's front surface or its back buffer, and the
// context on which text is measured once a device is attached. Adds nothing to
// tyxDrawable; the type tells window code from printer code.
class tyxGraphics : public tyxDrawable {
public:
    tyxGraphics();
    ~tyxGraphics() override;
};
