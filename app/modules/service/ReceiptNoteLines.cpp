/*
 * Breaks a note into printable lines in two nested passes: the outer loop cuts it at its own line
 * ends, and wrap fills each piece word by word for as long as fits accepts the longer line.
 */
#include "app/modules/service/ReceiptNoteLines.h"

#include <string>

std::vector<tyxString> receiptNoteLines(const tyxString& note, const std::function<bool(const tyxString&)>& fits)
{
    std::vector<tyxString> lines;
    auto wrap = [&](std::u16string_view text) {
        std::u16string line;
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t end = text.find(u' ', at);
            if (end == std::u16string_view::npos)
                end = text.size();
            const std::u16string_view word = text.substr(at, end - at);
            std::u16string tried = line;
            if (!line.empty())
                tried += u' ';
            tried += word;
            if (line.empty() || fits(tyxString(std::u16string_view(tried)))) {
                line = std::move(tried);
            } else {
                lines.emplace_back(std::u16string_view(line));
                line = word;
            }
            at = end + 1;
        }
        // An empty piece also ends here, so a blank line inside the note is kept.
        lines.emplace_back(std::u16string_view(line));
    };
    const std::u16string_view text = note.view();
    std::size_t start = 0;
    // With <= an empty note still runs once and gives its one line.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos)
            end = text.size();
        wrap(text.substr(start, end - start));
        // Steps over the LF of a CR LF pair, which would otherwise count as a second break.
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    while (lines.size() > 1 && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}
