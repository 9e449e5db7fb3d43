/*
 * Feeds raw swipe texts to parseCardSwipe and compares its result and three output texts, then
 * checks how a track expiry is reordered.
 */
#include "app/sales/CardSwipe.h"

#include <gtest/gtest.h>

namespace {

TEST(CardSwipe, Tracks)
{
    struct Case {
        const char16_t* swipe;
        int result;
        const char* number;
        const char* expiry;
        const char* name;
    };
    // A failed parse still hands back the pieces it found: "%B4111^LEE^30?" returns 0 but yields
    // 4111, LEE and "30?". Pieces are trimmed before the slash becomes a space, so "LEE/" ends as
    // "LEE " with its blank kept.
    const Case cases[] = {
        {u"%B4111111111111111^LEE/ANN^3012101?;4111=3012?", 1, "4111111111111111", "3012", "LEE ANN"},
        {u"", 0, "", "", ""},
        {u"B4111^A^3012", 0, "", "", ""},
        {u"%b4111^A^3012", 0, "", "", ""},
        {u"%X4111^A^3012", 0, "", "", ""},
        {u"%B4111^LEE/ANN", 0, "4111", "", "LEE/ANN"},
        {u"%B4111", 0, "4111", "", ""},
        {u"%B4111^LEE^30?", 0, "4111", "30?", "LEE"},
        {u"%B  4111 1111  ^  LEE/ANN  ^3012", 1, "4111 1111", "3012", "LEE ANN"},
        {u"%B4111^LEE^ 301", 0, "4111", "301", "LEE"},
        {u"%B4111^LEE^301 ", 0, "4111", "301", "LEE"},
        {u"%B4111^LEE^3012^more^and more", 1, "4111", "3012", "LEE"},
        {u"%B4111^LEE/^3012", 1, "4111", "3012", "LEE "},
        {u"%B4111^/^3012", 1, "4111", "3012", " "},
        {u"%B4111^   ^3012", 0, "4111", "3012", ""},
        {u"%B^LEE^3012", 0, "", "3012", "LEE"},
        {u"%B4111^LEE^30^12", 0, "4111", "30", "LEE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.swipe).toUtf8());
        // Seeded with x so that an output the parser leaves untouched fails the rows that expect
        // an empty text.
        tyxString number = u"x", expiry = u"x", name = u"x";
        EXPECT_EQ(parseCardSwipe(c.swipe, number, expiry, name), c.result);
        EXPECT_EQ(number.toUtf8(), c.number);
        EXPECT_EQ(expiry.toUtf8(), c.expiry);
        EXPECT_EQ(name.toUtf8(), c.name);
    }
}

TEST(CardSwipe, TrackExpiryBecomesTheGatewayForm)
{
    // Year and month swap places: 30 and 12 become 1230. A text that is not four characters long,
    // such as 301, comes back unchanged.
    EXPECT_EQ(trackExpiryToGatewayExpiry(u"3012").toUtf8(), "1230");
    EXPECT_EQ(trackExpiryToGatewayExpiry(u"301").toUtf8(), "301");
}

} // namespace
