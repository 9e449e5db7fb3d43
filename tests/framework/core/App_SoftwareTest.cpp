/*
 * Checks that App_Software recognises its editions, with one table pairing each edition text with
 * the predicate that must answer to it, and that copyFileIfAbsent leaves existing files alone. A
 * helper counts how many of the table's predicates hold, so a test can tell one match from none or
 * several. Most tests build their own objects, but the start-up test writes to the shared instance
 * and leaves its settings there.
 */
#include "framework/core/App_Software.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

using Predicate = bool (App_Software::*)() const;

struct Edition {
    const char16_t* text;
    Predicate test;
};

// Both the loop over editions and the count read this table, so a predicate without a row is
// neither tested nor counted.
const Edition editions[] = {
    {u"VexaCellular", &App_Software::isCellular},
    {u"VexaGasStation", &App_Software::isGasStation},
    {u"VexaRetail", &App_Software::isRetail},
    {u"VexaJewelry", &App_Software::isJewelry},
    {u"VexaWholesale", &App_Software::isWholesale},
    {u"VexaRestaurant", &App_Software::isRestaurant},
    {u"VexaSalon", &App_Software::isSalon},
    {u"VexaRental", &App_Software::isRental},
};

int truePredicates(const App_Software& software)
{
    int count = 0;
    for (const Edition& e : editions)
        count += (software.*e.test)() ? 1 : 0;
    return count;
}

TEST(App_SoftwareTest, FreshObjectHasNoEdition)
{
    const App_Software software;
    EXPECT_EQ(software.getApplicationName(), u"VexaPointOfSale");
    EXPECT_EQ(software.getMakerName(), u"Morvane");
    EXPECT_TRUE(software.getEdition().isEmpty());
    EXPECT_EQ(truePredicates(software), 0);
    // With the edition empty, its name falls back to the maker's.
    EXPECT_EQ(software.getEditionName(), u"Morvane");
    EXPECT_EQ(software.isFulfilmentEnabled(), 0);
}

TEST(App_SoftwareTest, EachEditionHasExactlyItsPredicate)
{
    for (const Edition& e : editions) {
        // As written, lower case and upper case: matching must ignore case.
        for (const tyxString& text : {tyxString(e.text), tyxString(e.text).toLowerCase(), tyxString(e.text).toUpperCase()}) {
            SCOPED_TRACE(text.toUtf8());
            App_Software software;
            software.setEditionForTesting(text);
            EXPECT_TRUE((software.*e.test)());
            EXPECT_EQ(truePredicates(software), 1);
            // Set as "vexaretail", the name still comes back as "VexaRetail".
            EXPECT_EQ(software.getEditionName(), e.text) << "the canonical text";
        }
    }
    // An unlisted text is accepted but matches no predicate.
    App_Software other;
    other.setEditionForTesting(u"VexaBakery");
    EXPECT_EQ(truePredicates(other), 0);
}

TEST(App_SoftwareTest, StartUpSettings)
{
    App_Software* software = App_Software::instance();
    ASSERT_EQ(software, App_Software::instance());
    software->setApplicationName(u"VexaPointOfSale");
    software->setWholesaleEdition();
    software->setFulfilmentEnabled(1);
    EXPECT_EQ(software->getEdition(), u"VexaWholesale");
    EXPECT_TRUE(software->isWholesale());
    EXPECT_EQ(truePredicates(*software), 1);
    EXPECT_EQ(software->isFulfilmentEnabled(), 1);
}

TEST(App_SoftwareTest, CopyFileIfAbsentNeverOverwrites)
{
    ScratchFolder folder;
    ScratchFolder::writeBytes(folder.file("a.gif"), "picture");
    ScratchFolder::writeBytes(folder.file("taken.gif"), "old");
    const auto path = [&](const char* name) { return utf8ToWide(folder.file(name)); };

    // Starts non-empty, so the check below proves that a successful copy clears it.
    tyxString reason(u"x");
    EXPECT_TRUE(copyFileIfAbsent(path("a.gif"), path("b.gif"), reason));
    EXPECT_TRUE(reason.isEmpty());
    EXPECT_EQ(ScratchFolder::readBytes(folder.file("b.gif")), "picture");

    EXPECT_FALSE(copyFileIfAbsent(path("a.gif"), path("taken.gif")));
    EXPECT_EQ(ScratchFolder::readBytes(folder.file("taken.gif")), "old");
    // A missing source must fail without leaving an empty target behind.
    EXPECT_FALSE(copyFileIfAbsent(path("missing.gif"), path("c.gif")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("c.gif")));
}

} // namespace
