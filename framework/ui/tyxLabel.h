#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

// The static caption of the screens: one line of text in the label's font and colours,
// placed by the alignment code (right by default), optionally framed or underlined.
// Its text is shown as given, never translated. It takes no focus and raises no events;
// a right click offers "Copy".
//
// Inside a table panel with inherit-background on (the default) it takes the panel's
// background, and the panel's foreground while its own is the default text colour.
class tyxLabel : public tyxComponent {
public:
    tyxLabel();
    ~tyxLabel() override;

    void setText(const tyxString& text);
    tyxString getText() const { return caption; }
    // No repaint. Border and underline are never both drawn: the border wins.
    void setUnderline(bool flag) { underline = flag ? 1 : 0; }
    // 1 the whole rectangle, 3 a one-line band at the bottom, 4 a centred band.
    void setVerticalPlacement(int code) { verticalPlacement = code; }
    // Wrapped over several lines (drawLabelText with the effect code).
    void setMultiLine(int flag, int effect = 1)
    {
        multiLine = flag;
        wrapEffect = effect;
    }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    int validate() override;

    // Event handlers.
    void rightMousePressed(MouseEvent& event) override;

    static constexpr int copyCommand = 2024;

private:
    int multiLine = 0;
    int wrapEffect = 1;
    tyxString caption;
    int verticalPlacement = 1;
    int underline = 0;
};
