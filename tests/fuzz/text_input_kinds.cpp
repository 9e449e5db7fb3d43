// Typed and pasted text into the masked field, per kind: whatever arrives, the value
// keeps to its kind (mask form, digits and one point within the decimals and, where
// allowed, a leading minus, e-mail characters with one at sign, printable text) and the
// caret stays within it. A plain text field made numeric gets the same input and keeps
// to the numeric rule.
//
// Input: byte 0 picks the kind, byte 1 the decimals (its top bit allows a minus); then a stream where bytes below
// 0xE0 are typed as characters and the rest are keys, pastes and clipboard commands.
// A paste takes the bytes up to the next 0x00 as clipboard text.
#include "framework/core/tyxTextUtils.h"
#include "framework/platform/Platform.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxTextField.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkValue(const tyxTextFieldHelper& engine, const tyxString& text)
{
    if (engine.isMasked()) {
        const tyxString mask = engine.getMask();
        if (text.isEmpty())
            return;
        check(text.length() == mask.length());
        for (int i = 0; i < text.length(); ++i) {
            const char16_t m = mask.charAt(i);
            const char16_t c = text.charAt(i);
            if (tyxTextFieldHelper::isPlaceholder(m))
                check(tyxTextFieldHelper::fitsPlaceholder(m, c) || c == tyxTextFieldHelper::blankPlaceholder);
            else
                check(c == m);
        }
        return;
    }
    int points = 0;
    int ats = 0;
    int afterPoint = 0;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        check(isPrintableAscii(c));
        if (engine.isNumeric()) {
            check(isDigit(c) || c == u'.' || (c == u'-' && i == 0 && engine.isNegativeAllowed()));
            if (points > 0)
                ++afterPoint;
            points += c == u'.' ? 1 : 0;
        } else if (engine.isEmail()) {
            check(isAlphaNumeric(c) || c == u'.' || c == u'_' || c == u'@');
            ats += c == u'@' ? 1 : 0;
        }
    }
    check(points <= 1 && ats <= 1);
    if (engine.isNumeric())
        check(afterPoint <= engine.getDecimals());
}

void setKind(tyxMaskedField& field, tyxTextFieldHelper& engine, std::uint8_t kind, std::uint8_t decimals)
{
    switch (kind % 7) {
    case 0: break;
    case 1:
        field.setMask(u"##-**/mm");
        engine.setMask(u"##-**/mm");
        break;
    case 2:
        // The top bit of the decimals byte allows a leading minus.
        field.setNumericMask(decimals % 5, (decimals & 0x80) != 0);
        engine.setNumeric(decimals % 5, (decimals & 0x80) != 0);
        break;
    case 3:
        field.setEmailMask();
        engine.setEmail();
        break;
    case 4:
        field.setPhoneMask();
        engine.setPhoneMask();
        break;
    case 5:
        field.setDateMask();
        engine.setDate();
        break;
    default:
        field.setPasswordMask();
        engine.setPassword();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = native::initialize(native::BackendKind::headless);
    if (!ready || size < 2)
        return 0;
    tyxMaskedField field;
    tyxTextFieldHelper engine; // the menu's commands, run directly
    tyxString menuText;
    setKind(field, engine, data[0], data[1]);
    // The plain text field made numeric keeps to the same rule, typed or pasted.
    tyxTextField numberField;
    numberField.setNumeric(data[1] % 5, (data[1] & 0x80) != 0);
    tyxTextFieldHelper numberRule;
    numberRule.setNumeric(data[1] % 5, (data[1] & 0x80) != 0);
    FocusEvent focus;
    field.focusGained(focus);
    for (std::size_t i = 2; i < size; ++i) {
        const std::uint8_t byte = data[i];
        KeyEvent key;
        key.shiftDown = (byte & 1) != 0;
        if (byte < 0xE0) {
            KeyEvent typed = KeyEvent::typedCharacter(byte, false, false);
            field.keyTyped(typed);
            numberField.keyTyped(typed);
            engine.keyTyped(menuText, static_cast<char16_t>(byte), false, field);
        } else if (byte == 0xE0 || byte == 0xE1) {
            std::string pasted;
            while (i + 1 < size && data[i + 1] != 0)
                pasted.push_back(static_cast<char>(data[++i]));
            tyxString clipboard;
            clipboard.fromUtf8(pasted);
            setClipboardText(clipboard);
            KeyEvent ctrlV = KeyEvent::typedCharacter(22, true, false);
            numberField.keyTyped(ctrlV);
            if (byte == 0xE0)
                field.keyTyped(ctrlV);
            else {
                key.shiftDown = 1;
                field.keyInsert(key);
            }
            engine.runClipboardCommand(tyxTextFieldHelper::pasteCommand, menuText);
        } else {
            switch (byte & 0x0F) {
            case 2: field.keyLeft(key); break;
            case 3: field.keyRight(key); break;
            case 4:
                field.keyHome(key);
                numberField.keyHome(key);
                break;
            case 5: field.keyEnd(key); break;
            case 6:
                field.keyBackspace(key);
                numberField.keyBackspace(key);
                break;
            case 7: field.keyDelete(key); break;
            case 8: field.focusLost(focus); field.focusGained(focus); break;
            case 9: engine.runClipboardCommand(tyxTextFieldHelper::cutCommand, menuText); break;
            case 10: engine.runClipboardCommand(tyxTextFieldHelper::copyCommand, menuText); break;
            case 11: engine.keyBackspace(menuText, field); break;
            case 12: engine.keyDelete(menuText, field); break;
            case 13: engine.keyLeft(menuText, false, key.shiftDown != 0, field); break;
            default: engine.focusGained(field); break;
            }
        }
        checkValue(field.getEngine(), field.getDisplayedText());
        check(field.getEngine().getCaret() >= 0);
        check(field.getEngine().getCaret() <= std::max(field.getDisplayedText().length(), field.getEngine().getMask().length()));
        checkValue(engine, menuText);
        checkValue(numberRule, numberField.getText());
    }
    (void)field.getText();
    return 0;
}
