#pragma once
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxTextField.h"

// The text field of a payment card kept on file. A stored number is shown masked to its
// last four digits and never in the clear; the first edit (a typed character, Backspace,
// Delete or a paste) empties the field, so whatever the user types is a whole new number.
class CardOnFileField : public tyxTextField {
public:
    // The stored number's masked form, or an empty field when there is none.
    void showCard(const tyxString& storedNumber);
    // True while the field still shows the stored number's mask untouched.
    bool showsStoredCard() const;
    // True when the text still holds mask characters though it is no longer the mask
    // (an edit the field could not catch, such as the on-screen keyboard's).
    bool holdsPartOfMask() const;

    void keyTyped(KeyEvent& event) override;
    void keyBackspace(KeyEvent& event) override;
    void keyDelete(KeyEvent& event) override;
    void rightMousePressed(MouseEvent& event) override;

private:
    // Empties the field when it shows the mask; true when it did.
    bool dropMask();

    tyxString shownMask;
    LifetimeFlag lifetime;
};
