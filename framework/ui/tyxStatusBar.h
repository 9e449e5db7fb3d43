#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

// The strip along the bottom of the main frame: a text at the left and one at the right,
// each kept 10 pixels from its edge.
class tyxStatusBar : public tyxComponent {
public:
    tyxStatusBar();
    ~tyxStatusBar() override;

    // Neither repaints; the texts show at the next paint.
    void setText(const tyxString& text) { leftText = text; }
    void setRightText(const tyxString& text) { rightText = text; }
    tyxString getText() const { return leftText; }
    tyxString getRightText() const { return rightText; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

private:
    tyxString leftText;
    tyxString rightText;
};
