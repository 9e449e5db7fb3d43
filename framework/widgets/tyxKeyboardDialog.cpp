/*
 * Shows an on-screen keyboard that types into one of two input controls, chosen by the keyboard
 * kind. The constructor prepares the control, and windowOpened lays out the dialog and fills a
 * letter pad and a number pad. Each key press arrives in actionPerformed, becomes a key event in
 * pressKey and goes to the input's own handler, so masks and editing rules apply as for a real
 * keyboard. OK and Cancel record the outcome and close, and getResultText delivers the text.
 */
#include "framework/widgets/tyxKeyboardDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int keyFontSize = 10;

// The caption is what the button shows and the id is what pressKey acts on. They differ for SPACE,
// whose id is a single blank.
struct Key {
    const char16_t* caption;
    const char16_t* id;
};

// Row by row, left to right.
const Key numberKeys[] = {
    {u"/", u"/"}, {u"*", u"*"}, {u"+", u"+"}, {u"7", u"7"}, {u"8", u"8"}, {u"9", u"9"}, {u"4", u"4"}, {u"5", u"5"},
    {u"6", u"6"}, {u"1", u"1"}, {u"2", u"2"}, {u"3", u"3"}, {u"-", u"-"}, {u"0", u"0"}, {u".", u"."},
};

// Five rows of ten, matching the 10 columns and 5 rows given to the letter pad. Adding or removing
// one key shifts all that follow it.
const Key letterKeys[] = {
    {u"Q", u"Q"}, {u"W", u"W"}, {u"E", u"E"}, {u"R", u"R"}, {u"T", u"T"}, {u"Y", u"Y"}, {u"U", u"U"},
    {u"I", u"I"}, {u"O", u"O"}, {u"P", u"P"},

    {u"A", u"A"}, {u"S", u"S"}, {u"D", u"D"}, {u"F", u"F"}, {u"G", u"G"}, {u"H", u"H"}, {u"J", u"J"},
    {u"K", u"K"}, {u"L", u"L"}, {u"DEL", u"DEL"},

    {u"Z", u"Z"}, {u"X", u"X"}, {u"C", u"C"}, {u"V", u"V"}, {u"B", u"B"}, {u"N", u"N"}, {u"M", u"M"},
    {u" ", u" "}, {u"SPACE", u" "}, {u"BACK", u"BACK"},

    {u",", u","}, {u":", u":"}, {u"=", u"="}, {u"_", u"_"}, {u"*", u"*"}, {u"!", u"!"}, {u"@", u"@"},
    {u"#", u"#"}, {u"$", u"$"}, {u"%", u"%"},

    // Captions are drawn as they stand (no mnemonic prefixes), so the ampersand is single.
    {u"&", u"&"}, {u"(", u"("}, {u")", u")"}, {u"{", u"{"}, {u"}", u"}"}, {u"[", u"["}, {u"]", u"]"},
    {u"|", u"|"}, {u"LEFT", u"LEFT"}, {u"RIGHT", u"RIGHT"},
};

void setUpPad(tyxButtonGrid& pad, int columns, tyxActionHandler* handler)
{
    pad.setColumnCount(columns);
    pad.setRowCount(5);
    pad.setShowImageSize(false);
    // Keys have no picture: beside the picture box the caption would get no room.
    pad.setImageTextLayout(1);
    pad.setHorizontalGap(3);
    pad.setVerticalGap(3);
    pad.setFont(keyFontSize, 1);
    pad.setActionHandler(handler);
    pad.setReleaseOnPress(true);
    // The input control keeps the focus and its caret while keys are pressed.
    pad.setFocusable(0);
}

template <std::size_t N>
void addKeys(tyxButtonGrid& pad, const Key (&keys)[N])
{
    // Windows may be opened more than once; without clearing, each opening would append the keys
    // again.
    pad.removeAllButtons();
    for (const Key& key : keys)
        pad.addButton(key.caption, key.id, u"", defaultButtonColor(), defaultButtonTextColor());
}

} // namespace

tyxKeyboardDialog::tyxKeyboardDialog(int kind, const tyxString& maskText, int, int decimalCount)
    : keyboardKind(kind), mask(maskText), decimals(decimalCount)
{
    setTitle(u"Keyboard");
    // The dialog's own controls never open another keyboard.
    textInput.setKeyboardIconVisible(false);
    maskedInput.setKeyboardIconVisible(false);
    // Kinds not listed here use the plain text input as it is. Each case that prepares maskedInput
    // needs its counterpart in usesMaskedInput, or the prepared control would not be the one
    // shown.
    switch (keyboardKind) {
    case 3: maskedInput.setMask(mask); break;
    case 6: maskedInput.setNumericMask(decimals); break;
    case 7: maskedInput.setMask(u"##/##/####"); break;
    case 14: maskedInput.setEmailMask(); break;
    case 15: textInput.setPasswordMode(); break;
    case 16: maskedInput.setPhoneMask(); break;
    default: break;
    }
}

tyxKeyboardDialog::~tyxKeyboardDialog() = default;

// The single place that decides which control is shown, typed into and read. Kind 15 is absent
// because its password mode belongs to the plain input.
bool tyxKeyboardDialog::usesMaskedInput() const
{
    switch (keyboardKind) {
    case 3:
    case 6:
    case 7:
    case 14:
    case 16: return true;
    default: return false;
    }
}

// Fills both controls, so the caller need not know which one is in use.
void tyxKeyboardDialog::setInitialText(const tyxString& text)
{
    textInput.setText(text);
    maskedInput.setText(text);
}

// Only kind 7 is rearranged, from month, day, year to YYYYMMDD. Any other length, such as a partly
// typed date, is returned as it was typed.
tyxString tyxKeyboardDialog::getResultText() const
{
    if (!usesMaskedInput())
        return textInput.getText();
    const tyxString typed = maskedInput.getText();
    if (keyboardKind != 7)
        return typed;
    // Digits without separators: 12312024 gives 2024 + 12 + 31 = 20241231.
    if (typed.length() == 8)
        return typed.substring(4, 4) + typed.substring(0, 2) + typed.substring(2, 2);
    // With separators the day starts at 3 and the year at 6: 12/31/2024 also gives 20241231.
    if (typed.length() == 10)
        return typed.substring(6, 4) + typed.substring(0, 2) + typed.substring(3, 2);
    return typed;
}

tyxString tyxKeyboardDialog::getDisplayedText() const
{
    return usesMaskedInput() ? maskedInput.getDisplayedText() : textInput.getText();
}

void tyxKeyboardDialog::windowOpened(WindowEvent&)
{
    setSize(900, 450);
    setCentered(1);
    okButton.setText(u"OK");
    okButton.setActionHandler(this);
    okButton.setImage(theApplication().getImagePath(u"ok.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setActionHandler(this);
    cancelButton.setImage(theApplication().getImagePath(u"cancel.gif"), 0);
    tyxComponent* input = usesMaskedInput() ? static_cast<tyxComponent*>(&maskedInput) : &textInput;
    // The controls are members and are added to the panel only once; the built flag keeps a
    // further opening from adding them again.
    if (tyxTablePanel* panel = getContentPanel(); panel != nullptr && !built) {
        built = 1;
        panel->setInsets(20, 20, 20, 20);
        for (int column : {300, -1, 100, 100})
            panel->addColumn(column);
        for (int row : {25, 5, -1, 15, 25})
            panel->addRow(row);
        // Positions are column, row, column span, row span. The input fills the top row, the pads
        // share row 2 and the buttons stand in row 4; rows 1 and 3 hold nothing and act as
        // spacing.
        panel->add(input, 0, 0, 4, 1);
        panel->add(&letterPad, 0, 2, 2, 1);
        panel->add(&numberPad, 2, 2, 2, 1);
        panel->add(&okButton, 2, 4, 1, 1);
        panel->add(&cancelButton, 3, 4, 1, 1);
    }
    setUpPad(letterPad, 10, this);
    setUpPad(numberPad, 3, this);
    addKeys(numberPad, numberKeys);
    addKeys(letterPad, letterKeys);
    setFocusTo(input);
    // Must follow setFocusTo, because gaining the focus can move the caret or select the text.
    caretToEnd();
    // Clears the result of an earlier opening, so closing without OK does not count as accepted.
    accepted = 0;
}

void tyxKeyboardDialog::focusGained(FocusEvent& event)
{
    // The base class goes first so that the caret position set afterwards is the one that lasts.
    tyxDialog::focusGained(event);
    caretToEnd();
}

void tyxKeyboardDialog::caretToEnd()
{
    // Typing goes on after the preset text; the input's own focus handling would select it
    // all or put the caret in front. A fixed pattern (custom mask, date, telephone) is
    // typed over from its first place instead.
    KeyEvent end;
    if (!usesMaskedInput())
        textInput.keyEnd(end);
    else if (keyboardKind == 6 || keyboardKind == 14)
        maskedInput.keyEnd(end);
}

void tyxKeyboardDialog::onAccept()
{
    // Set before close(), so code that runs during closing already sees the outcome.
    accepted = 1;
    close();
}

void tyxKeyboardDialog::onCancel()
{
    accepted = 0;
    close();
}

// Named keys are compared as whole ids, so the letter B is not taken for BACK. For any other id
// only the first character is typed.
void tyxKeyboardDialog::pressKey(const tyxString& keyId)
{
    if (keyId.isEmpty())
        return;
    // The handler is called directly on the input, so typing does not depend on which control has
    // the focus.
    tyxComponent& target = usesMaskedInput() ? static_cast<tyxComponent&>(maskedInput) : textInput;
    KeyEvent event;
    event.setId(target.getId());
    if (keyId.equalsIgnoreCase(u"BACK")) {
        event.keyCode = 8;
        target.keyBackspace(event);
    } else if (keyId.equalsIgnoreCase(u"DEL")) {
        event.keyCode = 46;
        target.keyDelete(event);
    } else if (keyId.equalsIgnoreCase(u"LEFT")) {
        event.keyCode = 37;
        target.keyLeft(event);
    } else if (keyId.equalsIgnoreCase(u"RIGHT")) {
        event.keyCode = 39;
        target.keyRight(event);
    } else {
        event = KeyEvent::typedCharacter(keyId.charAt(0), false, false);
        // The event was replaced by a new one on the line before, so the target's id has to be set
        // again.
        event.setId(target.getId());
        target.keyTyped(event);
    }
}

// Sources are told apart by component id. Both pads share one branch because the action command
// already carries the key's id.
void tyxKeyboardDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        onAccept();
    else if (event.sourceId == cancelButton.getId())
        onCancel();
    else if (event.sourceId == letterPad.getId() || event.sourceId == numberPad.getId())
        pressKey(event.actionCommand);
}
