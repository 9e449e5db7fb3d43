#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxRect.h"
#include "framework/ui/tyxComponent.h"

#include <vector>

// A fixed palette of 24 colours as bevelled swatches, six by four. A press on a swatch
// raises a selection event with the index as decimal text in newText, text and value.
class tyxColorChart : public tyxComponent {
public:
    static constexpr int colorCount = 24;

    tyxColorChart();
    ~tyxColorChart() override;

    // False, colour unchanged, outside 0 to 23.
    bool getColor(int index, tyxColor& color) const;
    // The swatch of the last paint.
    tyxRect getSwatchRect(int index) const;

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;

private:
    struct PaletteEntry {
        tyxColor color;
        tyxRect swatch;
    };
    std::vector<PaletteEntry> palette;
    int swatchColumns = 6;
    int swatchRows = 4;
};
