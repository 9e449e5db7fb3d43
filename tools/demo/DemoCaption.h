#pragma once
#include "framework/ui/tyxComponent.h"

// Lines of text on the panel colour: the demo's stand-in for labels.
class DemoCaption : public tyxComponent {
public:
    explicit DemoCaption(const tyxString& text, int bold = 0);
    void setText(const tyxString& text);
    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

private:
    tyxString text;
    int bold;
};
