#include "WindowFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Paints nothing but its name into a log shared by the window's components.
class LoggingComponent : public tyxComponent {
public:
    LoggingComponent(std::vector<std::string>& paintLog, const char* componentName)
        : log(paintLog), name(componentName)
    {
    }
    void paint(tyxDrawable*, const tyxRect&) override { log.push_back(name); }
    // A handler that changes several things at once, as a screen's handler does.
    void keyEnter(KeyEvent&) override
    {
        paintsBefore = getPaintCount();
        setBackground(tyxColor(200, 10, 10));
        setForeground(tyxColor(10, 10, 200));
        setAlignment(2);
        setEnabled(1);
        repaint();
        paintedInHandler = getPaintCount() - paintsBefore;
    }

    std::vector<std::string>& log;
    std::string name;
    int paintsBefore = 0;
    int paintedInHandler = -1;
};

// A shown frame: a and b side by side, and a panel holding c below them.
class PendingPaint : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        frame = std::make_unique<tyxFrame>();
        handle = frame->getHandle();
        native::setUserData(handle, static_cast<tyxWindow*>(frame.get()));
        native::moveWindow(handle, native::Rect{0, 0, 300, 200}, false);
        tyxTablePanel* content = frame->getContentPanel();
        content->addColumn(100);
        content->addColumn(100);
        content->addRow(40);
        content->addRow(40);
        content->add(&a, 0, 0);
        content->add(&b, 1, 0);
        content->add(&panel, 0, 1, 2, 1);
        panel.addColumn(-1);
        panel.addRow(-1);
        panel.add(&c, 0, 0);
        native::showWindow(handle, native::ShowCommand::show);
        drainQueue();
        log.clear();
    }

    // What the next paint message paints.
    std::vector<std::string> paintedByTheLoop()
    {
        log.clear();
        drainQueue();
        return log;
    }

public: // the cases' steps reach them
    std::unique_ptr<tyxFrame> frame;
    native::WindowHandle handle = native::noWindow;
    std::vector<std::string> log;
    LoggingComponent a{log, "a"};
    LoggingComponent b{log, "b"};
    LoggingComponent c{log, "c"};
    tyxTablePanel panel;
};

TEST_F(PendingPaint, SeveralChangesInOneHandlerGiveOnePaintAfterIt)
{
    frame->setFocusTo(&a);
    post(*frame, key(native::vk::returnKey));
    EXPECT_EQ(paintedByTheLoop(), std::vector<std::string>{"a"});
    EXPECT_EQ(a.paintedInHandler, 0) << "a setter painted at once";
    EXPECT_EQ(a.getPaintCount() - a.paintsBefore, 1);
}

TEST_F(PendingPaint, WhatIsPaintedForEachWayOfMarking)
{
    struct Case {
        const char* what;
        std::function<void(PendingPaint&)> mark;
        std::vector<std::string> painted;
    };
    const std::vector<Case> cases = {
        {"nothing marked", [](PendingPaint&) {}, {}},
        {"one component twice", [](PendingPaint& t) { t.a.repaint(); t.a.repaint(); }, {"a"}},
        // The last changed paints last, so it stays on top as an immediate paint left it.
        {"re-marked goes last", [](PendingPaint& t) { t.a.repaint(); t.b.repaint(); t.a.repaint(); }, {"b", "a"}},
        // A marked parent paints its child: the child is not painted once more.
        {"child then parent", [](PendingPaint& t) { t.c.repaint(); t.panel.repaint(); }, {"c"}},
        {"parent then child", [](PendingPaint& t) { t.panel.repaint(); t.c.repaint(); }, {"c"}},
        {"hidden component", [](PendingPaint& t) { t.b.setPaintEnabled(0); t.b.repaint(); }, {}},
        {"the window", [](PendingPaint& t) { t.a.repaint(); t.frame->repaint(); }, {"a", "b", "c"}},
        // The system asking for a paint with nothing marked means the whole window.
        {"system invalidation", [](PendingPaint& t) { native::invalidateWindow(t.handle); }, {"a", "b", "c"}},
    };
    for (const Case& entry : cases) {
        entry.mark(*this);
        EXPECT_EQ(paintedByTheLoop(), entry.painted) << entry.what;
        b.setPaintEnabled(1);
        drainQueue();
    }
}

TEST_F(PendingPaint, AResizePaintsTheWholeWindow)
{
    a.repaint();
    log.clear();
    // Painted whole at once, so what follows reads the new layout, and only once.
    native::moveWindow(handle, native::Rect{0, 0, 320, 220}, false);
    drainQueue();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(PendingPaint, AReaderGetsThePendingPaintsDoneAtOnce)
{
    b.repaint();
    EXPECT_TRUE(frame->hasPendingPaint());
    frame->paintPending();
    EXPECT_EQ(log, std::vector<std::string>{"b"});
    EXPECT_FALSE(frame->hasPendingPaint());
    EXPECT_EQ(paintedByTheLoop(), std::vector<std::string>{}) << "painted twice";
}

// A part a control keeps for itself is not in the window's tree: its owner paints instead,
// and the part may go before the paint without the window ever touching it.
TEST_F(PendingPaint, APartOutsideTheTreeDestroyedBeforeThePaintIsNeverTouched)
{
    auto part = std::make_unique<LoggingComponent>(log, "part");
    part->setParent(&c);
    part->setSize(10, 10);
    part->repaint();
    part.reset();
    EXPECT_EQ(paintedByTheLoop(), std::vector<std::string>{"c"});
}

TEST_F(PendingPaint, AComponentMovedToAnotherWindowIsNotPaintedByTheFirst)
{
    tyxFrame other;
    c.repaint();
    c.setParent(other.getContentPanel());
    // The first window still lists c among its children but c now reaches another window.
    EXPECT_EQ(c.getWindow(), &other);
    a.repaint();
    EXPECT_EQ(paintedByTheLoop(), std::vector<std::string>{"a"});
}

} // namespace
