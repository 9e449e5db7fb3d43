/*
 * Each check short-circuits into one shared helper, so error keeps its old text when the test
 * passes.
 */
#include "app/records/RecordChecks.h"

namespace {

bool fail(const char16_t* message, tyxString& error)
{
    error = message;
    return false;
}

} // namespace

bool requireTrimmed(tyxString& value, const char16_t* message, tyxString& error)
{
    return !value.trim().isEmpty() || fail(message, error);
}

bool requireTrimmedLength(tyxString& value, int length, const char16_t* message, tyxString& error)
{
    return value.trim().length() == length || fail(message, error);
}

bool requireQuarterHours(int minutes, const char16_t* message, tyxString& error)
{
    // The sign test is needed because 0 and -15 also leave remainder 0; 45 passes.
    return (minutes > 0 && minutes % 15 == 0) || fail(message, error);
}
