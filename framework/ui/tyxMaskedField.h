#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxTextFieldHelper.h"

// The single-line input for values with a shape: amounts and quantities (numeric),
// codes with a fixed pattern (custom mask), dates, and inside the on-screen keyboard
// telephone numbers, e-mail addresses and passwords. Caret, selection, the kind's rules
// and the drawing of the text are the engine's; the field owns the texts and the events.
// Every edit raises a ChangeEvent with the text before and after it and marks the
// window changed; Enter on a non-empty field raises an ActionEvent.
class tyxMaskedField : public tyxComponent {
public:
    tyxMaskedField();
    ~tyxMaskedField() override = default;
    tyxMaskedField(const tyxMaskedField&) = delete;
    tyxMaskedField& operator=(const tyxMaskedField&) = delete;

    // Displayed and committed text become the argument (a date field takes "YYYYMMDD"
    // and shows it as a display date); no event.
    void setText(const tyxString& text);
    // The value: the letters and digits of a custom mask, the digits of a telephone
    // mask, "YYYYMMDD" for a date, else the displayed text.
    tyxString getText() const;
    tyxString getDisplayedText() const { return displayedText; }
    tyxString getCommittedText() const { return committedText; }

    void setMask(const tyxString& mask);
    void setNumericMask(int decimals, bool negativeAllowed = false);
    void setPhoneMask();
    void setEmailMask();
    void setDateMask();
    // Shown as '*', never copied or cut, no menu.
    void setPasswordMask();
    // Back to free text (the kind of a new field).
    void setPlainMask();
    void setKeyboardIconVisible(bool visible);
    int getKind() const { return engine.getKind(); }
    const tyxTextFieldHelper& getEngine() const { return engine; }
    const tyxRect& getKeyboardTarget() const { return keyboardTarget; }
    // The on-screen keyboard layout of the field's kind.
    int keyboardKind() const;

    int validate() override;
    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void rightMousePressed(MouseEvent& event) override;
    void mouseMoved(MouseEvent& event) override;
    void keyTyped(KeyEvent& event) override;
    void keyLeft(KeyEvent& event) override;
    void keyRight(KeyEvent& event) override;
    void keyHome(KeyEvent& event) override;
    void keyEnd(KeyEvent& event) override;
    void keyInsert(KeyEvent& event) override;
    void keyDelete(KeyEvent& event) override;
    void keyBackspace(KeyEvent& event) override;
    void keyEnter(KeyEvent& event) override;
    void focusGained(FocusEvent& event) override;
    void focusLost(FocusEvent& event) override;

private:
    // After an engine edit: mark the window, repaint, and raise the change when the text
    // differs from before.
    void finishEdit(const tyxString& before, int result, bool markWindow);
    void raiseChange(const tyxString& oldText, const tyxString& newText);
    void openKeyboard();
    // A masked value in its mask's form, as the engine keeps it.
    void bringIntoForm();

    tyxTextFieldHelper engine;
    tyxString displayedText;
    tyxString committedText;
    tyxRect keyboardTarget{0, 0, 1, 1};
    int keyboardFlag = 1;
    LifetimeFlag lifetime;
};
