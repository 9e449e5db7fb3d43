/*
 * Builds the result text of a bulk send from its counts, with the first failure's text only when
 * something failed.
 */
#include "app/modules/service/MarketingTally.h"

tyxString MarketingTally::summary(const tyxString& what) const
{
    tyxString text = what + u" sent: " + tyxString::fromInt(sent) + u"\nFailed: " + tyxString::fromInt(failed) +
                     u"\nSkipped: " + tyxString::fromInt(skipped);
    if (failed > 0)
        text += u"\nFirst failure: " + firstFailure;
    return text;
}
