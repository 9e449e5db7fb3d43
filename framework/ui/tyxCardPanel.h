#pragma once
#include "framework/ui/tyxContainer.h"

#include <vector>

// A container of named cards (table panels) of which one is shown at a time. The
// current card is remembered by name and shown again when the panel is shown again.
class tyxCardPanel : public tyxContainer {
public:
    // One card: its name and the id of its component.
    class ComponentName {
    public:
        ComponentName(const tyxString& cardName, int cardId) : name(cardName), componentId(cardId) {}
        virtual ~ComponentName() = default;
        tyxString name;
        int componentId = 0;
    };

    tyxCardPanel();
    ~tyxCardPanel() override;

    // Null components and existing children are ignored; the first card is shown.
    void addCard(const tyxString& name, tyxComponent* component);
    // Shows the card of that name (ignoring case) and hides the others; an unknown name
    // hides them all.
    void showCard(const tyxString& name);
    // The same; without repaintWindow only the card panel repaints, not the window.
    void showCard(const tyxString& name, bool repaintWindow);
    void setParentShown(int flag);
    // 0 when a table-panel card refuses to be left.
    int allCardsCanLeave();
    tyxString getCurrentCardName() const { return currentCardName; }
    // The cards' names in the order added.
    std::vector<tyxString> getCardNames() const
    {
        std::vector<tyxString> names;
        for (const ComponentName& card : cards)
            names.push_back(card.name);
        return names;
    }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

private:
    tyxString currentCardName;
    std::vector<ComponentName> cards;
};
