// The one box that ends a marketing send.
#include "app/modules/service/MarketingTally.h"

#include <gtest/gtest.h>

namespace {

// failure() both counts and keeps a text, but a later call raises the count alone. The "First
// failure" line is left out while nothing has failed.
TEST(MarketingTally, OneSummaryWithTheFirstFailure)
{
    MarketingTally tally;
    tally.sent = 118;
    tally.skipped = 2;
    EXPECT_EQ(tally.summary(u"Emails").toUtf8(), "Emails sent: 118\nFailed: 0\nSkipped: 2");
    tally.failure(u"first refusal");
    tally.failure(u"second refusal");
    EXPECT_EQ(tally.summary(u"SMS").toUtf8(), "SMS sent: 118\nFailed: 2\nSkipped: 2\nFirst failure: first refusal");
}

} // namespace
