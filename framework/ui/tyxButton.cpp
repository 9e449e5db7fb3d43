#include "framework/ui/tyxButton.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/ThemeRepaint.h"
#include "framework/platform/Image.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxPopupMenu.h"

int tyxButton::latestPressX = 0;
int tyxButton::latestPressY = 0;
int tyxButton::latestPressScreenX = 0;
int tyxButton::latestPressScreenY = 0;

namespace {

bool isSpace(const KeyEvent& event) { return (event.keyChar != 0 ? event.keyChar : event.keyCode) == u' '; }

} // namespace

tyxButton::tyxButton() { typeName = u"tyxButton"; }

tyxButton::~tyxButton() = default;

void tyxButton::setText(const tyxString& text)
{
    caption = translate(text);
    repaint();
}

void tyxButton::setStyle(int newStyle)
{
    style = newStyle;
    repaint();
}

void tyxButton::setImage(const tyxString& fileName, int alignmentCode)
{
    if (!fileName.isEmpty())
        hasImage = 1;
    imageAlignment = alignmentCode;
    imageFile = fileName;
    if (!fileName.isEmpty())
        native::Image::recheck(fileName.toUtf8());
    repaint();
}

void tyxButton::setDropDownItems(const std::vector<tyxProperty>& items)
{
    dropDownItems = items;
    dropDown = items.empty() ? 0 : 1;
}

int tyxButton::validate() { return 1; }

void tyxButton::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(rect);
    if (!isShowing())
        return;
    if (isThemeRepaint()) {
        background = defaultButtonColor();
        foreground = defaultButtonTextColor();
    }
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const bool imageOnly = style == imageStyle && caption.isEmpty() && !imageFile.isEmpty();

    int mouseX = 0, mouseY = 0;
    getMousePosition(mouseX, mouseY);
    const bool hover = isEnabled() && !pressed && containsPoint(mouseX, mouseY);
    // In the picture-only form the picture is drawn once, inset, below; the face gets none.
    // Under a picture the caption shows as given, as drawButton shows it; elsewhere in the
    // translation kept since the caption or the language last changed.
    const bool pictureAbove = style == imageStyle && !imageOnly && !imageFile.isEmpty();
    const tyxString none;
    const tyxString& shownCaption = imageOnly ? none : pictureAbove ? caption : translation.shown(caption);
    drawable->drawTranslatedButton(rect, shownCaption, isEnabled(), pressed, 0, 1, imageOnly ? tyxString() : imageFile,
                                   style == imageStyle ? 1 : 0, hover ? defaultSelectionColor() : background,
                                   hover ? defaultTextColor() : foreground);
    if (imageOnly) {
        tyxRect placed;
        drawable->drawImage(imageFile, tyxRect(rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4), shrinkToFitImage,
                            placed, 4);
    }
}

void tyxButton::fireAction()
{
    if (!isEnabled() || !isShowing())
        return;
    ActionEvent event = actionAtLatestPress(getId(), actionCommand);
    repaint();
    // The handler may close the dialog and destroy this button: nothing after it.
    fireActionEvent(event);
}

ActionEvent tyxButton::actionAtLatestPress(std::int64_t eventId, const tyxString& command) const
{
    ActionEvent event;
    event.id = eventId;
    event.sourceId = getId();
    event.text = command;
    event.actionCommand = command;
    event.x = latestPressX;
    event.y = latestPressY;
    event.screenX = latestPressScreenX;
    event.screenY = latestPressScreenY;
    return event;
}

void tyxButton::mousePressed(MouseEvent& event)
{
    if (!isEnabled() || !isShowing())
        return;
    setFocusedComponent(this);
    latestPressX = event.x;
    latestPressY = event.y;
    latestPressScreenX = event.screenX;
    latestPressScreenY = event.screenY;
    pressed = 1;
    repaint();
    if (dropDown)
        openDropDown();
}

void tyxButton::openDropDown()
{
    if (dropDownItems.empty()) {
        pressed = 0;
        repaint();
        return;
    }
    tyxPopupMenu menu;
    for (std::size_t i = 0; i < dropDownItems.size(); ++i)
        menu.addItem(dropDownItems[i].name, static_cast<int>(i) + 1, true);
    const LifetimeFlag::Token token = lifetime.watch();
    const int chosen = menu.show(latestPressScreenX, latestPressScreenY, getWindow());
    // The menu runs a loop of its own: the screen may have gone meanwhile.
    if (!LifetimeFlag::isAlive(token))
        return;
    pressed = 0;
    repaint();
    if (chosen < 1 || chosen > static_cast<int>(dropDownItems.size()))
        return;
    const tyxString& command = dropDownItems[static_cast<std::size_t>(chosen - 1)].value;
    ActionEvent choice = actionAtLatestPress(command.toLong(), command);
    fireActionEvent(choice);
}

void tyxButton::mouseReleased(MouseEvent& event)
{
    if (dropDown || !pressed)
        return;
    pressed = 0;
    repaint();
    if (containsPoint(event.x, event.y))
        fireAction();
}

void tyxButton::mouseDoubleClicked(MouseEvent& event)
{
    const LifetimeFlag::Token token = lifetime.watch();
    mousePressed(event);
    if (LifetimeFlag::isAlive(token))
        mouseReleased(event);
}

void tyxButton::mouseMoved(MouseEvent&) { repaint(); }

void tyxButton::keyTyped(KeyEvent& event)
{
    if (!isEnabled() || !isShowing() || !hasFocus() || !isSpace(event))
        return;
    pressed = 1;
    repaint();
    fireAction();
}

void tyxButton::focusGained(FocusEvent&)
{
    if (isEnabled() && isShowing())
        repaint();
}

void tyxButton::focusLost(FocusEvent&)
{
    if (isEnabled() && isShowing()) {
        pressed = 0;
        repaint();
    }
}

void setUpButtons(std::initializer_list<ButtonSetUp> buttons, tyxActionHandler* handler)
{
    for (const ButtonSetUp& entry : buttons) {
        entry.button->setText(entry.caption);
        entry.button->setImage(theApplication().getImagePath(entry.picture), 0);
        entry.button->setActionHandler(handler);
    }
}
