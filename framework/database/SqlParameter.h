#pragma once
#include "framework/core/tyxString.h"

#include <optional>
#include <vector>

// One value bound to a "?" marker of a statement. Every value that comes from data reaches
// SQL this way, never pasted into the text. A text converts implicitly, so callers write
// db->executeSql(u"DELETE FROM T WHERE tyxuid=?", {key}).
class SqlParameter {
public:
    enum class Kind { Text, Number };

    SqlParameter(const tyxString& text) : m_owned(text) {}
    SqlParameter(const char16_t* text) : m_owned(tyxString(text)) {}
    // A number column's value: the text is the decimal form that was computed for it, and
    // SQLite receives the value as a real.
    static SqlParameter number(const tyxString& decimalText);
    // Refers to a text without copying it; the text must outlive the statement's run.
    // For the layer's own hot paths.
    static SqlParameter borrowed(const tyxString& text);

    Kind kind() const { return m_kind; }
    const tyxString& text() const { return m_borrowed ? *m_borrowed : *m_owned; }
    // The value of a number (0 for a text).
    double number() const { return m_number; }

private:
    SqlParameter() = default;

    Kind m_kind = Kind::Text;
    // The text, held here or (borrowed) by the caller; exactly one of the two is set.
    std::optional<tyxString> m_owned;
    const tyxString* m_borrowed = nullptr;
    double m_number = 0;
};

using SqlParameters = std::vector<SqlParameter>;

// The values as texts, in order: the ODBC driver binds every value as text.
std::vector<tyxString> textsOf(const SqlParameters& parameters);

inline SqlParameter SqlParameter::borrowed(const tyxString& text)
{
    SqlParameter parameter;
    parameter.m_borrowed = &text;
    return parameter;
}

inline SqlParameter SqlParameter::number(const tyxString& decimalText)
{
    SqlParameter parameter(decimalText);
    parameter.m_kind = Kind::Number;
    parameter.m_number = decimalText.toDouble();
    return parameter;
}

inline std::vector<tyxString> textsOf(const SqlParameters& parameters)
{
    std::vector<tyxString> texts;
    texts.reserve(parameters.size());
    for (const SqlParameter& parameter : parameters)
        texts.push_back(parameter.text());
    return texts;
}
