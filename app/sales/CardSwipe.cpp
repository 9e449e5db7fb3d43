/*
 * A single pass sorts a swipe's characters into number, name and expiry, with each caret switching
 * the collecting output; a small helper then reorders the expiry for the gateway.
 */
#include "app/sales/CardSwipe.h"

int parseCardSwipe(const tyxString& swipe, tyxString& cardNumber, tyxString& expiry, tyxString& holderName)
{
    cardNumber = tyxString();
    expiry = tyxString();
    holderName = tyxString();
    if (swipe.isEmpty())
        return 0;
    bool numberMode = false, nameMode = false, expiryMode = false;
    int carets = 0;
    for (int position = 0; position < swipe.length(); ++position) {
        const char16_t c = swipe.charAt(position);
        if (position == 0) {
            if (c != u'%')
                return 0;
            continue;
        }
        if (position == 1) {
            if (c != u'B')
                return 0;
            numberMode = true;
            continue;
        }
        if (c == u'^') {
            // A third caret before the fourth expiry character leaves every mode off, so the
            // expiry stays short and the swipe is refused.
            numberMode = nameMode = expiryMode = false;
            ++carets;
            if (carets == 1)
                nameMode = true;
            else if (carets == 2)
                expiryMode = true;
            continue;
        }
        if (numberMode) {
            cardNumber += c;
        } else if (nameMode) {
            holderName += c;
        } else if (expiryMode) {
            expiry += c;
            if (expiry.length() == 4)
                break;
        }
    }
    expiry.trim();
    cardNumber.trim();
    holderName.trim();
    // Tested after trimming, so a name of blanks, or an expiry with a blank at either end, fails.
    if (expiry.length() != 4 || cardNumber.isEmpty() || holderName.isEmpty())
        return 0;
    holderName.replaceAll(u"/", u" ");
    return 1;
}

tyxString trackExpiryToGatewayExpiry(const tyxString& trackExpiry)
{
    if (trackExpiry.length() != 4)
        return trackExpiry;
    // "2709" becomes "09" + "27", so "0927".
    return trackExpiry.substring(2, 2) + trackExpiry.substring(0, 2);
}
