#pragma once
#include "framework/core/tyxString.h"

#include <vector>

// One value bound to a "?" marker of a statement. Every value that comes from data reaches
// SQL this way, never pasted into the text. A text converts implicitly, so callers write
// db->executeSql(u"DELETE FROM T WHERE tyxuid=?", {key}).
class SqlParameter {
public:
    enum class Kind { Text, Number };

    SqlParameter(const tyxString& text) : m_text(text) {}
    SqlParameter(const char16_t* text) : m_text(text) {}
    // A number column's value: the text is the decimal form that was computed for it, and
    // SQLite receives the value as a real.
    static SqlParameter number(const tyxString& decimalText);

    Kind kind() const { return m_kind; }
    const tyxString& text() const { return m_text; }

private:
    Kind m_kind = Kind::Text;
    tyxString m_text;
};

using SqlParameters = std::vector<SqlParameter>;

inline SqlParameter SqlParameter::number(const tyxString& decimalText)
{
    SqlParameter parameter(decimalText);
    parameter.m_kind = Kind::Number;
    return parameter;
}
