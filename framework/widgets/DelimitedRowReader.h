#pragma once
#include "framework/core/tyxString.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Takes decoded text apart into rows of fields as spreadsheet programs write them. A row
// ends at an LF, a CR LF or a lone CR (old Mac files). Every separator ends a field, but a field whose first
// character is a double quote runs to its closing quote: the separator, line breaks and
// doubled quotes ("" for ") inside are its value, the quotes around it are not, and what
// follows the closing quote up to the separator is added as it stands. A quote that never
// closes is an ordinary character, and so is every quote after it. The last field of a row
// loses its blanks and its line end (only the part after the quotes, when quoted).
// With Quotes::plain a quote is an ordinary character everywhere (the program's piped
// export writes its texts as they are).
class DelimitedRowReader {
public:
    enum class Quotes { read, plain };
    DelimitedRowReader(std::u16string_view text, char16_t separator, Quotes quotes = Quotes::read);

    // The next row (never without a field); false at the end of the text.
    bool next(std::vector<tyxString>& fields);
    // The line (from 1) where the row next() gave last starts.
    std::int64_t lineOfLastRow() const { return m_rowLine; }

private:
    bool readQuoted(std::u16string& field);

    std::u16string_view m_text;
    char16_t m_separator;
    std::u16string m_stops; // the separator, CR and LF
    std::size_t m_position = 0;
    bool m_quoting = true;
    std::size_t m_counted = 0; // line ends before this position are counted in m_line
    std::int64_t m_line = 1;
    std::int64_t m_rowLine = 0;
};
