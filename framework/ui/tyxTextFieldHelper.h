#pragma once
#include "framework/core/tyxPoint.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"

#include <cstdint>

class tyxComponent;
class tyxDrawable;
class tyxWindow;

// The editing engine of a single-line field whose value has a kind: free text, a custom
// mask, a number with limited decimals, an e-mail address, a telephone number, a date or
// a password. The field owns the value text and hands it in by reference; the engine
// keeps caret, selection and scroll position, applies the kind's rules to every typed or
// pasted character and paints the visible part with its own caret line.
//
// Key and mouse operations answer 1 when the field must repaint; the field compares the
// text before and after to know whether the value changed.
class tyxTextFieldHelper {
public:
    tyxTextFieldHelper() = default;
    virtual ~tyxTextFieldHelper() = default;

    static constexpr int plainKind = 1;
    static constexpr int maskKind = 3;
    static constexpr int numericKind = 6;
    static constexpr int dateKind = 7;
    static constexpr int emailKind = 14;
    static constexpr int passwordKind = 15;
    static constexpr int phoneKind = 16;
    static constexpr int numericMaximum = 99999999;
    static constexpr char16_t blankPlaceholder = u'_';

    // Menu commands of the clipboard menu.
    static constexpr int copyCommand = 2024;
    static constexpr int cutCommand = 2025;
    static constexpr int pasteCommand = 2026;

    int keyTyped(tyxString& text, char16_t character, bool ctrl, tyxComponent& field);
    int keyLeft(tyxString& text, bool ctrl, bool shift, tyxComponent& field);
    int keyRight(tyxString& text, bool ctrl, bool shift, tyxComponent& field);
    int keyHome(tyxString& text, bool shift, tyxComponent& field);
    int keyEnd(tyxString& text, bool shift, tyxComponent& field);
    int keyBackspace(tyxString& text, tyxComponent& field);
    int keyDelete(tyxString& text, tyxComponent& field);
    int keyInsert(tyxString& text, bool ctrl, bool shift, tyxComponent& field);
    // text is what the field shows: a zero amount is selected whole by the click.
    int mousePressed(const tyxString& text, const tyxPoint& point, bool shift, tyxComponent& field);
    int mouseDragged(const tyxPoint& point, tyxComponent& field);
    int mouseReleased(const tyxPoint& point);
    // The Copy/Paste/Cut menu at the screen point, owned by the window; 1 when a command
    // ran, 0 when the menu closed without one. Shows nothing for a password.
    int showClipboardMenu(const tyxPoint& screenPoint, tyxString& text, tyxWindow* owner);
    // Runs one of the menu's commands on the text (the menu's answer, or a test's).
    int runClipboardCommand(int command, tyxString& text);
    int focusGained(tyxComponent& field);
    int focusLost(tyxComponent& field);
    void paint(tyxDrawable& drawable, const tyxRect& box, tyxString& text, bool editing, tyxComponent& field);

    void setMask(const tyxString& newMask);
    void setPhoneMask();
    // A number: digits, one point followed by at most maxDecimals digits and, when
    // negativeAllowed, one leading minus.
    void setNumeric(int maxDecimals, bool negativeAllowed = false);
    void setEmail();
    // Kind 7: a custom mask "##/##/####" holding a display date.
    void setDate();
    // Kind 15: plain text shown as '*'; never copied or cut, no menu.
    void setPassword();
    void setPlain();

    int getKind() const { return inputKind; }
    bool isMask() const { return inputKind == maskKind || inputKind == dateKind; }
    bool isNumeric() const { return inputKind == numericKind; }
    bool isPhone() const { return inputKind == phoneKind; }
    bool isEmail() const { return inputKind == emailKind; }
    bool isPassword() const { return inputKind == passwordKind; }
    bool isMasked() const { return isMask() || isPhone(); }
    tyxString getMask() const { return mask; }
    int getDecimals() const { return decimals; }
    bool isNegativeAllowed() const { return negative; }

    // The numeric kind's rule for one character typed at the caret into text; every
    // field that takes only a number uses it.
    static bool numberTakes(const tyxString& text, int caret, char16_t c, int decimals, bool negativeAllowed);
    // Whether the whole text is a number of that shape (at least one digit).
    static bool isNumberText(const tyxString& text, int decimals, bool negativeAllowed);

    // The value without literals: letters and digits for a custom mask, digits for a
    // telephone mask; other kinds unchanged. The value is reduced too.
    tyxString filterValue(tyxString& out, tyxString& value) const;
    // Brings a masked value into its mask's form (run before every paint and edit).
    void normalizeValue(tyxString& value) const;
    // The mask with every placeholder blank.
    tyxString blankMask() const;
    // Whether the character may stand at the position of a mask character.
    static bool fitsPlaceholder(char16_t maskCharacter, char16_t c);
    static bool isPlaceholder(char16_t maskCharacter);

    // State, for the field and for tests.
    int getCaret() const { return caret; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }
    bool hasSelection(const tyxString& text) const;
    int getSelectionStart() const { return selectionStart; }
    int getSelectionEnd() const { return selectionEnd; }
    bool isSelectAll() const { return selectAll != 0; }
    const tyxRect& getEditBox() const { return editBox; }

private:
    void clampCaret(const tyxString& text);
    // 1 when a selected range was removed or blanked.
    int deleteSelection(tyxString& text);
    void dropSelection();
    void extendSelection(int from);
    // Applies the kind's rules to one character at the caret; true when it was taken.
    bool typeCharacter(tyxString& text, char16_t c);
    bool typeMasked(tyxString& text, char16_t c);
    // Types each character of the clipboard text as typing would; 1 when there was text.
    int paste(tyxString& text);
    void copyAll(const tyxString& text) const;
    int caretFromPoint(tyxDrawable& drawable, const tyxString& display, const tyxRect& textBox) const;
    int firstVisibleForCaret(tyxDrawable& drawable, const tyxString& display, int width) const;
    tyxString displayed(const tyxString& text) const;

    tyxPoint clickPoint;
    tyxRect editBox;
    int scrollPending = 0;
    int clickPending = 0;
    int selecting = 0;
    int selectAll = 0;
    int caret = 0;
    int firstVisible = 0;
    int lastVisible = 0;
    int selectionStart = 0;
    int selectionEnd = -1;
    int selectionAnchor = 0;
    int inputKind = plainKind;
    tyxString mask;
    int decimals = 20;
    bool negative = false;
};
