#include "ControlsFixture.h"

#include "framework/ui/tyxSeparator.h"

#include <vector>

namespace {

class Separator : public ControlsFixture {
protected:
    // Where the grey top row of the etched line is broken by the caption box: the first
    // and last column of the gap, or -1 and -1 when the line runs through.
    std::pair<int, int> gapInLine(int row, int width)
    {
        const native::Color grey{128, 128, 128};
        int first = -1, last = -1;
        for (int x = 0; x < width - 1; ++x) // a line leaves out its end point
            if (!(at(x, row) == grey)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        return {first, last};
    }
};

TEST_F(Separator, PlacesTheCaptionByAlignment)
{
    drawable.setFont(u"Arial", 10, 1, 0, 0);
    const int captionWidth = drawable.getTextWidth(u" Totals ");
    struct Case {
        const char* name;
        int alignment;
        int expectedLeft;
    };
    const std::vector<Case> cases = {
        {"left: 30 pixels from the left edge", 0, 30},
        {"right: 30 pixels from the right edge", 2, 399 - 30 - captionWidth},
        {"centred", 4, (400 - captionWidth) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
        tyxSeparator separator;
        separator.setSize(400, 20);
        separator.setText(u"Totals");
        separator.setAlignment(c.alignment);
        separator.paint(&drawable, separator.getBounds());
        const auto [first, last] = gapInLine(10, 400);
        EXPECT_EQ(first, c.expectedLeft);
        EXPECT_EQ(last, c.expectedLeft + captionWidth - 2); // fills stop short of their right column
    }
}

TEST_F(Separator, DrawsOnlyTheLineWhenTheCaptionDoesNotFitOrItIsVertical)
{
    tyxSeparator narrow;
    narrow.setSize(30, 20);
    narrow.setText(u"A caption far wider than thirty pixels");
    narrow.paint(&drawable, narrow.getBounds());
    EXPECT_EQ(gapInLine(10, 30).first, -1);

    screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
    tyxSeparator vertical;
    vertical.setHorizontal(0);
    vertical.setSize(20, 100);
    vertical.setText(u"Ignored");
    vertical.paint(&drawable, vertical.getBounds());
    const native::Color grey{128, 128, 128};
    EXPECT_EQ(count(grey, 10, 0, 11, 100), 99); // the etched column at the middle, end point left out
    EXPECT_EQ(count(native::Color{0, 0, 0}, 0, 0, 20, 100), 0); // no caption ink
}

} // namespace
