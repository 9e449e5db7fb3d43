// Receipt notes of any text broken into lines of any width: every character but the blanks
// and line ends comes out once, in order; a line too wide is a single word; no line holds
// a line end.
#include "FuzzInput.h"

#include "app/modules/service/ReceiptNoteLines.h"

namespace {

std::u16string withoutBreaks(std::u16string_view text)
{
    std::u16string out;
    for (char16_t c : text)
        if (c != u' ' && c != u'\r' && c != u'\n')
            out += c;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int width = input.number(0, 40);
    const tyxString note = input.byte() % 2 ? input.units() : utf8ToWide(input.rest());
    const auto fits = [width](const tyxString& text) { return text.length() <= width; };
    const std::vector<tyxString> lines = receiptNoteLines(note, fits);
    FUZZ_CHECK(!lines.empty());
    std::u16string printed;
    for (const tyxString& line : lines) {
        const std::u16string_view text = line.view();
        FUZZ_CHECK(text.find_first_of(u"\r\n") == std::u16string_view::npos);
        if (!fits(line))
            FUZZ_CHECK(text.find(u' ') == std::u16string_view::npos);
        printed += withoutBreaks(text);
    }
    FUZZ_CHECK(printed == withoutBreaks(note.view()));
    return 0;
}
