/*
 * Paints a list into a surface and checks the scroll bar that appears at its right edge: where the
 * buttons, track and thumb lie, and which item a click or drag scrolls to. The list is painted
 * before it is clicked, because the tests read the bar's rectangles back from it. Clicks go
 * straight to the mouse handlers, and the list logs each scrollTo call for comparison. The last
 * test instead opens a dialog and drags the thumb with posted messages.
 */
#include "WindowFixture.h"

#include "framework/platform/Surface.h"
#include "framework/ui/tyxGraphics.h"

namespace {

// A list of items of which `fits` are shown.
class ItemList : public RecordingComponent {
public:
    int isScrollable() override { return 1; }
    std::int64_t getItemCount() override { return items; }
    std::int64_t getFirstVisibleItem() override { return first; }
    int getVisibleItemCount() override { return fits; }
    // Moves first as well as logging the call, so the next relative scroll starts from the new
    // position.
    void scrollTo(std::int64_t item) override
    {
        first = item;
        scrolls.push_back(item);
    }

    std::int64_t items = 0;
    std::int64_t first = 0;
    int fits = 10;
    std::vector<std::int64_t> scrolls;
};

class ScrollBar : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(screen.create(400, 400));
        drawable.getNativeGraphic()->attachDC(&screen);
    }

    // The list sits at x = 10 rather than 0, so a bar rectangle that ignored the component's own
    // position would be wrong by 10.
    void paint(ItemList& list, int height, std::int64_t items, std::int64_t first = 0)
    {
        list.setLocation(10, 0);
        list.setSize(120, height);
        list.items = items;
        list.first = first;
        list.paintAll(&drawable);
    }

    static MouseEvent at(int x, int y)
    {
        MouseEvent event;
        event.x = x;
        event.y = y;
        return event;
    }

    // Declared before drawable, which is attached to it: members are destroyed in reverse order,
    // so the surface goes last.
    native::Surface screen;
    tyxGraphics drawable;
};

// The limit is exact: 10 items in 10 places need no bar, the 11th brings it up. It then starts at
// 10 + 120 - 21 = 109.
TEST_F(ScrollBar, ShownOnlyWhenThereAreMoreItemsThanFit)
{
    ItemList list;
    paint(list, 300, 10);
    EXPECT_EQ(list.getScrollLineUp().width, 0);
    EXPECT_EQ(list.lastPaintRect.width, 120);

    paint(list, 300, 11);
    EXPECT_EQ(list.getScrollLineUp().x, 10 + 120 - 21);
    EXPECT_EQ(list.getScrollLineUp().width, 21);
    EXPECT_EQ(list.lastPaintRect.width, 99) << "the content is 21 pixels narrower";
}

TEST_F(ScrollBar, ButtonsTrackAndThumbFollowTheBarHeight)
{
    // Six buttons share the height, three above the track and three below. At 120 pixels, 6 * 21 =
    // 126 does not fit, so they shrink to 120 / 6 = 20. At 150 they keep 21, but the 24 pixels
    // left are too few for a track.
    struct {
        int height;
        int buttonHeight;
        bool hasTrack;
    } cases[] = {{150, 21, false}, {120, 20, false}, {300, 21, true}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.height);
        ItemList list;
        paint(list, entry.height, 40);
        EXPECT_EQ(list.getScrollToTop().y, 0);
        EXPECT_EQ(list.getScrollToTop().height, entry.buttonHeight);
        EXPECT_EQ(list.getScrollLineUp().y, 2 * entry.buttonHeight);
        EXPECT_EQ(list.getScrollToBottom().y, entry.height - entry.buttonHeight);
        EXPECT_EQ(list.getScrollLineDown().y, entry.height - 3 * entry.buttonHeight);
        EXPECT_EQ(list.getScrollThumb().height > 0, entry.hasTrack);
    }
}

TEST_F(ScrollBar, ThumbSitsInProportionAndStaysAboveTheLineDownButton)
{
    ItemList list;
    paint(list, 300, 40, 0);
    const tyxRect track = list.getScrollTrack();
    EXPECT_EQ(track.y, 63);
    EXPECT_EQ(track.height, 300 - 6 * 21);
    EXPECT_EQ(list.getScrollThumb().y, track.y);

    paint(list, 300, 40, 15); // 174 * 15 / 30 = 87
    EXPECT_EQ(list.getScrollThumb().y, track.y + 87);

    // The plain formula gives 174 * 30 / 30 = 174 and would put the thumb at 63 + 174 = 237, on
    // top of the line-down button. It is held at 237 - 20 = 217.
    paint(list, 300, 40, 30); // at the end: moved up to end just above line down
    EXPECT_EQ(list.getScrollThumb().y, list.getScrollLineDown().y - 20);
}

TEST_F(ScrollBar, ButtonsScrollOnReleaseInsideOnly)
{
    ItemList list;
    paint(list, 300, 40, 5);
    const tyxRect down = list.getScrollLineDown();
    // The press only marks the part; the release decides. Let go 40 pixels higher, outside the
    // 21-pixel button, it scrolls nothing.
    MouseEvent press = at(down.x + 5, down.y + 5);
    list.handleMousePressed(press);
    EXPECT_EQ(list.getPressedScrollPart(), tyxComponent::lineDownPart);
    MouseEvent outside = at(down.x + 5, down.y - 40);
    list.handleMouseReleased(outside);
    EXPECT_TRUE(list.scrolls.empty());
    EXPECT_EQ(list.count("released"), 0) << "a cancelled button press does not reach mouseReleased";

    // A page is the 10 visible items: from 5, down gives 15, while up would give -5 and stops at
    // 0. The bottom is 40 - 10 = 30, the last start that still fills the list.
    const struct {
        const char* name;
        tyxRect button;
        std::int64_t first;
        std::int64_t expected;
    } cases[] = {
        {"line down", list.getScrollLineDown(), 5, 6},  {"line up", list.getScrollLineUp(), 5, 4},
        {"page down", list.getScrollPageDown(), 5, 15}, {"page up", list.getScrollPageUp(), 5, 0},
        {"to bottom", list.getScrollToBottom(), 5, 30}, {"to top", list.getScrollToTop(), 5, 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Needed in each round, because scrollTo in the round before has moved first.
        list.first = entry.first;
        list.scrolls.clear();
        MouseEvent on = at(entry.button.x + 5, entry.button.y + 5);
        list.handleMousePressed(on);
        list.handleMouseReleased(on);
        ASSERT_EQ(list.scrolls.size(), 1u);
        EXPECT_EQ(list.scrolls[0], entry.expected);
    }

    paint(list, 300, 40, 0);
    list.scrolls.clear();
    for (const tyxRect& button : {list.getScrollLineUp(), list.getScrollPageUp(), list.getScrollToTop()}) {
        MouseEvent on = at(button.x + 5, button.y + 5);
        list.handleMousePressed(on);
        list.handleMouseReleased(on);
    }
    EXPECT_TRUE(list.scrolls.empty()) << "nothing above the first item";
}

TEST_F(ScrollBar, ClicksInTheTrackPageAndAPlainComponentGetsEverySlot)
{
    ItemList list;
    paint(list, 300, 40, 15);
    const tyxRect thumb = list.getScrollThumb();
    // With item 15 first the thumb starts at 63 + 87 = 150 and the track ends at 237, so this
    // point is still in the track. The press alone pages, without a release: 15 + 10 = 25.
    MouseEvent below = at(thumb.x + 5, thumb.getBottom() + 5);
    list.handleMousePressed(below);
    ASSERT_FALSE(list.scrolls.empty());
    EXPECT_EQ(list.scrolls.back(), 25);

    RecordingComponent plain;
    plain.setSize(100, 100);
    // x = 95 lies in the right-hand 21 pixels, where a bar would be; without one the component
    // must get the events itself.
    MouseEvent event = at(95, 50);
    plain.handleMousePressed(event);
    plain.handleMouseMoved(event);
    plain.handleMouseReleased(event);
    plain.handleMouseDoubleClicked(event);
    EXPECT_EQ(plain.calls, (std::vector<std::string>{"pressed", "moved", "released", "double"}));
}

// A list in a dialog, dragged by its thumb with real mouse messages.
class ListDialog : public ScriptedDialog {
public:
    void windowOpened(WindowEvent& event) override
    {
        getContentPanel()->addColumn(-1);
        getContentPanel()->addRow(-1);
        list.items = 40;
        getContentPanel()->add(&list, 0, 0);
        setSize(300, 301);
        ScriptedDialog::windowOpened(event);
    }
    ItemList list;
};

TEST_F(ScrollBar, DraggingTheThumbScrollsThroughTheItems)
{
    tyxFrame frame;
    ListDialog dialog;
    std::vector<std::int64_t> seen;
    dialog.onActivated = [&](ScriptedDialog&) {
        const tyxRect thumb = dialog.list.getScrollThumb();
        ASSERT_GT(thumb.height, 0);
        const tyxRect track = dialog.list.getScrollTrack();
        const int x = thumb.x + 5;
        // One at a time: the pointer position is the last one posted.
        post(dialog, mouse(native::MessageCode::leftButtonDown, x, thumb.y + 5));
        drainQueue();
        post(dialog, mouse(native::MessageCode::mouseMove, x, track.y + track.height / 2));
        drainQueue();
        post(dialog, mouse(native::MessageCode::mouseMove, x, track.getBottom() + 50));
        drainQueue();
        post(dialog, mouse(native::MessageCode::leftButtonUp, x, track.getBottom() + 50));
        native::Message close;
        close.code = native::MessageCode::close;
        native::postMessage(dialog.getHandle(), close);
    };
    ASSERT_EQ(dialog.showModal(&frame), 1);
    ASSERT_GE(dialog.list.scrolls.size(), 2u);
    // Half way down the track is about item 15. The wide limits leave room for where the thumb was
    // gripped and for rounding.
    EXPECT_GT(dialog.list.scrolls[0], 5);
    EXPECT_LT(dialog.list.scrolls[0], 25);
    EXPECT_EQ(dialog.list.scrolls.back(), 30) << "dragged to the bottom shows the last items";
    EXPECT_EQ(dialog.list.count("pressed"), 1);
    EXPECT_EQ(dialog.list.count("moved"), 0) << "a thumb drag is not a mouse move of the component";
}

} // namespace
