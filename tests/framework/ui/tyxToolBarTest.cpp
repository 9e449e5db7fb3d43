#include "ControlsFixture.h"

#include "framework/core/GlobalObjects.h"
#include "framework/ui/tyxToolBar.h"

#include <memory>

namespace {

class ToolBar : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        frame = std::make_unique<tyxFrame>();
        image = utf8ToWide((folder / "tool.png").string());
        native::Surface picture;
        ASSERT_TRUE(picture.create(32, 32));
        ASSERT_TRUE(picture.writePng(image.toUtf8()));
        bar.setParent(frame->getContentPanel());
        bar.setActionHandler(&recorder);
        place(400, 40);
    }
    void TearDown() override
    {
        frame.reset();
        ControlsFixture::TearDown();
    }

    void place(int width, int height)
    {
        bar.setLocation(0, 0);
        bar.setSize(width, height);
        bar.paint(&drawable, bar.getBounds());
    }

    static MouseEvent mouse(int x, int y, int clicks = 1)
    {
        MouseEvent event;
        event.x = x;
        event.y = y;
        event.clickCount = clicks;
        return event;
    }
    void press(int x, int y, int clicks = 1)
    {
        MouseEvent event = mouse(x, y, clicks);
        bar.mousePressed(event);
    }
    void release(int x, int y)
    {
        MouseEvent event = mouse(x, y);
        bar.mouseReleased(event);
    }
    void clickButton(int index)
    {
        const tyxRect r = bar.getButton(index).buttonRect;
        press(r.x + 2, r.y + 2);
        release(r.x + 2, r.y + 2);
    }

    std::unique_ptr<tyxFrame> frame;
    tyxToolBar bar;
    tyxString image;
    ActionRecorder recorder;
};

TEST_F(ToolBar, LayoutOfButtonsAndArrows)
{
    bar.addButton(u"New", 11, image, 1, 2, 0);
    bar.addButton(u"Open", 12, image, 1, 2, 0);
    bar.addSeparator();
    bar.addButton(u"", 13, image, 0, 2, 0);
    bar.addButton(u"Missing", 14, u"/no/such/picture.gif", 1, 2, 0);
    place(600, 30);
    EXPECT_EQ(bar.getLastVisible(), 4) << "all fit";
    EXPECT_EQ(bar.getRightArrowRect().width, 0);
    EXPECT_EQ(bar.getLeftArrowRect().width, 0);
    const auto& first = bar.getButton(0);
    EXPECT_EQ(first.buttonRect.height, 21) << "a 30-pixel bar gives 21-pixel buttons";
    EXPECT_EQ(first.imageRect.width, 21);
    EXPECT_EQ(first.imageRect.height, 21);
    EXPECT_EQ(first.imageRect.x, 15);
    const auto& square = bar.getButton(3);
    EXPECT_EQ(square.buttonRect.width, 20) << "caption-less: as tall as the row, one pixel narrower";
    EXPECT_EQ(square.imageRect.width, 21);
    EXPECT_TRUE(bar.getButton(4).imageFile.isEmpty()) << "a missing picture leaves the caption only";

    place(150, 30);
    EXPECT_LT(bar.getLastVisible(), 4);
    ASSERT_GT(bar.getRightArrowRect().width, 0);
    EXPECT_EQ(bar.getRightArrowRect().x, 129);
    const int lastBefore = bar.getLastVisible();
    press(bar.getRightArrowRect().x + 5, 10);
    EXPECT_EQ(bar.getFirstVisible(), 1);
    bar.paint(&drawable, bar.getBounds());
    EXPECT_GT(bar.getLeftArrowRect().width, 0) << "a left arrow once scrolled";
    EXPECT_GE(bar.getLastVisible(), lastBefore);
    press(bar.getLeftArrowRect().x + 5, 10);
    EXPECT_EQ(bar.getFirstVisible(), 0);
    EXPECT_EQ(recorder.count, 0) << "arrows raise nothing";
}

TEST_F(ToolBar, PressesAndReleases)
{
    bar.addButton(u"Save", 21, image, 1, 2, 0);
    bar.addButton(u"Print", 22, image, 1, 2, 1);
    place(400, 40);
    const tyxRect save = bar.getButton(0).buttonRect;

    press(save.x + 2, save.y + 2);
    EXPECT_EQ(bar.getButton(0).pressed, 1);
    release(390, 35);
    EXPECT_EQ(recorder.count, 0) << "released outside: no event";
    EXPECT_EQ(bar.getButton(0).pressed, 0);

    clickButton(1);
    ASSERT_EQ(recorder.count, 1);
    EXPECT_EQ(recorder.last.id, 22);
    EXPECT_EQ(recorder.last.text, u"Print");
    EXPECT_EQ(recorder.last.sourceId, bar.getId());

    // A double click: press, release, the second press dropped, its release finds nothing.
    recorder.count = 0;
    press(save.x + 2, save.y + 2);
    release(save.x + 2, save.y + 2);
    MouseEvent second = mouse(save.x + 2, save.y + 2, 2);
    bar.mouseDoubleClicked(second);
    release(save.x + 2, save.y + 2);
    EXPECT_EQ(recorder.count, 1) << "a double click acts once";

    recorder.count = 0;
    bar.setEnabled(0);
    clickButton(0);
    EXPECT_EQ(recorder.count, 0) << "a disabled bar ignores the mouse";
}

TEST_F(ToolBar, DropDownMenus)
{
    bar.addDropDownButton(u"Reports", 30, image, 1, 2);
    bar.addPopupItem(30, u"Daily", 31);
    bar.addPopupItem(30, u"Weekly", 32);
    bar.addPopupItem(99, u"Nowhere", 33);
    place(400, 40);
    ASSERT_EQ(bar.getButton(0).popupItems.size(), 2U) << "an id no button has changes nothing";
    EXPECT_EQ(bar.getButton(0).kind, tyxToolBar::dropDownKind);
    EXPECT_EQ(bar.getButton(0).framed, 0);

    struct {
        int answer;
        int id;
        const char16_t* text;
    } cases[] = {{32, 32, u"Weekly"}, {0, 0, u"Reports"}};
    for (const auto& c : cases) {
        native::pushModalAnswer({c.answer, ""});
        recorder.count = 0;
        const tyxRect r = bar.getButton(0).buttonRect;
        press(r.x + 3, r.y + 4);
        ASSERT_EQ(recorder.count, 1) << "a dismissed menu raises an event too";
        EXPECT_EQ(recorder.last.id, c.id);
        EXPECT_EQ(recorder.last.text, c.text);
        EXPECT_EQ(recorder.last.x, r.x + 3);
        EXPECT_EQ(bar.getButton(0).pressed, 0);
        release(r.x + 3, r.y + 4);
        EXPECT_EQ(recorder.count, 1) << "the release after the menu adds nothing";
    }
}

TEST_F(ToolBar, SpacesRemovalAndTheThemeName)
{
    bar.addButton(u"A", 1, u"", 1, 2, 0);
    bar.addSpace(50);
    bar.addButton(u"B", 2, u"", 1, 2, 0);
    place(400, 40);
    const int withGap = bar.getButton(2).buttonRect.x;
    EXPECT_GE(withGap - (bar.getButton(0).buttonRect.x + bar.getButton(0).buttonRect.width), 50);
    bar.removeButton(1);
    EXPECT_EQ(bar.getButtonCount(), 2);
    EXPECT_EQ(bar.getButton(1).commandId, 2);

    bar.setSpinnerListener(nullptr, 1);
    bar.addSpinnerItem(u"blue");
    EXPECT_EQ(bar.getButtonCount(), 2) << "the spinner operations do nothing";
    setThemeColorName(u"blue");
    EXPECT_EQ(toolBarColorName(), u"blue");
    setThemeColorName(u"silver");

    tyxRibbon ribbon;
    ribbon.setSize(100, 30);
    ribbon.paint(&drawable, ribbon.getBounds());
    EXPECT_EQ(ribbon.getTabCount(), 0);
}

} // namespace
