#include "framework/ui/tyxCardPanel.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxWindow.h"

namespace {

// Cards are table panels; anything else only keeps the flag.
void setCardShown(tyxComponent* card, int flag)
{
    if (auto* panel = dynamic_cast<tyxTablePanel*>(card))
        panel->setParentShown(flag);
    else if (card != nullptr)
        card->setParentShownFlag(flag);
}

} // namespace

tyxCardPanel::tyxCardPanel()
{
    typeName = u"tyxCardPanel";
    background = defaultBackgroundColor();
    inheritBackground = 0;
    paintsOwnBackground = true; // its paint fills its whole area itself
    foreground = defaultTextColor();
    focusable = 0;
}

tyxCardPanel::~tyxCardPanel() = default;

void tyxCardPanel::addCard(const tyxString& name, tyxComponent* component)
{
    if (component == nullptr || hasChild(component))
        return;
    component->setLocation(0, 0);
    component->setSize(0, 0);
    component->setParentShownFlag(getChildren().empty() ? 1 : 0);
    listChild(component);
    cards.emplace_back(name, component->getId());
    component->setParent(this);
    if (cards.size() == 1)
        showCard(name);
}

void tyxCardPanel::showCard(const tyxString& name) { showCard(name, true); }

void tyxCardPanel::showCard(const tyxString& name, bool repaintWindow)
{
    if (!isShowing()) {
        for (const ComponentName& card : cards)
            if (findComponentById(card.componentId) != nullptr && card.name.equalsIgnoreCase(name)) {
                currentCardName = card.name;
                break;
            }
        return;
    }
    setPaintEnabled(0);
    currentCardName = tyxString();
    for (const ComponentName& card : cards) {
        tyxComponent* component = findComponentById(card.componentId);
        if (component == nullptr)
            continue;
        if (card.name.equalsIgnoreCase(name)) {
            currentCardName = card.name;
            setCardShown(component, 1);
        } else {
            setCardShown(component, 0);
        }
    }
    setPaintEnabled(1);
    if (!repaintWindow)
        return;
    if (tyxWindow* owner = getWindow())
        owner->repaint();
}

void tyxCardPanel::setParentShown(int flag)
{
    parentShown = flag;
    for (const ComponentName& card : cards)
        setCardShown(findComponentById(card.componentId), 0);
    if (!flag || cards.empty())
        return;
    std::size_t index = 0;
    if (!currentCardName.isEmpty())
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (cards[i].name.equalsIgnoreCase(currentCardName)) {
                index = i;
                break;
            }
    if (findComponentById(cards[index].componentId) != nullptr)
        showCard(cards[index].name);
}

int tyxCardPanel::allCardsCanLeave()
{
    for (const ComponentName& card : cards) {
        tyxComponent* component = findComponentById(card.componentId);
        if (component != nullptr && component->getTypeName().equalsIgnoreCase(u"tyxTablePanel"))
            if (auto* panel = dynamic_cast<tyxTablePanel*>(component); panel != nullptr && panel->canLeave() == 0)
                return 0;
    }
    return 1;
}

void tyxCardPanel::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (!isShowing())
        return;
    drawable->fillBackground(rect);
    const tyxRect cardRect(rect.x - 1, rect.y - 1, rect.width, rect.height);
    for (tyxComponent* child : getChildren()) {
        if (child == nullptr)
            continue;
        if (child->isShowing()) {
            child->setLocation(cardRect.x, cardRect.y);
            child->setSize(cardRect.width, cardRect.height);
        } else {
            child->setLocation(0, 0);
            child->setSize(0, 0);
        }
    }
    if (borderShown)
        drawable->drawRectOutlineWithColor(cardRect, tyxColor(128, 128, 128));
    for (tyxComponent* child : getChildren())
        if (child != nullptr && child->isShowing() && cardRect.contains(child->getX(), child->getY()) &&
            cardRect.contains(child->getX() + child->getWidth() - 1, child->getY() + child->getHeight() - 1))
            child->paintAll(drawable);
}
