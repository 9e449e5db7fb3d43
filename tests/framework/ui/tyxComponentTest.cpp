/*
 * Checks trees of panels and recording components: hit tests, ids and look-ups, the showing state,
 * the conditions for painting and the way from a component to its window, then a card panel that
 * shows one child at a time. Whether something shows depends on its parents too, so hiding a panel
 * is verified at its leaves. Panels, components and windows are locals of the tests and are added
 * by address, so the panels do not own them.
 */
#include "WindowFixture.h"

#include "framework/platform/Surface.h"
#include "framework/ui/tyxCardPanel.h"
#include "framework/ui/tyxContainer.h"
#include "framework/ui/tyxGraphics.h"

namespace {

class ComponentTree : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(screen.create(400, 300));
        drawable.getNativeGraphic()->attachDC(&screen);
    }

    // Declared before the graphics object, so it is destroyed after it and the attached surface
    // outlives its user.
    native::Surface screen;
    tyxGraphics drawable;
};

TEST_F(ComponentTree, ContainsPointIncludesOnePixelBeyondTheFarEdges)
{
    RecordingComponent component;
    component.setLocation(10, 20);
    component.setSize(30, 40);
    // With x 10 and width 30 the point 40 still counts and 41 does not; downwards 20 + 40 = 60
    // counts and 61 does not.
    const struct {
        int x, y, inside;
    } cases[] = {{10, 20, 1}, {40, 60, 1}, {9, 30, 0}, {41, 30, 0}, {20, 19, 0}, {20, 61, 0}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.x << "," << entry.y);
        EXPECT_EQ(component.containsPoint(entry.x, entry.y), entry.inside);
    }
}

TEST_F(ComponentTree, IdsAreConsecutiveAndLookUpsFindThemAtAnyDepth)
{
    tyxTablePanel outer;
    tyxTablePanel inner;
    RecordingComponent first;
    RecordingComponent second;
    // Holds because nothing that takes an id is created between the two declarations.
    EXPECT_EQ(second.getId(), first.getId() + 1);
    outer.add(&inner, 0, 0);
    inner.add(&first, 0, 0);
    outer.add(&second, 0, 0);
    EXPECT_EQ(outer.findComponentById(first.getId()), &first);
    EXPECT_EQ(outer.findComponentById(inner.getId()), &inner);
    EXPECT_EQ(outer.findComponentById(outer.getId()), &outer);
    EXPECT_EQ(outer.findComponentById(0), nullptr);
    EXPECT_EQ(outer.findComponentById(-3), nullptr);

    std::vector<tyxComponent*> showing;
    outer.collectShowingComponents(showing);
    EXPECT_EQ(showing, (std::vector<tyxComponent*>{&inner, &first, &second})) << "pre-order, the container excluded";
}

TEST_F(ComponentTree, HidingAPanelHidesEveryDescendantFromPaintAndInput)
{
    tyxTablePanel outer;
    tyxTablePanel inner;
    RecordingComponent leaf;
    outer.add(&inner, 0, 0);
    inner.add(&leaf, 0, 0);
    inner.setVisible(0);
    // The leaf's own visible flag was not touched; it learns of the hidden panel through this
    // second flag, and both must be set for it to show.
    EXPECT_EQ(leaf.getParentShown(), 0);
    EXPECT_EQ(leaf.isShowing(), 0);
    std::vector<tyxComponent*> showing;
    outer.collectShowingComponents(showing);
    EXPECT_TRUE(showing.empty());

    leaf.setLocation(0, 0);
    // A real size, so that the hidden parent is the one thing left to stop the paint.
    leaf.setSize(50, 20);
    EXPECT_EQ(leaf.canPaint(), 0);
    EXPECT_EQ(leaf.paintAll(&drawable), 0);
    EXPECT_EQ(leaf.paints, 0);

    inner.setVisible(1);
    EXPECT_EQ(leaf.isShowing(), 1);
}

TEST_F(ComponentTree, NothingIsPaintedWithoutSizeOrWhilePaintingIsOff)
{
    // Each refused case differs from the first in a single value, so a failure names its
    // condition.
    struct {
        const char* name;
        int width, height, paintEnabled, painted;
    } cases[] = {{"sized", 50, 20, 1, 1}, {"no width", 0, 20, 1, 0}, {"no height", 50, 0, 1, 0},
                 {"painting off", 50, 20, 0, 0}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        RecordingComponent component;
        component.setSize(entry.width, entry.height);
        component.setPaintEnabled(entry.paintEnabled);
        component.paintAll(&drawable);
        EXPECT_EQ(component.paints, entry.painted);
    }
}

TEST_F(ComponentTree, AComponentMovedToAnotherParentFindsItsNewWindow)
{
    tyxFrame frame;
    RecordingComponent component;
    {
        // The dialog dies at the end of this block while the component lives on.
        tyxDialog dialog;
        dialog.getContentPanel()->add(&component, 0, 0);
        EXPECT_EQ(component.getWindow(), &dialog);
    } // a preview's dialog goes, the component stays with its owner
    // Cuts the link to the destroyed dialog's panel before the component is asked for its window
    // again.
    component.setParent(nullptr);
    EXPECT_EQ(component.getWindow(), nullptr);
    frame.getContentPanel()->add(&component, 0, 0);
    EXPECT_EQ(component.getWindow(), &frame);
}

TEST_F(ComponentTree, FindComponentAtPrefersTheFirstChildAndDescends)
{
    tyxTablePanel outer;
    outer.setSize(200, 200);
    tyxTablePanel inner;
    RecordingComponent inInner;
    RecordingComponent overlapping;
    outer.add(&inner, 0, 0);
    inner.add(&inInner, 0, 0);
    outer.add(&overlapping, 0, 0);
    inner.setLocation(0, 0);
    inner.setSize(100, 100);
    inInner.setLocation(10, 10);
    inInner.setSize(20, 20);
    overlapping.setLocation(0, 0);
    overlapping.setSize(100, 100);
    // The point lies in three rectangles: the small leaf, its panel and the overlapping sibling of
    // the panel's size. The panel was added first, so it wins over the sibling, and the search
    // then goes down into it.
    EXPECT_EQ(outer.findComponentAt(15, 15), &inInner);
    EXPECT_EQ(outer.findComponentAt(50, 50), &inner) << "the inner panel itself when no child of it holds the point";
    EXPECT_EQ(outer.findComponentAt(150, 150), &outer);
    EXPECT_EQ(outer.findComponentAt(250, 250), nullptr);
}

class CardPanel : public WindowFixture {};

TEST_F(CardPanel, ShowsOneNamedCardAtATimeAndRemembersIt)
{
    tyxTablePanel holder;
    tyxCardPanel cards;
    holder.add(&cards, 0, 0);
    tyxTablePanel login, main, admin;
    cards.addCard(u"Login", &login);
    cards.addCard(u"Main", &main);
    cards.addCard(u"Admin", &admin);
    // The first card added becomes the current one; later ones start hidden.
    EXPECT_EQ(login.isShowing(), 1);
    EXPECT_EQ(main.isShowing(), 0);
    EXPECT_EQ(admin.isShowing(), 0);

    cards.showCard(u"mAIN");
    EXPECT_EQ(login.isShowing(), 0);
    EXPECT_EQ(main.isShowing(), 1);
    EXPECT_EQ(admin.isShowing(), 0);
    EXPECT_TRUE(cards.getCurrentCardName().equalsIgnoreCase(u"Main"));

    // Showing the holder again must bring back just the current card, not all of its children.
    holder.setVisible(0);
    EXPECT_EQ(main.isShowing(), 0);
    holder.setVisible(1);
    EXPECT_EQ(main.isShowing(), 1) << "the card that was current comes back";
    EXPECT_EQ(login.isShowing(), 0);

    // An unknown name leaves no card showing instead of keeping the old one.
    cards.showCard(u"Nowhere");
    EXPECT_EQ(login.isShowing() + main.isShowing() + admin.isShowing(), 0);

    // The panel is recognised as present even under another name.
    cards.addCard(u"Again", &main);
    EXPECT_EQ(cards.getChildren().size(), 3u) << "a card already present is ignored";
}

TEST_F(CardPanel, AllCardsCanLeaveAsksEveryTablePanelCard)
{
    struct Refusing : tyxTablePanel {
        int canLeave() override { return 0; }
    };
    tyxCardPanel cards;
    tyxTablePanel willing;
    Refusing refusing;
    cards.addCard(u"One", &willing);
    EXPECT_EQ(cards.allCardsCanLeave(), 1);
    // The first card stays current, so the refusing one is hidden, and its answer counts all the
    // same.
    cards.addCard(u"Two", &refusing);
    EXPECT_EQ(cards.allCardsCanLeave(), 0);
}

} // namespace
