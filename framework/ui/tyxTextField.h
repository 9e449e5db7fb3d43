#pragma once
#include "framework/core/tyxPoint.h"
#include "framework/core/tyxProperty.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxTimer.h"
#include "framework/ui/tyxTimerHandler.h"

#include <cstdint>
#include <vector>

// Offers completions while the user types into a text field. Nothing in the framework
// sets one; a screen that wants a suggestion list installs it.
class tyxTextFieldSuggestionProvider {
public:
    virtual ~tyxTextFieldSuggestionProvider() = default;
    // Fills items for the text; each item's value is shown and its name is its key.
    virtual void suggest(const tyxString& text, std::vector<tyxProperty>& items) = 0;
    virtual void suggestionChosen(const tyxString& key) = 0;
};

// The single-line editor of every form. It paints itself in a fixed-pitch font with its
// own caret, selection and horizontal scrolling; the scroll position and mouse clicks
// are resolved by the next paint, so handlers that move the view repaint first and read
// the caret afterwards. Every edit raises a ChangeEvent (old value empty, new value the
// text); Enter raises an ActionEvent carrying the text.
class tyxTextField : public tyxComponent, public tyxTimerHandler {
public:
    tyxTextField();
    ~tyxTextField() override;
    tyxTextField(const tyxTextField&) = delete;
    tyxTextField& operator=(const tyxTextField&) = delete;

    // Sets the text and the committed copy and clears the validated mark; no event, and
    // the maximum length is not applied.
    void setText(const tyxString& newText);
    tyxString getText() const { return text; }
    // The text without the blanks around it, as entries are checked and stored.
    tyxString getTrimmedText() const
    {
        tyxString trimmed = text;
        trimmed.trim();
        return trimmed;
    }
    tyxString getCommittedText() const { return committedText; }
    void setHint(const tyxString& newHint);
    // Stars instead of the text and nothing put on the clipboard while on; off shows the
    // text again (a "Show" box beside a secret that reveals it while checked).
    void setPasswordMode(bool on = true);
    int isPasswordMode() const { return passwordMode; }
    // Positive counts limit typing and pasting; the current text is not cut.
    void setMaxLength(int count) { maxLength = count; }
    int getMaxLength() const { return maxLength; }
    void setKeyboardIconVisible(bool visible);
    // Only a number from now on (the numeric kind's rule of tyxTextFieldHelper): digits,
    // one point with at most decimals digits behind it and, when negativeAllowed, a
    // leading minus; typed and pasted text alike. The current text is not checked.
    void setNumeric(int decimals, bool negativeAllowed);
    bool isNumeric() const { return numericDecimals >= 0; }
    bool isNumberEntered() const;
    void setSuggestionProvider(tyxTextFieldSuggestionProvider* provider) { suggestionProvider = provider; }
    tyxString getChosenSuggestionKey() const { return chosenSuggestionKey; }
    // The suggestion list when a provider is set, then the ChangeEvent.
    void notifyChanged();

    // Editing state as the last operation or paint left it.
    int getCaretPosition() const { return caret; }
    int isSelecting() const { return selecting; }
    int getSelectionStart() const { return selectionStart; }
    int getSelectionEnd() const { return selectionEnd; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }
    const tyxRect& getTextRect() const { return textRect; }
    const tyxRect& getKeyboardIconRect() const { return keyboardIconRect; }

    int validate() override;
    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

    // Event handlers.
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
    void timerFired(std::int64_t timerId) override;

    static constexpr std::int64_t leftScrollTimerId = 1001;
    static constexpr std::int64_t rightScrollTimerId = 1002;
    static constexpr int scrollIntervalMs = 25;

private:
    // Editing (tyxTextField.cpp).
    int textLength() const { return text.length(); }
    void clampCaret();
    void spanSelection(); // start and end from the anchor and the caret
    void startOrExtendSelection(int from);
    // 1 when a non-empty selection was removed from the text.
    int deleteSelection();
    // deleteSelection with its repaint and change notice; false when nothing is selected,
    // so the caller goes on with its own edit.
    bool eraseSelection();
    // A plain move key at the edge the caret cannot pass still ends the selection.
    void endSelectionUnlessShifted(const KeyEvent& event);
    // The next paint scrolls the view so the caret shows.
    void fitCaretAtNextPaint();
    void insertCharacter(char16_t c);
    void selectAll();
    void copySelection();
    void cutSelection();
    void paste();

    // Mouse and timers (tyxTextFieldMouse.cpp).
    int isKeyboardIconShown() const;
    void placeCaretAt(int x, int y); // through a paint
    void stopTimers();
    void openKeyboard();
    // false when the field went while the list was out.
    bool showSuggestions();

    // Painting (tyxTextFieldPaint.cpp).
    tyxString displayText() const;
    void fitViewToCaret(tyxDrawable& drawable, const tyxString& display);
    void caretFromPendingPoint(tyxDrawable& drawable, const tyxString& display);
    void paintRun(tyxDrawable& drawable, const tyxString& display, int& caretX);

    int maxLength = -1;
    int numericDecimals = -1; // -1: any text
    bool numericNegative = false;
    tyxString text;
    tyxString committedText;
    tyxString hint;
    int passwordMode = 0;
    int keyboardIcon = 1;
    tyxTextFieldSuggestionProvider* suggestionProvider = nullptr;
    tyxString lastSuggestedText;
    tyxString chosenSuggestionKey;
    tyxTimer leftScrollTimer;
    tyxTimer rightScrollTimer;
    int firstVisible = 0;
    int lastVisible = -1;
    int caret = 0;
    int fitToCaret = 0;
    // The index the next fit keeps visible instead of the caret (-1: the caret), so a
    // deletion can refill the view from the right.
    int fitTarget = -1;
    int placeCaretAtMouse = 0;
    tyxPoint pendingPoint;
    int selecting = 0;
    int selectionAnchor = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    tyxRect textRect;
    tyxRect keyboardIconRect{0, 0, 1, 1};
    LifetimeFlag lifetime;
};
