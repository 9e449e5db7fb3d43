/*
 * Paints a colour chart on the fixture's surface, then checks where the swatches lie, which
 * colours they show and which index a press reports. Presses call the chart directly and their
 * events are gathered in a log as text. The chart must be placed and painted before its pixels are
 * read.
 */
#include "InputFieldFixture.h"

#include "framework/ui/tyxColorChart.h"

namespace {

std::vector<int> rgbOf(const tyxColor& c) { return {c.red, c.green, c.blue}; }

class ColorChart : public ControlsFixture {};

} // namespace

TEST_F(ColorChart, SwatchesPressesAndColours)
{
    tyxColorChart chart;
    chart.setLocation(0, 0);
    chart.setSize(200, 100);
    chart.paint(&drawable, chart.getBounds());
    const tyxRect first = chart.getSwatchRect(0);
    EXPECT_EQ(first.x, 5);
    EXPECT_EQ(first.y, 5);
    EXPECT_EQ(first.width, 27);
    EXPECT_EQ(first.height, 18);
    // Swatches step by 32 across and 23 down, their size of 27 by 18 plus a gap of 5. Index 7 is
    // in the second column of the second row, so a row holds six.
    EXPECT_EQ(chart.getSwatchRect(7).x, 5 + 32);
    EXPECT_EQ(chart.getSwatchRect(7).y, 5 + 23);
    // The swatch shows its colour.
    const native::Color inside = at(first.x + 10, first.y + 8);
    EXPECT_EQ(inside, (native::Color{255, 255, 255}));
    EXPECT_EQ(at(chart.getSwatchRect(2).x + 10, chart.getSwatchRect(2).y + 8), (native::Color{255, 255, 0}));

    SelectionLog log;
    chart.setSelectionHandler(&log);
    struct Press {
        const char* name;
        int x;
        int y;
        bool twice;
        std::vector<std::string> indexes;
    };
    // Swatch 0 ends at 5 + 27 = 32 and the next begins at 37, so x 34 hits neither; y 25 lies
    // likewise between 23 and 28.
    for (const Press& p : {Press{"swatch 0", 10, 10, false, {"0"}}, Press{"gap between 0 and 1", 34, 10, false, {}},
                           Press{"gap below row 0", 10, 25, false, {}},
                           Press{"double click on 23", chart.getSwatchRect(23).x + 1, chart.getSwatchRect(23).y + 1,
                                 true, {"23", "23"}}}) {
        SCOPED_TRACE(p.name);
        log.events.clear();
        MouseEvent event;
        event.x = p.x;
        event.y = p.y;
        event.clickCount = 1;
        chart.mousePressed(event);
        // A double click comes as a press followed by this call, and each reports the swatch once.
        if (p.twice) {
            event.clickCount = 2;
            chart.mouseDoubleClicked(event);
        }
        std::vector<std::string> got;
        for (const SelectionEvent& e : log.events) {
            got.push_back(e.newText.toUtf8());
            EXPECT_EQ(e.value, e.newText);
            EXPECT_EQ(e.sourceId, chart.getId());
        }
        EXPECT_EQ(got, p.indexes);
    }

    tyxColor color(1, 2, 3);
    // Index 24 is the first past the end. A refused index must leave the caller's colour as it
    // was, here 1, 2, 3.
    EXPECT_FALSE(chart.getColor(24, color));
    EXPECT_FALSE(chart.getColor(-1, color));
    EXPECT_EQ(rgbOf(color), (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(chart.getColor(23, color));
    EXPECT_EQ(rgbOf(color), (std::vector<int>{221, 221, 219}));
}
