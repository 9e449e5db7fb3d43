#include "framework/ui/tyxRadioButton.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxWindow.h"

#include <algorithm>

tyxRadioButton::tyxRadioButton()
{
    typeName = u"tyxRadioButton";
    alignment = columnLayout;
    setActionHandler(nullptr);
}

tyxRadioButton::~tyxRadioButton() = default;

void tyxRadioButton::addOption(const tyxString& caption, int value)
{
    RadioOption option;
    option.caption = caption;
    option.value = value;
    options.push_back(option);
    repaint();
}

void tyxRadioButton::setHorizontal(bool flag)
{
    alignment = flag ? rowLayout : columnLayout;
    repaint();
}

void tyxRadioButton::markWindowChanged()
{
    if (tyxWindow* owner = getWindow())
        owner->setDataChanged(1);
}

void tyxRadioButton::setSelectedText(const tyxString& caption)
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].caption.compareIgnoreCase(caption) != 0)
            continue;
        selected = static_cast<int>(i);
        markWindowChanged();
        repaint();
        return;
    }
}

tyxString tyxRadioButton::getSelectedText() const
{
    if (selected < 0 || selected >= static_cast<int>(options.size()))
        return {};
    return options[static_cast<std::size_t>(selected)].caption;
}

int tyxRadioButton::validate()
{
    setValidated(1);
    // Any chosen option satisfies a required group, the first one included.
    if (!required || (selected >= 0 && selected < static_cast<int>(options.size())))
        return 1;
    repaint();
    return 0;
}

void tyxRadioButton::paint(tyxDrawable* drawable, const tyxRect&)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    const tyxRect bounds = getBounds();
    drawable->fillBackground(bounds);
    if (!isShowing())
        return;
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    drawable->setForegroundColor(defaultTextColor());
    for (RadioOption& option : options)
        option.rectangle = tyxRect();
    const int h = std::min(drawable->getTextHeight(u"AAA") + 2, bounds.height);
    const int right = bounds.x + bounds.width - 1;
    const int bottom = bounds.y + bounds.height - 1;
    const bool mirrored = isRightToLeft();
    lastVisible = firstVisible - 1;
    if (alignment == rowLayout) {
        int position = mirrored ? right - 22 : bounds.x + 22;
        const int top = h < bounds.height ? bounds.y + (bounds.height - h) / 2 : bounds.y + 10;
        for (int i = std::max(0, firstVisible); i < static_cast<int>(options.size()); ++i) {
            RadioOption& option = options[static_cast<std::size_t>(i)];
            const int boxWidth = drawable->getTextWidth(option.caption) + 10;
            if (!mirrored) {
                const int boxRight = position + h + 2 + boxWidth - 1;
                if (boxRight > right)
                    break;
                option.rectangle = tyxRect(position, top, boxRight - position + 1, h);
                position = option.rectangle.x + option.rectangle.width - 1 + 5;
            } else {
                const int markLeft = position - h;
                const int boxLeft = markLeft - 2 - boxWidth;
                if (boxLeft < bounds.x)
                    break;
                option.rectangle = tyxRect(boxLeft, top, position - boxLeft, h);
                position = option.rectangle.x - h - 4;
            }
            lastVisible = i;
            drawable->drawRadioButton(option.rectangle, option.caption, i == selected ? 1 : 0, isEnabled());
        }
        return;
    }
    const int usableLeft = bounds.x + 4;
    const int usableWidth = std::max(0, (bounds.x + bounds.width - 8) - usableLeft);
    int rowTop = bounds.y;
    for (int i = std::max(0, firstVisible); i < static_cast<int>(options.size()); ++i) {
        RadioOption& option = options[static_cast<std::size_t>(i)];
        if (rowTop + h - 1 > bottom)
            break;
        option.rectangle = tyxRect(usableLeft, rowTop, usableWidth, h);
        rowTop = option.rectangle.y + h - 1 + 5;
        lastVisible = i;
        drawable->drawRadioButton(option.rectangle, option.caption, i == selected ? 1 : 0, isEnabled());
    }
}

int tyxRadioButton::optionAt(int x, int y)
{
    const int count = static_cast<int>(options.size());
    if (firstVisible < 0 || firstVisible >= count)
        firstVisible = 0;
    if (lastVisible < firstVisible || lastVisible >= count)
        lastVisible = count - 1;
    for (int i = firstVisible; i <= lastVisible && i < count; ++i)
        if (options[static_cast<std::size_t>(i)].rectangle.contains(x, y))
            return i;
    return -1;
}

void tyxRadioButton::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxRadioButton::mousePressed(MouseEvent& event)
{
    if (!isEnabled() || !isShowing())
        return;
    setFocusedComponent(this);
    const int hit = optionAt(event.x, event.y);
    if (hit < 0)
        return;
    selected = hit;
    repaint();
    const RadioOption& option = options[static_cast<std::size_t>(hit)];
    ActionEvent action;
    action.id = option.value;
    action.sourceId = getId();
    action.text = option.caption;
    markWindowChanged();
    fireActionEvent(action);
}

void tyxRadioButton::rightMousePressed(MouseEvent& event)
{
    const int hit = optionAt(event.x, event.y);
    if (hit < 0)
        return;
    tyxPoint point(event.x, event.y);
    clientToScreen(point);
    const LifetimeFlag::Token alive = lifetime.watch();
    if (editLabelTranslation(this, point, options[static_cast<std::size_t>(hit)].caption, true) == 1 &&
        LifetimeFlag::isAlive(alive))
        repaint();
}

void tyxRadioButton::scrollBack()
{
    if (!isEnabled() || !isShowing() || firstVisible <= 0)
        return;
    --firstVisible;
    --lastVisible;
    repaint();
}

void tyxRadioButton::scrollOn()
{
    if (!isEnabled() || !isShowing() || lastVisible >= static_cast<int>(options.size()) - 1)
        return;
    ++firstVisible;
    ++lastVisible;
    repaint();
}

void tyxRadioButton::keyLeft(KeyEvent&)
{
    if (alignment == rowLayout)
        scrollBack();
}

void tyxRadioButton::keyRight(KeyEvent&)
{
    if (alignment == rowLayout)
        scrollOn();
}

void tyxRadioButton::keyUp(KeyEvent&)
{
    if (alignment != rowLayout)
        scrollBack();
}

void tyxRadioButton::keyDown(KeyEvent&)
{
    if (alignment != rowLayout)
        scrollOn();
}

void tyxRadioButton::focusGained(FocusEvent&) { repaint(); }
void tyxRadioButton::focusLost(FocusEvent&) { repaint(); }
