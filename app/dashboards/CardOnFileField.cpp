#include "app/dashboards/CardOnFileField.h"

#include "app/records/PaymentData.h"

void CardOnFileField::showCard(const tyxString& storedNumber)
{
    shownMask = storedNumber.isEmpty() ? tyxString() : PaymentData::maskCardNumber(storedNumber);
    setText(shownMask);
}

bool CardOnFileField::showsStoredCard() const { return !shownMask.isEmpty() && getText() == shownMask; }

bool CardOnFileField::holdsPartOfMask() const
{
    return !shownMask.isEmpty() && !showsStoredCard() && getText().contains(u"*", 1);
}

bool CardOnFileField::dropMask()
{
    if (!showsStoredCard())
        return false;
    setText(tyxString());
    notifyChanged();
    return true;
}

void CardOnFileField::keyTyped(KeyEvent& event)
{
    const auto c = static_cast<char16_t>(event.keyCode & 0xFFFF);
    // Select-all and copy leave the mask; anything else starts a new number.
    const bool keepsText = event.ctrlDown && (c == u'a' || c == u'A' || c == u'c' || c == u'C');
    if (isEnabled() && !keepsText)
        dropMask();
    tyxTextField::keyTyped(event);
}

void CardOnFileField::keyBackspace(KeyEvent& event)
{
    if (isEnabled() && dropMask())
        return;
    tyxTextField::keyBackspace(event);
}

void CardOnFileField::keyDelete(KeyEvent& event)
{
    if (isEnabled() && dropMask())
        return;
    tyxTextField::keyDelete(event);
}

void CardOnFileField::rightMousePressed(MouseEvent& event)
{
    if (!isEnabled() || !showsStoredCard()) {
        tyxTextField::rightMousePressed(event);
        return;
    }
    // The menu works on an empty field: a paste gives the new number alone, and a menu
    // left without one puts the mask back.
    const tyxString mask = shownMask;
    setText(tyxString());
    const LifetimeFlag::Token alive = lifetime.watch();
    tyxTextField::rightMousePressed(event);
    if (LifetimeFlag::isAlive(alive) && getText().isEmpty())
        setText(mask);
}
