// The vertical scroll bar every component can show along its right edge: the base
// decides, draws and operates it from the five scroll operations of the component.
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxDrawable.h"

#include <algorithm>

namespace {

// Fixed height in pixels, whatever the item count; the layout and the drag arithmetic both build
// on it.
constexpr int thumbHeight = 20;
// This must stay above thumbHeight: the thumb then fits its track, and the drag in
// handleMouseMoved never divides by zero.
constexpr int smallestTrackWithThumb = 31;

} // namespace

// Returns true and fills bar when the component needs a scroll bar; on false, bar is left
// untouched. This may call paint, so drawable must be ready for drawing.
bool tyxComponent::decideScrollBar(tyxDrawable* drawable, tyxRect& bar)
{
    if (isScrollable() != 1)
        return false;
    int visible = getVisibleItemCount();
    const std::int64_t count = getItemCount();
    bool barShown = false;
    // A count of zero or less can mean that the component has not been laid out yet. If it is
    // still so after the trial paint, the bar is shown whatever the item count.
    if (visible <= 0) {
        // Let the component work out how many items fit before deciding.
        paint(drawable, getBounds());
        visible = getVisibleItemCount();
        barShown = visible <= 0;
    }
    if (!barShown)
        barShown = count > visible;
    if (!barShown)
        return false;
    const int right = boundsX + boundsWidth - 1;
    // The bar lies inside the bounds, against the right edge: with boundsX 10 and width 100, right
    // is 109 and the bar covers x 89 to 109.
    bar.setBounds(right - (scrollBarWidth - 1), boundsY, scrollBarWidth, boundsHeight);
    // A component narrower than the bar gives its whole area to it, so the bar never sticks out on
    // the left.
    if (bar.x < boundsX)
        bar = getBounds();
    return true;
}

// Stores the geometry that the mouse handlers test against, then draws from it. From the top come
// to-top, page-up and line-up, then the track, then line-down, page-down and to-bottom.
void tyxComponent::layoutAndDrawScrollBar(tyxDrawable* drawable, const tyxRect& bar)
{
    const std::int64_t count = getItemCount();
    const std::int64_t first = getFirstVisibleItem();
    const std::int64_t visible = getVisibleItemCount();
    const std::int64_t last = first + visible - 1;

    // Six buttons share the height, none taller than the bar is wide. A bar of 21 by 200 gives 21
    // each and leaves a track of 74; at height 100 they get 16 each and only 4 remain, too little
    // for a thumb.
    const int h = std::min(bar.height / 6, bar.width);
    scrollToTop.setBounds(bar.x, bar.y, bar.width, h);
    scrollPageUp.setBounds(bar.x, bar.y + h, bar.width, h);
    scrollLineUp.setBounds(bar.x, bar.y + 2 * h, bar.width, h);
    scrollToBottom.setBounds(bar.x, bar.y + bar.height - h, bar.width, h);
    scrollPageDown.setBounds(bar.x, scrollToBottom.y - h, bar.width, h);
    scrollLineDown.setBounds(bar.x, scrollPageDown.y - h, bar.width, h);

    const int trackY = scrollLineUp.y + h;
    const int trackHeight = scrollLineDown.y - trackY;
    // The count test also guards the division below, since count - visible must be positive there.
    if (trackHeight < smallestTrackWithThumb || count <= 0 || count <= visible) {
        scrollTrack = tyxRect();
        scrollThumb = tyxRect();
    } else {
        scrollTrack.setBounds(bar.x, trackY, bar.width, trackHeight);
        // The offset is scaled over the full track in 64 bits, so long lists do not overflow the
        // product. With a track of 100, 50 items, 10 visible and first 20, it is 100 * 20 / 40 =
        // 50.
        const std::int64_t offset = (static_cast<std::int64_t>(trackHeight) * first) / (count - visible);
        int thumbY = trackY + static_cast<int>(offset);
        // Near the end of the list the scaled offset would push the thumb over the line-down
        // button: first 40 in the same example gives 100, which is cut back to 80.
        if (thumbY + thumbHeight - 1 > scrollLineDown.y - 1)
            thumbY = scrollLineDown.y - thumbHeight;
        scrollThumb.setBounds(scrollTrack.x, thumbY, scrollTrack.width, thumbHeight);
    }

    drawable->fillRectWithColor(bar, defaultBackgroundColor());
    const int upEnabled = first > 0 ? 1 : 0;
    const int downEnabled = last < count - 1 ? 1 : 0;
    drawable->drawUpArrowButton(scrollLineUp, upEnabled, pressedScrollPart == lineUpPart ? 1 : 0);
    drawable->drawPageUpButton(scrollPageUp, upEnabled, pressedScrollPart == pageUpPart ? 1 : 0, 1);
    drawable->drawScrollToTopButton(scrollToTop, upEnabled, pressedScrollPart == toTopPart ? 1 : 0, 1);
    drawable->drawDownArrowButton(scrollLineDown, downEnabled, pressedScrollPart == lineDownPart ? 1 : 0);
    drawable->drawPageDownButton(scrollPageDown, downEnabled, pressedScrollPart == pageDownPart ? 1 : 0, 1);
    drawable->drawScrollToBottomButton(scrollToBottom, downEnabled, pressedScrollPart == toBottomPart ? 1 : 0, 1);

    tyxRect thumb = scrollThumb;
    // Without a thumb the whole gap between the line buttons is filled instead. Only the local
    // copy changes; scrollThumb stays empty, so this area cannot be dragged.
    if (thumb.height <= 0) {
        const int top = scrollLineUp.getBottom() + 1;
        thumb.setBounds(bar.x, top, bar.width, scrollLineDown.y - top + 1);
    }
    drawable->fillTitleGradient(thumb, 0);
    drawable->drawBorder(thumb);
    drawable->drawBorder(bar);
}

void tyxComponent::scrollPageUpAction()
{
    const std::int64_t first = getFirstVisibleItem();
    if (first > 0)
        scrollTo(std::max<std::int64_t>(first - getVisibleItemCount(), 0));
}

// Moves by a full page but stops with the last item at the bottom. With 50 items, 10 visible and
// first 35, last is 44, newLast is limited to 49 and the new first is 40.
void tyxComponent::scrollPageDownAction()
{
    const std::int64_t count = getItemCount();
    const std::int64_t visible = getVisibleItemCount();
    const std::int64_t last = getFirstVisibleItem() + visible - 1;
    if (last < count - 1) {
        const std::int64_t newLast = std::min(last + visible, count - 1);
        scrollTo(std::max<std::int64_t>(newLast - visible + 1, 0));
    }
}

// Carries out a button's action on release. The limits are tested here because a button drawn as
// disabled still accepts a press.
void tyxComponent::performScrollPart(int part)
{
    const std::int64_t count = getItemCount();
    const std::int64_t first = getFirstVisibleItem();
    const std::int64_t visible = getVisibleItemCount();
    const std::int64_t last = first + visible - 1;
    switch (part) {
    case lineUpPart:
        if (first > 0)
            scrollTo(first - 1);
        break;
    case lineDownPart:
        // last is the inclusive index of the bottom item, so the list is at its end when last
        // equals count - 1.
        if (last < count - 1)
            scrollTo(first + 1);
        break;
    case pageUpPart: scrollPageUpAction(); break;
    case pageDownPart: scrollPageDownAction(); break;
    case toTopPart:
        if (first > 0)
            scrollTo(0);
        break;
    case toBottomPart:
        if (last < count - 1)
            scrollTo(std::max<std::int64_t>(count - visible, 0));
        break;
    default: return;
    }
    repaint();
}

// A press on a button only arms it; the scrolling follows on release. A press on the track pages
// at once, and one on the thumb starts a drag.
void tyxComponent::handleMousePressed(MouseEvent& event)
{
    thumbDragY = -1;
    if (isScrollable()) {
        const struct {
            const tyxRect* rect;
            int part;
        } buttons[] = {{&scrollLineUp, lineUpPart},     {&scrollLineDown, lineDownPart},
                       {&scrollPageUp, pageUpPart},     {&scrollPageDown, pageDownPart},
                       {&scrollToTop, toTopPart},       {&scrollToBottom, toBottomPart}};
        bool onButton = false;
        for (const auto& button : buttons)
            if (button.rect->contains(event.x, event.y)) {
                pressedScrollPart = button.part;
                onButton = true;
                repaint();
                break;
            }
        if (!onButton && scrollTrack.contains(event.x, event.y)) {
            if (event.y > scrollLineUp.getBottom() && event.y < scrollThumb.y) {
                scrollPageUpAction();
                repaint();
            } else if (event.y < scrollLineDown.y && event.y > scrollThumb.getBottom()) {
                scrollPageDownAction();
                repaint();
            } else if (scrollThumb.height > 0 && scrollThumb.y >= scrollTrack.y &&
                       scrollThumb.getBottom() <= scrollTrack.getBottom() && scrollThumb.contains(event.x, event.y)) {
                thumbDragY = event.y;
            }
        }
    }
    // The component gets the press even when the bar has used it, so an override must expect
    // points over the bar.
    mousePressed(event);
}

void tyxComponent::handleMouseReleased(MouseEvent& event)
{
    // The part is copied before the field is reset, so the repaint shows the button released while
    // the code below still knows which one it was.
    const int pressed = pressedScrollPart;
    thumbDragY = -1;
    pressedScrollPart = -1;
    repaint();
    if (isScrollable() && pressed != -1) {
        const tyxRect* rect = nullptr;
        switch (pressed) {
        case lineUpPart: rect = &scrollLineUp; break;
        case lineDownPart: rect = &scrollLineDown; break;
        case pageUpPart: rect = &scrollPageUp; break;
        case pageDownPart: rect = &scrollPageDown; break;
        case toTopPart: rect = &scrollToTop; break;
        case toBottomPart: rect = &scrollToBottom; break;
        default: break;
        }
        // Letting go outside the pressed button cancels it, like a button click.
        if (rect == nullptr || !rect->contains(event.x, event.y))
            return;
        // After a completed button action the release still goes on to mouseReleased; a cancelled
        // one has returned above and does not.
        performScrollPart(pressed);
    }
    mouseReleased(event);
}

// While the thumb is dragged, turns the pointer position into a first item. Moves that do not
// change y, and moves without a drag, go to mouseMoved.
void tyxComponent::handleMouseMoved(MouseEvent& event)
{
    if (thumbDragY > 0 && isScrollable()) {
        int x = 0;
        int y = 0;
        getMousePosition(x, y);
        const std::int64_t count = getItemCount();
        const std::int64_t visible = getVisibleItemCount();
        if (y != thumbDragY && scrollTrack.height > scrollThumb.height && count > 0 && count > visible) {
            const int trackBottom = scrollTrack.getBottom();
            // Keeps the thumb centred on the pointer, then limits it to the track: with a thumb of
            // 20 and y 149, newY is 140.
            int newY = y - scrollThumb.height / 2 + 1;
            newY = std::min(newY, trackBottom - scrollThumb.height + 1);
            newY = std::max(newY, scrollTrack.y);
            thumbDragY = y;
            scrollThumb.y = newY;
            // Both ends are set directly because the scaled formula is inexact there: with 1000
            // items, 10 visible and a free track of 80, the top position would give 1 * 990 / 80 =
            // 12 instead of 0.
            std::int64_t first = 0;
            if (scrollThumb.y <= scrollTrack.y)
                first = 0;
            else if (scrollThumb.getBottom() >= trackBottom)
                first = count - visible;
            else
                first = (static_cast<std::int64_t>(scrollThumb.y - scrollTrack.y + 1) * (count - visible)) /
                        (scrollTrack.height - scrollThumb.height);
            scrollTo(first);
            repaint();
            return;
        }
    }
    mouseMoved(event);
}

void tyxComponent::handleMouseDoubleClicked(MouseEvent& event)
{
    thumbDragY = -1;
    // The test covers everything from the bar's left edge rightwards, at any height, so the track
    // and thumb are included.
    if (isScrollable() && scrollLineUp.width > 0 && event.x >= scrollLineUp.x)
        return; // a double click on the bar is swallowed
    mouseDoubleClicked(event);
}
