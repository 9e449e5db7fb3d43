#include "framework/widgets/DelimitedRowReader.h"

namespace {

constexpr char16_t quote = u'"';

void trimBlanks(std::u16string& text)
{
    const std::size_t last = text.find_last_not_of(u' ');
    text.erase(last == std::u16string::npos ? 0 : last + 1);
    text.erase(0, text.find_first_not_of(u' ')); // npos: all of it (already empty)
}

} // namespace

DelimitedRowReader::DelimitedRowReader(std::u16string_view text, char16_t separator, Quotes quotes)
    : m_text(text), m_separator(separator), m_quoting(quotes == Quotes::read && separator != quote)
{
}

// Reads the quoted value that starts at the current quote into `field`; false, with nothing
// read, when the quote never closes.
bool DelimitedRowReader::readQuoted(std::u16string& field)
{
    std::size_t close = m_position + 1;
    while (close < m_text.size()) {
        if (m_text[close] == quote) {
            if (close + 1 < m_text.size() && m_text[close + 1] == quote) {
                close += 2;
                continue;
            }
            break;
        }
        ++close;
    }
    if (close >= m_text.size())
        return false;
    for (std::size_t at = m_position + 1; at < close; ++at) {
        const char16_t c = m_text[at];
        if (c == quote || (c == u'\r' && m_text[at + 1] == u'\n'))
            ++at; // the second of a doubled quote; the LF of a CR LF
        field.push_back(m_text[at]);
    }
    m_position = close + 1;
    return true;
}

bool DelimitedRowReader::next(std::vector<tyxString>& fields)
{
    fields.clear();
    if (m_position >= m_text.size())
        return false;
    std::u16string field;
    // The length of the quoted part of the field; npos for an unquoted field.
    std::size_t quoted = std::u16string::npos;
    bool atFieldStart = true;
    while (m_position < m_text.size()) {
        if (atFieldStart) {
            atFieldStart = false;
            if (m_quoting && m_text[m_position] == quote) {
                if (readQuoted(field))
                    quoted = field.size();
                else
                    m_quoting = false; // no closing quote anywhere after this one
                continue;
            }
        }
        const char16_t c = m_text[m_position++];
        if (c == u'\r' && m_position < m_text.size() && m_text[m_position] == u'\n')
            continue;
        if (c == m_separator) {
            fields.emplace_back(std::u16string_view(field));
            field.clear();
            quoted = std::u16string::npos;
            atFieldStart = true;
            if (c == u'\n')
                break;
            continue;
        }
        field.push_back(c);
        if (c == u'\n')
            break;
    }
    // The last field: blanks, then one line end, go from its unquoted part.
    std::u16string rest = field.substr(quoted == std::u16string::npos ? 0 : quoted);
    field.erase(quoted == std::u16string::npos ? 0 : quoted);
    trimBlanks(rest);
    if (!rest.empty() && (rest.back() == u'\r' || rest.back() == u'\n'))
        rest.pop_back();
    field += rest;
    fields.emplace_back(std::u16string_view(field));
    return true;
}
