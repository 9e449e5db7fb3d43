#pragma once
#include "framework/core/tyxColor.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"

// One colour as a filled box; a press opens the colour dialog, and an accepted colour
// becomes the field's. No event: owners read getColor when they save.
class tyxColorChooserField : public tyxComponent {
public:
    tyxColorChooserField();
    ~tyxColorChooserField() override;

    void setColor(const tyxColor& newColor);
    tyxColor getColor() const { return color; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;

private:
    tyxColor color{0, 0, 0};
    LifetimeFlag lifetime;
};
