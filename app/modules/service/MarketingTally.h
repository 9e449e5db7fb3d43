#pragma once
#include "framework/core/tyxString.h"

// What a bulk send came to, and the one box that says so.
struct MarketingTally {
    int sent = 0;
    int failed = 0;
    int skipped = 0;
    tyxString firstFailure;

    void failure(const tyxString& text)
    {
        if (failed++ == 0)
            firstFailure = text;
    }
    // "<what> sent: n\nFailed: n\nSkipped: n", then "First failure: text" when one failed.
    tyxString summary(const tyxString& what) const;
};
