#include "ControlsFixture.h"

#include "framework/ui/tyxMenu.h"
#include "framework/ui/tyxMenuBar.h"
#include "framework/ui/tyxMenuItem.h"
#include "framework/ui/tyxPopupMenu.h"

#include <memory>
#include <string>

namespace {

class PopupMenus : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        frame = std::make_unique<tyxFrame>();
    }
    void TearDown() override
    {
        frame.reset();
        ControlsFixture::TearDown();
    }

    std::unique_ptr<tyxFrame> frame;
};

TEST_F(PopupMenus, AnswersTheChosenEnabledItem)
{
    struct Case {
        const char* name;
        int answer;
        int expected;
    };
    const std::vector<Case> cases = {
        {"an item", 20, 20},
        {"Escape or a click elsewhere", 0, 0},
        {"a greyed item cannot be chosen", 30, 0},
        {"a separator cannot be chosen", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxPopupMenu menu;
        menu.addItem(u"Copy", 10, true);
        menu.addItem(u"Paste", 20, true);
        menu.addSeparator();
        menu.addItem(u"Cut", 30, false);
        native::pushModalAnswer({c.answer, {}});
        EXPECT_EQ(menu.show(5, 5, frame.get()), c.expected);
    }
}

TEST_F(PopupMenus, ShowsOnceAndAnswersTheFirstAnswerAgain)
{
    tyxPopupMenu menu;
    menu.addItem(u"Copy", 10, true);
    native::pushModalAnswer({10, {}});
    EXPECT_EQ(menu.show(0, 0, nullptr), 10); // the main frame owns it
    EXPECT_EQ(menu.show(0, 0, frame.get()), 10); // no second answer is taken
}

TEST_F(PopupMenus, WithoutOwnerOrMainFrameAnswersMinusOne)
{
    frame.reset();
    ASSERT_EQ(theApplication().getMainFrame(), nullptr);
    tyxPopupMenu menu;
    menu.addItem(u"Copy", 10, true);
    EXPECT_EQ(menu.show(0, 0, nullptr), -1);
}

TEST_F(PopupMenus, ItemTextsAreTranslatedButPullDownItemsAreNot)
{
    openLanguageDatabase();
    setTranslation(u"Copy", u"Copiar");
    tyxPopupMenu menu;
    menu.addItem(u"Copy", 10, true);
    {
        tyxMenu more(u"More", 50);
        more.addItem(tyxMenuItem(u"Copy", 51));
        ASSERT_EQ(menu.addMenu(more), 1);
    }
    const std::vector<Win32MenuEntry>& entries = menu.getNativeMenu().getEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text.toUtf8(), "Copiar");
    ASSERT_TRUE(entries[1].submenu);
    EXPECT_EQ(entries[1].submenu->entries.at(0).text.toUtf8(), "Copy");
}

TEST_F(PopupMenus, ASubmenuOutlivesItsMenuObject)
{
    tyxPopupMenu menu;
    menu.addItem(u"Open", 10, true);
    {
        auto group = std::make_unique<tyxMenu>(u"Reports", 40);
        group->addItem(tyxMenuItem(u"Daily", 41));
        group->addItem(tyxMenuItem(u"Monthly", 42));
        ASSERT_EQ(menu.addMenu(*group), 1);
    } // destroyed right after appending, as the administration panel does
    native::pushModalAnswer({40, {}}); // the submenu entry
    native::pushModalAnswer({42, {}}); // then its item
    EXPECT_EQ(menu.show(0, 0, frame.get()), 42);
}

TEST_F(PopupMenus, AMenuBarOpensItsDropDowns)
{
    tyxMenuBar bar;
    tyxMenu file(u"File", 100);
    file.addItem(tyxMenuItem(u"Exit", 101));
    ASSERT_EQ(bar.addMenu(file), 1);
    ASSERT_NE(bar.getHandle(), nullptr);
    EXPECT_EQ(bar.getNativeBar().getMenuCount(), 1);

    native::pushModalAnswer({101, {}});
    EXPECT_EQ(bar.getNativeBar().showMenu(0, 0, 20, frame.get()), 101);
    EXPECT_EQ(bar.getNativeBar().showMenu(5, 0, 20, frame.get()), 0);
}

} // namespace
