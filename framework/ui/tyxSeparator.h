#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

// An etched line that divides a panel, horizontal or vertical; a horizontal one may be
// interrupted by a bold caption, placed by the alignment (0 towards the left, 2 towards
// the right, else centred) and editable through the language service by a right click.
class tyxSeparator : public tyxComponent {
public:
    tyxSeparator();
    ~tyxSeparator() override;

    // Neither repaints: screens set them while building.
    void setHorizontal(int flag) { horizontal = flag; }
    void setText(const tyxString& text) { caption = text; }
    tyxString getText() const { return caption; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

    // Event handlers.
    void rightMousePressed(MouseEvent& event) override;

private:
    tyxString caption;
    int horizontal = 1;
};
