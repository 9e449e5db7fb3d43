#include "framework/widgets/DelimitedRowReader.h"

#include <algorithm>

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
    : m_text(text), m_separator(separator), m_stops{separator, u'\r', u'\n'},
      m_quoting(quotes == Quotes::read && separator != quote)
{
}

// Reads the quoted value that starts at the current quote into `field`; false, with nothing
// read, when the quote never closes.
bool DelimitedRowReader::readQuoted(std::u16string& field)
{
    std::size_t close = m_text.find(quote, m_position + 1);
    while (close != std::u16string_view::npos && close + 1 < m_text.size() && m_text[close + 1] == quote)
        close = m_text.find(quote, close + 2);
    if (close == std::u16string_view::npos)
        return false;
    for (std::size_t at = m_position + 1; at < close;) {
        const std::size_t stop = std::min(m_text.find_first_of(u"\"\r", at), close);
        field.append(m_text.substr(at, stop - at));
        if (stop == close)
            break;
        // The second of a doubled quote; the LF of a CR LF; a lone CR stays.
        const bool pair = m_text[stop] == quote || m_text[stop + 1] == u'\n';
        field.push_back(m_text[stop + (pair ? 1 : 0)]);
        at = stop + (pair ? 2 : 1);
    }
    m_position = close + 1;
    return true;
}

bool DelimitedRowReader::next(std::vector<tyxString>& fields)
{
    fields.clear();
    if (m_position >= m_text.size())
        return false;
    for (; m_counted < m_position; ++m_counted) {
        const char16_t c = m_text[m_counted];
        if (c == u'\n' || (c == u'\r' && (m_counted + 1 >= m_text.size() || m_text[m_counted + 1] != u'\n')))
            ++m_line;
    }
    m_rowLine = m_line;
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
        // Up to the next character that ends a field, a row or may start a line end.
        const std::size_t stop = m_text.find_first_of(m_stops, m_position);
        const std::size_t end = stop == std::u16string_view::npos ? m_text.size() : stop;
        field.append(m_text.substr(m_position, end - m_position));
        m_position = end;
        if (stop == std::u16string_view::npos)
            break;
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
        if (c == u'\n' || c == u'\r')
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
