/*
 * Checks where the caption bar puts its minimise, maximise and close boxes, how it paints them and
 * which presses it reports to its listener. Painting works out the boxes and presses are compared
 * with them, so a bar that was never painted reports nothing. The last test does the same kind of
 * pixel check for the text margins of a status bar.
 */
#include "ControlsFixture.h"

#include "framework/ui/tyxCaptionBar.h"
#include "framework/ui/tyxCaptionBarListener.h"
#include "framework/ui/tyxStatusBar.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

// Keeps the calls in the order they arrive, so one comparison covers both which boxes were hit and
// in what sequence.
class BoxRecorder : public tyxCaptionBarListener {
public:
    void minimizeClicked() override { clicks.push_back("minimize"); }
    void maximizeClicked() override { clicks.push_back("maximize"); }
    void closeClicked() override { clicks.push_back("close"); }
    std::vector<std::string> clicks;
};

struct Box {
    int x, y, width, height;
};

void expectBox(const tyxRect& actual, const Box& expected, const char* which)
{
    SCOPED_TRACE(which);
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}

class CaptionBar : public ControlsFixture {
protected:
    MouseEvent pressAt(int x, int y)
    {
        MouseEvent event;
        event.x = x;
        event.y = y;
        event.clickCount = 1;
        return event;
    }
    tyxCaptionBar bar;
    BoxRecorder recorder;
};

TEST_F(CaptionBar, PlacesTheBoxesFromTheRight)
{
    struct Case {
        const char* name;
        int x, width, height;
        int minimize, maximize, close;
        Box expectedMinimize, expectedMaximize, expectedClose;
    };
    // In the narrow case the bar covers x 10 to 49, so close runs from 19 to 39. Maximise ends 5
    // pixels before it, at 14, and is cut off at the bar's left edge 10, which leaves a width of
    // 5. Minimise would end at 5, before the bar begins, so its width comes out as 5 - 10 + 1 =
    // -4, an empty box.
    const std::vector<Case> cases = {
        // right edge 299, close from 269 to 289, each next box 5 pixels further left
        {"all three", 0, 300, 30, 1, 1, 1, {219, 6, 21, 18}, {244, 6, 21, 18}, {269, 6, 21, 18}},
        {"16 high gives 12-pixel boxes", 0, 300, 16, 0, 0, 1, {0, 0, 0, 0}, {0, 0, 0, 0}, {269, 2, 21, 12}},
        {"no close box: maximise takes its place", 0, 300, 30, 1, 1, 0, {244, 6, 21, 18}, {269, 6, 21, 18},
         {0, 0, 0, 0}},
        {"narrow bar clips at its left edge", 10, 40, 30, 1, 1, 1, {10, 6, -4, 18}, {10, 6, 5, 18}, {19, 6, 21, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxCaptionBar caption;
        caption.setLocation(c.x, 0);
        caption.setSize(c.width, c.height);
        caption.setMinimizeButton(c.minimize);
        caption.setMaximizeButton(c.maximize);
        caption.setCloseButton(c.close);
        caption.paint(&drawable, caption.getBounds());
        expectBox(caption.getMinimizeBox(), c.expectedMinimize, "minimize");
        expectBox(caption.getMaximizeBox(), c.expectedMaximize, "maximize");
        expectBox(caption.getCloseBox(), c.expectedClose, "close");
    }
}

TEST_F(CaptionBar, PaintsTheGradientTitleAndCloseBox)
{
    bar.setSize(300, 30);
    bar.setTitle(u"Wholesale");
    bar.setCloseButton(1);
    bar.paint(&drawable, bar.getBounds());
    const native::Color white{255, 255, 255};
    EXPECT_GT(count(white, 20, 5, 150, 25), 20);       // the title in white
    EXPECT_EQ(at(270, 15).red > at(270, 15).blue, true); // the red close gradient
    EXPECT_EQ(at(150, 2).blue > at(150, 2).red, true);   // the blue caption gradient
}

TEST_F(CaptionBar, ReportsPressesOnShownBoxesOnly)
{
    bar.setSize(300, 30);
    bar.setListener(&recorder);
    MouseEvent beforePaint = pressAt(279, 15);
    bar.mousePressed(beforePaint); // never painted: every box is empty
    EXPECT_TRUE(recorder.clicks.empty());

    bar.setCloseButton(1);
    bar.setMaximizeButton(1);
    bar.setMinimizeButton(1);
    bar.paint(&drawable, bar.getBounds());
    // The middles of close, maximise and minimise, in that order, then a point on the bare bar
    // that must report nothing.
    for (int x : {279, 254, 229, 100}) {
        MouseEvent event = pressAt(x, 15);
        bar.mousePressed(event);
    }
    // Close starts at (269, 6) and measures 21 by 18, so its last column is 289 and its last row
    // 23.
    MouseEvent edge = pressAt(289, 23); // bottom right corner, edges included
    bar.mousePressed(edge);
    EXPECT_EQ(recorder.clicks, (std::vector<std::string>{"close", "maximize", "minimize", "close"}));

    recorder.clicks.clear();
    MouseEvent twice = pressAt(254, 15);
    twice.clickCount = 2;
    bar.mouseDoubleClicked(twice); // the second press of a double click toggles again
    EXPECT_EQ(recorder.clicks, (std::vector<std::string>{"maximize"}));
}

TEST_F(CaptionBar, OnlyTheCloseBoxShownIgnoresTheMaximisePlace)
{
    bar.setSize(300, 30);
    bar.setListener(&recorder);
    bar.setCloseButton(1);
    bar.paint(&drawable, bar.getBounds());
    // This is the middle of the maximise box when all three are shown. Hidden boxes stay empty, so
    // the press must not reach the listener.
    MouseEvent event = pressAt(254, 15);
    bar.mousePressed(event);
    EXPECT_TRUE(recorder.clicks.empty());
}

TEST_F(CaptionBar, StatusBarTextsKeepTenPixelsFromTheEdges)
{
    const native::Color panel{246, 246, 246};
    tyxStatusBar status;
    status.setSize(300, 24);
    status.setRightText(u"Logged In as Admin");
    status.paint(&drawable, status.getBounds());
    // Looks for the outermost columns that differ from the panel colour, starting at row 3 to stay
    // clear of the border lines checked below. The bar ends at column 299, so a margin of 10 puts
    // the last text column at 289 at most; the lower limit of 282 leaves room for blank space at
    // the end of the last letter.
    auto [first, last] = inkColumns(panel, 3, 24);
    EXPECT_GT(first, 100); // the left part stays empty
    EXPECT_LE(last, 289);
    EXPECT_GE(last, 282);
    EXPECT_EQ(at(150, 0), (native::Color{255, 255, 255}));
    EXPECT_EQ(at(150, 1), (native::Color{172, 168, 153}));

    screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
    // The right text is emptied so that the last inked column belongs to the left text.
    status.setRightText(u"");
    status.setText(u"Ready");
    status.paint(&drawable, status.getBounds());
    std::tie(first, last) = inkColumns(panel, 3, 24);
    EXPECT_GE(first, 10);
    EXPECT_LE(first, 13);
    EXPECT_LT(last, 100);
}

} // namespace
