// Keys pressed on the on-screen keyboard of each kind, over any preset text: the result
// never fails, and a date typed as MMDDYYYY or MM/DD/YYYY comes back as the same
// characters in year, month, day order.
//
// Input: byte 0 picks the kind, byte 1 the decimals; a run gives the custom mask, a run
// the preset text; every further byte presses one key.
#include "FuzzInput.h"

#include "framework/platform/Platform.h"
#include "framework/widgets/tyxKeyboardDialog.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

const char16_t* const keyIds[] = {
    u"/", u"*", u"+", u"7", u"8", u"9", u"4", u"5", u"6", u"1", u"2", u"3", u"-", u"0", u".",
    u"Q", u"W", u"E", u"R", u"T", u"Y", u"U", u"I", u"O", u"P", u"A", u"S", u"D", u"F", u"G",
    u"H", u"J", u"K", u"L", u"DEL", u"Z", u"X", u"C", u"V", u"B", u"N", u"M", u" ", u"BACK", u",",
    u":", u"=", u"_", u"!", u"@", u"#", u"$", u"%", u"&", u"(", u")", u"{", u"}", u"[", u"]",
    u"|", u"LEFT", u"RIGHT", u"",
};

tyxString textOf(std::string_view bytes)
{
    tyxString text;
    text.fromUtf8(bytes);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = native::initialize(native::BackendKind::headless);
    if (!ready)
        return 0;
    static const int kinds[] = {1, 2, 3, 6, 7, 14, 15, 16};
    FuzzInput input(data, size);
    const int kind = kinds[input.byte() % 8];
    const int decimals = input.byte() % 5;
    const tyxString mask = textOf(input.run());
    tyxKeyboardDialog dialog(kind, mask, 0, decimals);
    dialog.setInitialText(textOf(input.run()));
    while (!input.empty()) {
        const std::uint8_t byte = input.byte();
        ActionEvent press;
        press.setSourceId(byte & 0x80 ? dialog.getLetterPad().getId() : dialog.getNumberPad().getId());
        press.actionCommand = keyIds[(byte & 0x7F) % (sizeof keyIds / sizeof keyIds[0])];
        dialog.actionPerformed(press);
    }
    const tyxString result = dialog.getResultText();
    if (kind == 7) {
        const tyxString typed = dialog.getMaskedInput().getText();
        if (typed.length() == 8 || typed.length() == 10) {
            check(result.length() == 8);
            const int dayAt = typed.length() == 8 ? 2 : 3;
            check(result.substring(4, 2) == typed.substring(0, 2));
            check(result.substring(6, 2) == typed.substring(dayAt, 2));
        } else {
            check(result == typed);
        }
    }
    (void)dialog.getDisplayedText();
    return 0;
}
