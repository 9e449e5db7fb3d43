// One recordset condition and the fixed list of operators it may carry.
#include "framework/database/RecordsetFilter.h"

namespace {

constexpr const char16_t* comparisonOperators[] = {u"=", u"<>", u"<", u">", u"<=", u">="};
constexpr const char16_t* patternOperators[] = {u"contains", u"startsWith", u"endsWith", u"%"};

// Works on its own copy, so the caller's text keeps its blanks.
tyxString trimmed(tyxString text)
{
    text.trim();
    return text;
}

} // namespace

// The value is stored untrimmed, as its blanks may be part of what is compared. The operator is
// not checked here: any text is accepted.
RecordsetFilter::RecordsetFilter(const tyxString& column_, const tyxString& operatorText_, const tyxString& value_,
                                 int option_, int expression_)
    : column(trimmed(column_)), operatorText(trimmed(operatorText_)), value(value_), option(option_),
      expression(expression_)
{
}

bool RecordsetFilter::isKnownOperator(const tyxString& text)
{
    const tyxString candidate = trimmed(text);
    // Symbols must match exactly, pattern words in any case: " CONTAINS " passes, while "==" and
    // an empty text match neither list.
    for (const char16_t* known : comparisonOperators)
        if (candidate == known)
            return true;
    for (const char16_t* known : patternOperators)
        if (candidate.equalsIgnoreCase(known))
            return true;
    return false;
}

// Does not trim, relying on the constructor for that; blanks assigned to operatorText later would
// prevent a match.
bool RecordsetFilter::isPatternOperator() const
{
    for (const char16_t* known : patternOperators)
        if (operatorText.equalsIgnoreCase(known))
            return true;
    return false;
}
