// The colour scheme and the foundation's global objects.
#include "framework/core/ColorScheme.h"
#include "framework/core/GlobalObjects.h"
#include "framework/core/tyxApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Colours are compared as "r,g,b" text, so a failed check prints readable values.
std::string rgb(const tyxColor& color) { return color.toString().toUtf8(); }

TEST(ColorScheme, StandardSchemeWhateverTheTheme)
{
    // Holds the function, not its colour, so each colour is fetched again after every setTheme
    // call.
    struct Case {
        tyxColor (*scheme)();
        const char* expected;
    };
    const Case cases[] = {{themeWindowColor, "255,255,255"},    {themeTextColor, "0,0,0"},
                          {themePanelColor, "230,230,230"},     {themeBorderColor, "128,128,128"},
                          {themeCaptionTextColor, "0,0,0"},     {themeHeaderColor, "240,240,240"},
                          {themeHeaderTextColor, "0,0,0"},      {themeSelectionColor, "177,218,250"},
                          {themeWhite, "253,253,253"},          {themeBlack, "0,0,0"},
                          {themeLightGray, "246,246,246"},      {defaultHighlightColor, "231,231,169"}};
    // Empty, named, an RGB triple and an unknown name: all must give the same colours.
    for (const char16_t* theme : {u"", u"silver", u"gold", u"244,250,210", u"no such theme"}) {
        SCOPED_TRACE(tyxString(theme).toUtf8());
        setTheme(theme);
        for (const Case& c : cases)
            EXPECT_EQ(rgb(c.scheme()), c.expected);
    }
    // The last theme of the loop is still set here. The flag picks plain white, 255, which differs
    // from the 253 of themeWhite.
    EXPECT_EQ(rgb(panelColorOrWhite(true)), "255,255,255");
    EXPECT_EQ(rgb(panelColorOrWhite(false)), "230,230,230");
    EXPECT_EQ(rgb(borderColorOrBlack(true)), "0,0,0");
    EXPECT_EQ(rgb(borderColorOrBlack(false)), "128,128,128");
}

// At namespace scope because the teardown lambdas capture nothing and still have to reach it.
std::vector<int> tornDown;

TEST(GlobalObjects, TornDownFromTheLastToTheFirstOnce)
{
    // Runs whatever earlier tests left registered, so that only the four teardowns below are
    // recorded.
    shutDownGlobalObjects();
    tornDown.clear();
    // Registered out of order; torn down by number, highest first.
    registerGlobalTeardown(GlobalObject::currentUserRights, [] { tornDown.push_back(1); });
    registerGlobalTeardown(GlobalObject::scratchDatabase, [] { tornDown.push_back(15); });
    registerGlobalTeardown(GlobalObject::fileBrowserFolder, [] { tornDown.push_back(16); });
    registerGlobalTeardown(GlobalObject::scratchDatabasePath, [] { tornDown.push_back(14); });
    shutDownGlobalObjects();
    // Registered as 1, 15, 16, 14; simply reversing that order would give 14, 16, 15, 1 instead.
    EXPECT_EQ(tornDown, (std::vector<int>{16, 15, 14, 1}));
    // A teardown runs once, so a second shutdown adds nothing to the four entries.
    shutDownGlobalObjects();
    EXPECT_EQ(tornDown.size(), 4u);
}

TEST(GlobalObjects, FoundationObjectsStartFromTheirInitialValues)
{
    // Drops values set by earlier tests, since these objects are shared by the whole process.
    shutDownGlobalObjects();
    EXPECT_TRUE(settingsFilePath().isEmpty());
    EXPECT_EQ(programVersion().toUtf8(), "2.26");
    EXPECT_EQ(rgb(reportTextGray()), "92,92,92");
    EXPECT_EQ(toolBarColorName().toUtf8(), "silver");

    // The accessors return references, so assigning through them changes the shared object itself.
    settingsFilePath() = u"/somewhere/VexaWholesale.ini";
    toolBarColorName() = u"gold";
    theApplication().setCurrentUser(u"7", u"Ann", u"");
    shutDownGlobalObjects();
    EXPECT_TRUE(settingsFilePath().isEmpty());
    EXPECT_EQ(toolBarColorName().toUtf8(), "silver");
    // The application object is one of them.
    EXPECT_TRUE(theApplication().getCurrentUserName().isEmpty());
    // The checks above used the objects again, so they are torn down once more for the next test.
    shutDownGlobalObjects();
}

} // namespace
