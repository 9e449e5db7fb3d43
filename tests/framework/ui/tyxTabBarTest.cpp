#include "DialogScript.h"
#include "InputFieldFixture.h"

#include "framework/ui/tyxTabbedPane.h"
#include "framework/ui/tyxValueDialog.h"

namespace {

class TabBar : public InputFieldFixture {
protected:
    // A bar 200 pixels wide: the tab area is 169 pixels, so two or three short tabs fit.
    void build(int count, int width = 200)
    {
        bar.setParent(frame->getContentPanel());
        bar.setLocation(0, 0);
        bar.setSize(width, 35);
        for (int i = 0; i < count; ++i)
            bar.addTab(u"Tab " + tyxString::fromInt(i), 100 + i);
        bar.setSelectionHandler(&log);
    }
    void paint() { bar.paint(&drawable, bar.getBounds()); }
    void pressAt(int x, int y)
    {
        MouseEvent event;
        event.x = x;
        event.y = y;
        event.clickCount = 1;
        bar.mousePressed(event);
    }
    void pressTab(int index)
    {
        const tyxRect& r = bar.getTab(index).rectangle;
        pressAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    std::vector<std::string> order() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < bar.getTabCount(); ++i)
            names.push_back(bar.getTabName(i).toUtf8());
        return names;
    }

    tyxTabBar bar;
    SelectionLog log;
};

} // namespace

TEST_F(TabBar, WidthsAndTheOverflowButton)
{
    bar.setParent(frame->getContentPanel());
    bar.setLocation(0, 0);
    bar.setSize(200, 35);
    bar.addTab(u"A caption far wider than the whole area of the bar", 1);
    bar.addTab(u"", 2);
    paint();
    EXPECT_EQ(bar.getTab(0).rectangle.width, 169);
    EXPECT_EQ(bar.getLastVisible(), 0);
    EXPECT_TRUE(bar.hasHiddenTabs());

    // An empty caption makes a tab of 10 pixels: laid out, nothing drawn.
    tyxTabBar narrow;
    narrow.setParent(frame->getContentPanel());
    narrow.setLocation(0, 40);
    narrow.setSize(200, 35);
    narrow.addTab(u"", 1);
    narrow.paint(&drawable, narrow.getBounds());
    const tyxRect tab = narrow.getTab(0).rectangle;
    EXPECT_EQ(tab.width, 10);
    const native::Color background = at(150, 45);
    EXPECT_EQ(count(background, tab.x, tab.y, tab.x + tab.width, tab.y + tab.height), tab.width * tab.height);
    // Every tab visible: the overflow button opens nothing (an unexpected menu fails).
    EXPECT_FALSE(narrow.hasHiddenTabs());
    MouseEvent press;
    press.x = narrow.getOverflowRect().x + 5;
    press.y = narrow.getOverflowRect().y + 5;
    narrow.mousePressed(press);
}

TEST_F(TabBar, PressesSelectOnceAndSelectingByNameScrolls)
{
    build(8);
    paint();
    ASSERT_GE(bar.getLastVisible(), 1);
    ASSERT_LT(bar.getLastVisible(), 7);
    pressTab(1);
    pressTab(1); // the selected tab again raises nothing
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].id, 101);
    EXPECT_EQ(log.events[0].newText, u"Tab 1");
    EXPECT_EQ(log.events[0].sourceId, bar.getId());

    log.events.clear();
    bar.selectTab(u"no such tab");
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(bar.getSelectedIndex(), 1);

    bar.selectTab(u"TAB 6"); // beyond the last visible one
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(bar.getSelectedTabName(), u"Tab 6");
    paint();
    EXPECT_GT(bar.getFirstVisible(), 0);
    EXPECT_LE(bar.getFirstVisible(), 6);
    EXPECT_GE(bar.getLastVisible(), 6);
    EXPECT_EQ(bar.getTab(6).rectangle.width > 0, true);
}

TEST_F(TabBar, OverflowMenuListsHiddenTabsAndMovesTheChoiceToTheFront)
{
    build(8);
    paint();
    bar.selectTab(u"Tab 5");
    paint();
    const int first = bar.getFirstVisible();
    const int last = bar.getLastVisible();
    ASSERT_GT(first, 0);
    ASSERT_LT(last, 7);

    // The menu's items: left tabs nearest first, then the right ones in order.
    std::string shown;
    native::setUnexpectedBoxHandler([&](const std::string& text) { shown = text; });
    pressAt(bar.getOverflowRect().x + 5, bar.getOverflowRect().y + 5);
    std::string expected = "popup menu:";
    for (int i = first - 1; i >= 0; --i)
        expected += " [Tab " + std::to_string(i) + "]";
    for (int i = last + 1; i < 8; ++i)
        expected += " [Tab " + std::to_string(i) + "]";
    EXPECT_EQ(shown, expected);
    native::setUnexpectedBoxHandler([](const std::string& text) { ADD_FAILURE() << "unexpected box: " << text; });

    struct Case {
        const char* name;
        int chosen;
    };
    for (const Case& c : {Case{"a tab on the left", 0}, Case{"a tab on the right", 7}}) {
        SCOPED_TRACE(c.name);
        paint();
        const int before = bar.getFirstVisible();
        const tyxString name = bar.getTabName(c.chosen);
        log.events.clear();
        native::pushModalAnswer({c.chosen + 1, ""});
        pressAt(bar.getOverflowRect().x + 5, bar.getOverflowRect().y + 5);
        const int expectedFirst = c.chosen < before ? before - 1 : before;
        EXPECT_EQ(bar.getFirstVisible(), expectedFirst);
        EXPECT_EQ(bar.getTabName(expectedFirst), name);
        EXPECT_EQ(bar.getSelectedTabName(), name);
        ASSERT_EQ(log.events.size(), 1u);
        EXPECT_EQ(log.events[0].newText, name);
        EXPECT_EQ(bar.getTabCount(), 8);
    }
}

TEST_F(TabBar, RenameKeepsTheNameAndRefusesEmptyText)
{
    tyxFrame& main = *frame;
    build(3, 380);
    paint();
    const auto rename = [&](int answer, std::vector<DialogScript::Step> steps) {
        native::pushModalAnswer({answer, ""});
        DialogScript::run(main, std::move(steps), [&] {
            MouseEvent event;
            event.x = bar.getTab(1).rectangle.x + 5;
            event.y = bar.getTab(1).rectangle.y + 15;
            bar.rightMousePressed(event);
        });
    };
    const auto typeThen = [](std::u16string text, bool ok) {
        return [text, ok](tyxWindow& w, native::WindowHandle h) {
            DialogScript::type(h, text);
            auto& dialog = dynamic_cast<tyxValueDialog&>(w);
            DialogScript::clickCentre(h, ok ? dialog.getOkButton().getBounds() : dialog.getCancelButton().getBounds());
        };
    };
    rename(tyxTabBar::renameCommand, {typeThen(u"", true)});
    EXPECT_EQ(bar.getTab(1).caption, u"Tab 1");
    rename(tyxTabBar::renameCommand, {typeThen(u"Ignored", false)});
    EXPECT_EQ(bar.getTab(1).caption, u"Tab 1");
    rename(tyxTabBar::renameCommand, {typeThen(u"Kitchen Printer", true)});
    EXPECT_EQ(bar.getTab(1).caption, u"Kitchen Printer");
    pressTab(1);
    EXPECT_EQ(bar.getSelectedTabName(), u"Tab 1");
    EXPECT_EQ(log.events.back().newText, u"Tab 1");
    // A dismissed menu does nothing.
    rename(0, {});
    EXPECT_EQ(bar.getTab(1).caption, u"Kitchen Printer");
}

TEST_F(TabBar, PaneShowsTheTabsCard)
{
    tyxTabbedPane pane;
    tyxTablePanel first, second;
    EXPECT_EQ(pane.addTab(u"Spare", 1, nullptr), -1);
    EXPECT_EQ(pane.addTab(u"Business Hours", 10, &first), 0);
    EXPECT_EQ(pane.addTab(u"Printer Margins", 20, &second), 1);
    EXPECT_EQ(pane.getCards().getCurrentCardName(), u"Business Hours");
    SelectionLog paneLog;
    pane.setSelectionHandler(&paneLog);
    pane.getTabBar().selectTab(u"printer margins");
    EXPECT_EQ(pane.getCards().getCurrentCardName(), u"Printer Margins");
    EXPECT_TRUE(second.isShowing());
    EXPECT_FALSE(first.isShowing());
    ASSERT_EQ(paneLog.events.size(), 1u);
    EXPECT_EQ(paneLog.events[0].id, 20);
    EXPECT_EQ(paneLog.events[0].newText, u"Printer Margins");
    EXPECT_EQ(pane.getTabName(1), u"Printer Margins");
}
