#include "framework/ui/tyxSeparator.h"

#include "framework/core/ThemeRepaint.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

namespace {

// How close to its edge a caption aligned left or right sits.
constexpr int captionInset = 30;

} // namespace

tyxSeparator::tyxSeparator()
{
    typeName = u"tyxSeparator";
    background = defaultBackgroundColor();
    foreground = defaultTextColor();
    alignment = 0;
    focusable = 0;
}

tyxSeparator::~tyxSeparator() = default;

void tyxSeparator::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr)
        return;
    if (isThemeRepaint()) {
        background = defaultBackgroundColor();
        foreground = defaultTextColor();
    }
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(rect);
    if (!isShowing())
        return;
    if (!horizontal) {
        drawable->drawEtchedVerticalLine(rect.x + rect.width / 2, rect.y, rect.height);
        return;
    }
    drawable->drawEtchedHorizontalLine(rect.x, rect.y + rect.height / 2, rect.width);
    if (caption.isEmpty())
        return;

    drawable->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    // Translated at paint so an edit through the right-click menu shows at once.
    const tyxString text = tyxString(u" ") + translate(caption) + u" ";
    const int width = drawable->getTextWidth(text);
    if (width > rect.width)
        return;
    int left = rect.x + (rect.width - width) / 2;
    if (alignment == 0 && left - rect.x > captionInset)
        left = rect.x + captionInset;
    else if (alignment == 2 && rect.getRight() - left - width > captionInset)
        left = rect.getRight() - captionInset - width;
    const tyxRect box(left, rect.y, width, rect.height);
    drawable->fillRectWithColor(box, getBackgroundColor());
    drawable->setForegroundColor(getForegroundColor());
    drawable->drawText(text, box, 0, 1, 1);
}

void tyxSeparator::rightMousePressed(MouseEvent& event)
{
    if (caption.isEmpty())
        return;
    if (editLabelTranslation(this, tyxPoint(event.screenX, event.screenY), caption, true) != 0)
        repaint();
}
