#include "framework/ui/tyxCheckBox.h"

#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxWindow.h"

tyxCheckBox::tyxCheckBox() : actionId(getId())
{
    typeName = u"tyxCheckBox";
    alignment = 0;
}

tyxCheckBox::~tyxCheckBox() = default;

void tyxCheckBox::setText(const tyxString& text)
{
    caption = text;
    repaint();
}

void tyxCheckBox::markWindowChanged()
{
    if (tyxWindow* owner = getWindow())
        owner->setDataChanged(1);
}

void tyxCheckBox::setChecked(bool flag)
{
    checked = flag ? 1 : 0;
    markWindowChanged();
    repaint();
}

int tyxCheckBox::validate() { return 1; }

int tyxCheckBox::toggle()
{
    if (!isEnabled() || !isShowing())
        return 0;
    checked = checked ? 0 : 1;
    repaint();
    ActionEvent event;
    event.id = actionId;
    event.text = caption;
    event.sourceId = getId();
    markWindowChanged();
    fireActionEvent(event);
    return 1;
}

void tyxCheckBox::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(rect);
    if (!isShowing())
        return;
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    // Translated here, not when set, so a text changed through the right-click menu
    // shows at the next paint.
    drawable->drawCheckBox(rect, translate(caption), checked, isEnabled(), hasFocus(), alignment, 0);
}

void tyxCheckBox::pressAndToggle()
{
    pressed = 1;
    repaint();
    const LifetimeFlag::Token token = lifetime.watch();
    toggle();
    // The handler may have closed the screen that holds this box.
    if (!LifetimeFlag::isAlive(token))
        return;
    pressed = 0;
    repaint();
}

void tyxCheckBox::mousePressed(MouseEvent&)
{
    if (!isEnabled() || !isShowing())
        return;
    setFocusedComponent(this);
    pressAndToggle();
}

void tyxCheckBox::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxCheckBox::keyTyped(KeyEvent& event)
{
    if (!isEnabled() || !isShowing() || !hasFocus())
        return;
    if ((event.keyChar != 0 ? event.keyChar : event.keyCode) != u' ')
        return;
    pressAndToggle();
}

void tyxCheckBox::rightMousePressed(MouseEvent& event)
{
    // The menu and the dialog run loops of their own, in which this box may be destroyed.
    const LifetimeFlag::Token token = lifetime.watch();
    const tyxString label = caption;
    if (editLabelTranslation(this, tyxPoint(event.screenX, event.screenY), label, true) != 0 &&
        LifetimeFlag::isAlive(token))
        repaint();
}

void tyxCheckBox::focusGained(FocusEvent&) { repaint(); }

void tyxCheckBox::focusLost(FocusEvent&) { repaint(); }
