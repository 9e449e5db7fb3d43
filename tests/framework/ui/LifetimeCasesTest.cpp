/*
 * Destroys components while something else still refers to them and checks that no stale pointer
 * is left. The first two tests block inside a modal dialog, so a timer started beforehand runs an
 * action in the dialog's loop; that action finds the dialog through the active window and ends it.
 * The last test needs no window: it destroys children before their containers and then containers
 * before a child.
 */
#include "ControlsFixture.h"

#include "framework/ui/LanguageService.h"
#include "framework/ui/WindowProcedure.h"
#include "framework/ui/tyxCardPanel.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxLanguageLabelValuesDialog.h"
#include "framework/ui/tyxTimer.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTimerHandler.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Runs an action once, on the first tick inside whatever loop runs then.
class OnceInTheLoop : public tyxTimerHandler {
public:
    // Stops the timer before the action, so the action runs once even if it enters a loop that
    // would let the timer fire again.
    void timerFired(std::int64_t) override
    {
        timer.stop();
        if (action)
            action();
    }
    tyxTimer timer;
    std::function<void()> action;
};

// Gives null when the active window is no dialog or has no user data, because dynamic_cast of a
// null pointer is null. The user data must have been stored as a tyxWindow*, since the untyped
// value is cast straight back to that type.
tyxWindow* activeDialog()
{
    auto* window = static_cast<tyxWindow*>(native::getUserData(native::getActiveWindow()));
    return dynamic_cast<tyxDialog*>(window) != nullptr ? window : nullptr;
}

// Counts the presses and moves that reach it; a press may open a modal dialog.
class PressTarget : public tyxComponent {
public:
    // Counts before calling onPress, so the count already holds while a dialog opened by the press
    // is still up.
    void mousePressed(MouseEvent&) override
    {
        ++presses;
        if (onPress)
            onPress();
    }
    void mouseMoved(MouseEvent&) override { ++moves; }
    int presses = 0;
    int moves = 0;
    std::function<void()> onPress;
};

class LifetimeCases : public ControlsFixture {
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

TEST_F(LifetimeCases, CheckBoxDestroyedWhileItsTranslationDialogIsOpen)
{
    openLanguageDatabase();
    auto doomed = std::make_unique<tyxCheckBox>();
    doomed->setParent(frame->getContentPanel());
    doomed->setSize(150, 24);
    doomed->setText(u"Taxable");
    OnceInTheLoop tick;
    tick.action = [&] {
        tyxWindow* dialog = activeDialog();
        ASSERT_NE(dialog, nullptr);
        // rightMousePressed of this very box is still on the stack below the dialog, so it resumes
        // after its object has gone.
        doomed.reset(); // the screen behind goes while the dialog is up
        dialog->onAccept();
    };
    // The timer has to run before the press, which returns only after the dialog has ended.
    ASSERT_EQ(tick.timer.start(&tick, 10, 0), 1);
    native::pushModalAnswer({2025, {}}); // "Change Text"
    MouseEvent right;
    tyxCheckBox* box = doomed.get();
    box->rightMousePressed(right); // under the sanitizer a repaint of the gone box fails here
    // Shows that the action really ran; without it the box would still be alive and the test would
    // prove nothing.
    EXPECT_EQ(doomed, nullptr);
}

TEST_F(LifetimeCases, PressThatOpensADialogLeavesNoPressedComponentBehind)
{
    tyxTablePanel* content = frame->getContentPanel();
    content->addColumn(100);
    content->addColumn(100);
    content->addRow(100);
    PressTarget opener;
    PressTarget other;
    int shown = 0;
    content->add(&opener, 0, 0);
    content->add(&other, 1, 0);
    native::moveWindow(frame->getHandle(), native::Rect{0, 0, 400, 300}, false);
    // Stored as tyxWindow* because activeDialog reads it back as that type.
    native::setUserData(frame->getHandle(), static_cast<tyxWindow*>(frame.get()));
    native::setFocus(frame->getHandle());
    // The new size is handed to the window procedure directly, before the targets' positions are
    // read for the mouse messages.
    native::Message size;
    size.code = native::MessageCode::size;
    size.window = frame->getHandle();
    windowProcedure(size);
    OnceInTheLoop tick;
    tick.action = [&] {
        tyxWindow* dialog = activeDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->close();
    };
    // showModal blocks until the timer's action closes the dialog, so the timer starts first.
    // shown begins at 0 and becomes 1 only when showModal has returned.
    opener.onPress = [&] {
        ASSERT_EQ(tick.timer.start(&tick, 10, 0), 1);
        tyxDialog dialog;
        shown = dialog.showModal(frame.get());
    };
    native::Message press = mouse(native::MessageCode::leftButtonDown, opener.getX() + 10, opener.getY() + 10);
    press.window = frame->getHandle();
    windowProcedure(press);
    ASSERT_EQ(opener.presses, 1);
    ASSERT_EQ(shown, 1);
    // The release went to the dialog; moves over the frame reach what lies under the mouse.
    native::Message move = mouse(native::MessageCode::mouseMove, other.getX() + 10, other.getY() + 10);
    move.window = frame->getHandle();
    windowProcedure(move);
    // Were opener still held as the pressed component, the move would go to it and the counts
    // would be 0 and 1 instead of 1 and 0.
    EXPECT_EQ(other.moves, 1);
    EXPECT_EQ(opener.moves, 0);
}

} // namespace

// A child destroyed while its container lives leaves no entry behind, and either may go first.
TEST_F(LifetimeCases, ContainersForgetChildrenDestroyedBeforeThem)
{
    // Gives the three ways of adding a child one signature. Each lambda casts to the type of the
    // container it is paired with, so the pairs must stay together.
    struct Case {
        const char* what;
        std::function<void(tyxContainer&, tyxComponent&)> add;
    };
    auto tablePanel = std::make_unique<tyxTablePanel>();
    auto cardPanel = std::make_unique<tyxCardPanel>();
    auto plain = std::make_unique<tyxContainer>();
    const std::vector<std::pair<tyxContainer*, Case>> cases = {
        {tablePanel.get(), {"table panel", [](tyxContainer& c, tyxComponent& child) { static_cast<tyxTablePanel&>(c).add(&child, 0, 0); }}},
        {cardPanel.get(), {"card panel", [](tyxContainer& c, tyxComponent& child) { static_cast<tyxCardPanel&>(c).addCard(u"one", &child); }}},
        {plain.get(), {"plain container", [](tyxContainer& c, tyxComponent& child) { c.addChild(&child); }}},
    };
    for (const auto& [container, entry] : cases) {
        SCOPED_TRACE(entry.what);
        tyxComponent kept;
        auto gone = std::make_unique<tyxComponent>();
        const int goneId = gone->getId();
        entry.add(*container, *gone);
        entry.add(*container, kept);
        // Copied while gone is still a child, so the copy has a list of its own that must drop the
        // entry too.
        const tyxContainer copy(*container);
        gone.reset();
        EXPECT_EQ(container->getChildren(), std::vector<tyxComponent*>{&kept});
        EXPECT_EQ(copy.getChildren(), std::vector<tyxComponent*>{&kept});
        EXPECT_EQ(container->findComponentById(goneId), nullptr);
        EXPECT_EQ(container->findComponentById(kept.getId()), &kept);
    }
    // The containers go first; their children outlive them without touching them.
    tyxComponent survivor;
    // By scope survivor would be destroyed before the containers, as it is declared after them;
    // the explicit resets produce the opposite order.
    plain->addChild(&survivor);
    plain.reset();
    tablePanel.reset();
    cardPanel.reset();
}
