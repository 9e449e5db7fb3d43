#pragma once
#include "framework/core/tyxString.h"

// Reads the first track a keyboard card reader types: "%B", the number up to "^", the
// holder's name up to the next "^", then four characters of expiry (year, then month).
// 1 with all three parts (the name's "/" turned into blanks), 0 when the text is no such
// track. The outputs are meant to be read only after 1.
int parseCardSwipe(const tyxString& swipe, tyxString& cardNumber, tyxString& expiry, tyxString& holderName);

// A track expiry (YYMM) in the form the gateway takes (MMYY); other texts are returned as
// they are.
tyxString trackExpiryToGatewayExpiry(const tyxString& trackExpiry);
