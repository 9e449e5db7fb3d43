#include "framework/ui/tyxCaptionBar.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxCaptionBarListener.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

#include <algorithm>

namespace {

const tyxColor white(255, 255, 255);
constexpr int boxWidth = 20; // the box runs from right - 20 to right, both included
constexpr int boxGap = 5;
constexpr int rightMargin = 10;
constexpr int maxBoxHeight = 18;

} // namespace

tyxCaptionBar::tyxCaptionBar() { typeName = u"tyxCaptionBar"; }

tyxCaptionBar::~tyxCaptionBar() = default;

void tyxCaptionBar::setTitle(const tyxString& text) { title = translate(text); }

tyxRect tyxCaptionBar::placeBox(const tyxRect& bar, int right, int boxHeight)
{
    const int left = std::max(right - boxWidth, bar.x);
    return tyxRect(left, bar.y + (bar.height - boxHeight) / 2, right - left + 1, boxHeight);
}

void tyxCaptionBar::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    minimizeBox = tyxRect();
    maximizeBox = tyxRect();
    closeBox = tyxRect();
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(rect);
    if (!isShowing())
        return;
    drawable->fillCaptionGradient(rect, 1);
    drawable->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    drawable->setForegroundColor(white);
    drawable->drawText(tyxString(u"   ") + title, rect, 0, 1, 1);

    const int boxHeight = std::min(rect.height - 4, maxBoxHeight);
    int right = rect.getRight() - rightMargin;
    if (showClose) {
        closeBox = placeBox(rect, right, boxHeight);
        drawable->fillCloseButtonGradient(closeBox, 1);
        drawable->setForegroundColor(white);
        drawable->drawText(u"X", closeBox, 4, 1, 1);
        drawable->drawRectOutlineWithColor(closeBox, white);
        right = closeBox.x - boxGap;
    }
    if (showMaximize) {
        maximizeBox = placeBox(rect, right, boxHeight);
        drawable->drawRectOutlineWithColor(maximizeBox, white);
        right = maximizeBox.x - boxGap;
    }
    if (showMinimize) {
        minimizeBox = placeBox(rect, right, boxHeight);
        drawable->setForegroundColor(white);
        drawable->drawText(u"-", minimizeBox, 4, 1, 1);
        drawable->drawRectOutlineWithColor(minimizeBox, white);
    }
    drawable->drawBorder(rect);
}

void tyxCaptionBar::mousePressed(MouseEvent& event)
{
    if (listener == nullptr)
        return;
    if (closeBox.contains(event.x, event.y)) {
        if (showClose)
            listener->closeClicked();
        return;
    }
    if (maximizeBox.contains(event.x, event.y)) {
        if (showMaximize)
            listener->maximizeClicked();
        return;
    }
    if (minimizeBox.contains(event.x, event.y) && showMinimize)
        listener->minimizeClicked();
}

void tyxCaptionBar::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }
