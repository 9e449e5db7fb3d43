/*
 * Runs modal dialogs on the headless screen and checks the world around them: owners disabled and
 * enabled, focus and activation, refused and doubled closes, nesting, placement, drawing surfaces,
 * timers, quit messages and termination requests. showModal returns only when the dialog is done,
 * so whatever a test does to an open dialog stands in callbacks, mostly onActivated, which runs
 * inside the dialog's loop. Findings are carried out in captured locals and checked afterwards. A
 * callback must see to it that its dialog ends, or the call does not come back.
 */
#include "WindowFixture.h"

#include "framework/platform/Desktop.h"
#include "framework/platform/Surface.h"
#include "framework/platform/Timers.h"
#include "framework/ui/TerminationSignals.h"
#include "framework/ui/Win32Dialog.h"
#include "framework/ui/tyxTimer.h"
#include "framework/ui/tyxTimerHandler.h"

#include <csignal>

namespace {

class ModalDialog : public WindowFixture {
protected:
    // Posted, not sent, so the dialog's loop handles the close after the calling callback has
    // returned, as with a click on the close box.
    static void postClose(const tyxWindow& window)
    {
        native::Message close;
        close.code = native::MessageCode::close;
        native::postMessage(window.getHandle(), close);
    }
};

TEST_F(ModalDialog, OpensActivatesAndClosesOnceInOrder)
{
    tyxFrame frame;
    ScriptedDialog dialog;
    dialog.setTitle(u"  Customer  ");
    // Keeps the handle beyond the showing, so that the window can be proved gone after showModal
    // returns.
    native::WindowHandle seen = native::noWindow;
    dialog.onActivated = [&](ScriptedDialog& self) {
        seen = self.getHandle();
        EXPECT_TRUE(native::isWindowVisible(seen));
        EXPECT_FALSE(native::isWindowEnabled(frame.getHandle())) << "the owner is disabled while the dialog is up";
        EXPECT_EQ(native::getOwner(seen), frame.getHandle());
        // Ends the loop; without it showModal would go on waiting.
        self.dismiss();
    };
    EXPECT_EQ(dialog.showModal(&frame), 1);
    EXPECT_EQ(dialog.opened, 1);
    EXPECT_EQ(dialog.openedEventId, dialog.getId());
    EXPECT_EQ(dialog.activated, 1);
    EXPECT_EQ(dialog.closed, 1) << "the close notification runs once";
    EXPECT_FALSE(native::isWindow(seen));
    EXPECT_TRUE(native::isWindowEnabled(frame.getHandle()));

    // The same dialog can be shown again: a new window each time.
    EXPECT_EQ(dialog.showModal(&frame), 1);
    EXPECT_EQ(dialog.closed, 2);
}

TEST_F(ModalDialog, ADialogThatClosesItselfWhileOpeningAnswersZero)
{
    tyxFrame frame;
    ScriptedDialog dialog;
    // onOpened runs before the owner is disabled and before activation. A dialog dismissed at that
    // point counts as not shown, hence 0, but its close notification still runs.
    dialog.onOpened = [](ScriptedDialog& self) { self.dismiss(); };
    EXPECT_EQ(dialog.showModal(&frame), 0);
    EXPECT_EQ(dialog.activated, 0);
    EXPECT_EQ(dialog.closed, 1);
    EXPECT_TRUE(native::isWindowEnabled(frame.getHandle())) << "the owner was never disabled";
}

TEST_F(ModalDialog, NoParentOrNoWindowMeansNotShown)
{
    ScriptedDialog dialog;
    EXPECT_EQ(dialog.showModal(nullptr), 0);
    // A component without a parent leads to no window, so there is nothing that could own the
    // dialog.
    RecordingComponent loose;
    EXPECT_EQ(dialog.showModal(&loose), 0);
    EXPECT_EQ(dialog.opened, 0);
}

TEST_F(ModalDialog, ARefusedCloseKeepsTheDialogOpenAndTheCloseBoxIsNoAccept)
{
    class AcceptingDialog : public ScriptedDialog {
    public:
        void onAccept() override { ++accepts; }
        void onCancel() override { ++cancels; }
        int accepts = 0;
        int cancels = 0;
    };
    tyxFrame frame;
    AcceptingDialog dialog;
    bool openAfterRefusal = false;
    // Two closes are queued at once: the first is refused, the second accepted. Without the second
    // the dialog would stay open for good.
    dialog.onActivated = [](ScriptedDialog& self) {
        postClose(self);
        postClose(self);
    };
    dialog.onMayClose = [&](ScriptedDialog& self) {
        if (self.mayCloseAsked == 1)
            return 0;
        // Recorded when the second close asks, which is the first moment after the refusal at
        // which the window can be looked at.
        openAfterRefusal = native::isWindowVisible(self.getHandle());
        return 1;
    };
    EXPECT_EQ(dialog.showModal(&frame), 1);
    EXPECT_EQ(dialog.mayCloseAsked, 2);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(dialog.closed, 1);
    EXPECT_EQ(dialog.accepts, 0);
}

// The question of a close may run a loop of its own, in which the dialog gets closed
// (a close-all tick, a second close request): the first close then finds it done.
TEST_F(ModalDialog, ACloseFinishedWhileTheFirstWasAskingNotifiesOnce)
{
    tyxFrame frame;
    ScriptedDialog dialog;
    int nestedResult = -1;
    dialog.onActivated = [](ScriptedDialog& self) { self.dismiss(); };
    dialog.onMayClose = [&](ScriptedDialog& self) {
        // dismiss() asks once, and inside that question close() asks again, gets 1 and finishes
        // the dialog. The outer close then also gets 1, but must notice that the work is done and
        // not notify a second time.
        if (self.mayCloseAsked == 1)
            nestedResult = self.close();
        return 1;
    };
    EXPECT_EQ(dialog.showModal(&frame), 1);
    EXPECT_EQ(nestedResult, 1);
    EXPECT_EQ(dialog.closed, 1) << "the close notification runs once";
    EXPECT_TRUE(native::isWindowEnabled(frame.getHandle()));
}

TEST_F(ModalDialog, NestedDialogsDisableTheirOwnersAndGiveTheFocusBack)
{
    tyxFrame frame;
    ScriptedDialog outer;
    ScriptedDialog inner;
    RecordingComponent field;
    // The field is added while the dialog opens, so it is in place when onActivated gives it the
    // focus.
    outer.onOpened = [&](ScriptedDialog& self) {
        self.getContentPanel()->addColumn(-1);
        self.getContentPanel()->addRow(-1);
        self.getContentPanel()->add(&field, 0, 0);
    };
    bool checkedInside = false;
    outer.onActivated = [&](ScriptedDialog& self) {
        self.setFocusTo(&field);
        // Set in here so that it can capture the outer dialog. The reference stays valid, since
        // this callback is still on the stack while the inner dialog runs.
        inner.onActivated = [&](ScriptedDialog& innerSelf) {
            EXPECT_EQ(native::getOwner(innerSelf.getHandle()), self.getHandle()) << "the dialog, not the frame, owns it";
            EXPECT_FALSE(native::isWindowEnabled(frame.getHandle()));
            EXPECT_FALSE(native::isWindowEnabled(self.getHandle()));
            EXPECT_TRUE(native::isWindowEnabled(innerSelf.getHandle()));
            EXPECT_FALSE(native::postInput(self.getHandle(), mouse(native::MessageCode::leftButtonDown, 20, 20)))
                << "input to the disabled owner is dropped";
            // Delivers whatever is queued. Had the press slipped through, the field would have
            // counted it and the check at the end would fail.
            drainQueue();
            checkedInside = true;
            innerSelf.dismiss();
        };
        // The parent passed is a mere field; its window, the outer dialog, becomes the owner.
        EXPECT_EQ(inner.showModal(&field), 1);
        EXPECT_TRUE(native::isWindowEnabled(self.getHandle()));
        EXPECT_EQ(theApplication().getFocusedComponentId(), field.getId()) << "the owner's focus comes back";
        self.dismiss();
    };
    EXPECT_EQ(outer.showModal(&frame), 1);
    EXPECT_TRUE(checkedInside);
    EXPECT_EQ(field.count("pressed"), 0);
    EXPECT_TRUE(native::isWindowEnabled(frame.getHandle()));
}

// Three deep, the middle one opened from the frame (as a home's lookup opened from a
// running dialog does): each closing gives the input back to the dialog below it, and the
// frame stays disabled and behind while any of them runs.
TEST_F(ModalDialog, ThreeNestedDialogsGiveTheInputBackDownTheModalStack)
{
    tyxFrame frame;
    ScriptedDialog first;
    ScriptedDialog second;
    ScriptedDialog third;
    RecordingComponent frameField;
    frame.getContentPanel()->addColumn(-1);
    frame.getContentPanel()->addRow(-1);
    frame.getContentPanel()->add(&frameField, 0, 0);
    bool reachedThird = false;
    bool backAtFirst = false;
    // Run at each depth. Draining the queue after the refused press means that a leaked one would
    // reach frameField and show up in the final count.
    const auto frameTakesNoInput = [&](const char* when) {
        EXPECT_FALSE(native::isWindowEnabled(frame.getHandle())) << when;
        EXPECT_FALSE(native::postInput(frame.getHandle(), mouse(native::MessageCode::leftButtonDown, 20, 20))) << when;
        drainQueue();
    };
    first.onActivated = [&](ScriptedDialog& firstSelf) {
        // Each callback is installed by the one outside it, so that every level can look at the
        // handles of the dialogs below it.
        second.onActivated = [&](ScriptedDialog& secondSelf) {
            EXPECT_EQ(native::getOwner(secondSelf.getHandle()), firstSelf.getHandle())
                << "a dialog opened under a running one belongs to it";
            EXPECT_FALSE(native::isWindowEnabled(firstSelf.getHandle()));
            third.onActivated = [&](ScriptedDialog& thirdSelf) {
                EXPECT_FALSE(native::isWindowEnabled(secondSelf.getHandle()));
                EXPECT_FALSE(native::isWindowEnabled(firstSelf.getHandle()));
                frameTakesNoInput("three open");
                reachedThird = true;
                thirdSelf.dismiss();
            };
            EXPECT_EQ(third.showModal(&secondSelf), 1);
            EXPECT_TRUE(native::isWindowEnabled(secondSelf.getHandle()));
            EXPECT_FALSE(native::isWindowEnabled(firstSelf.getHandle()));
            // Closing the third must activate the second, its owner, and not the frame or the
            // first.
            EXPECT_EQ(native::getActiveWindow(), secondSelf.getHandle());
            frameTakesNoInput("two open");
            secondSelf.dismiss();
        };
        // The parent is a field of the frame, yet the owner has to be the first dialog, because
        // that one is running.
        EXPECT_EQ(second.showModal(&frameField), 1);
        EXPECT_TRUE(native::isWindowEnabled(firstSelf.getHandle()));
        EXPECT_EQ(native::getActiveWindow(), firstSelf.getHandle()) << "nothing is raised over the running dialog";
        frameTakesNoInput("one open");
        backAtFirst = true;
        firstSelf.dismiss();
    };
    EXPECT_EQ(first.showModal(&frame), 1);
    EXPECT_TRUE(reachedThird);
    EXPECT_TRUE(backAtFirst);
    EXPECT_TRUE(native::isWindowEnabled(frame.getHandle()));
    EXPECT_EQ(native::getActiveWindow(), frame.getHandle());
    EXPECT_EQ(frameField.count("pressed"), 0);
}

// A box made for nobody (the print chooser over a report preview) belongs to the running
// dialog: it holds the input while open, and the dialog has the keyboard again after it.
TEST_F(ModalDialog, ABoxForNobodyBelongsToTheRunningDialogAndGivesItTheKeyboardBack)
{
    tyxFrame frame;
    ScriptedDialog preview;
    ScriptedDialog chooser;
    bool checked = false;
    preview.onActivated = [&](ScriptedDialog& self) {
        chooser.onActivated = [&](ScriptedDialog& box) {
            EXPECT_EQ(native::getOwner(box.getHandle()), self.getHandle());
            EXPECT_FALSE(native::isWindowEnabled(self.getHandle()));
            checked = true;
            box.dismiss();
        };
        // No parent is passed at all; the owner is found from the dialog that is running.
        EXPECT_EQ(chooser.getNativeDialog()->runOwnerless(&chooser, u"Print"), 1);
        EXPECT_TRUE(native::isWindowEnabled(self.getHandle()));
        EXPECT_EQ(native::getActiveWindow(), self.getHandle());
        EXPECT_EQ(native::getFocus(), self.getHandle());
        self.dismiss();
    };
    EXPECT_EQ(preview.showModal(&frame), 1);
    EXPECT_TRUE(checked);
    // Once the preview has closed as well, the keyboard goes one step further down, to the frame.
    EXPECT_EQ(native::getFocus(), frame.getHandle());
}

// No window manager draws a title bar here (headless, as a kiosk's bare X server): the
// title is drawn in the content's top margin, white on the caption gradient; a margin too
// low for it grows, and the window with it, so the content keeps its room.
TEST_F(ModalDialog, WithoutAWindowManagerTheTitleIsDrawnInTheTopMargin)
{
    // Stops the test where a title bar is drawn from outside, since all the numbers below assume
    // that the dialog draws its own.
    ASSERT_FALSE(native::windowManagerDecorates());
    struct Case {
        const char16_t* title;
        int topInset;
        int strip; // its height, 0 for none
        int grows; // the window's height over that of the first case
    };
    int firstHeight = -1;
    // The strip is 20 high. A top margin of 20 holds it, one of 10 grows by 10 and one of 0 by 20,
    // and the window grows by the same amount. The first case must be one without growth, because
    // its height is the base for the others.
    for (const Case& c : {Case{u"Set Administrator Password", 20, 20, 0}, Case{u"", 20, 0, 0},
                          Case{u"A Narrow Margin Here", 10, 20, 10}, Case{u"Without Any Margin", 0, 20, 20},
                          Case{u"", 0, 0, 0}}) {
        SCOPED_TRACE(tyxString(c.title).toUtf8());
        tyxFrame frame;
        ScriptedDialog dialog;
        dialog.onOpened = [&](ScriptedDialog& self) {
            self.setTitle(c.title);
            self.setSize(400, 200);
            self.getContentPanel()->setInsets(20, c.topInset, 20, 20);
        };
        int white = 0;
        int gradient = 0;
        int belowStrip = 0;
        int windowHeight = 0;
        int contentTop = 0;
        dialog.onActivated = [&](ScriptedDialog& self) {
            self.paintNow();
            const native::Surface* surface = native::getWindowSurface(self.getHandle());
            ASSERT_NE(surface, nullptr);
            // Sorts the pixels of the strip: pure white belongs to the letters, and blue more than
            // 60 above red to the gradient. In cases without a strip the loop does not run and
            // both counts stay 0.
            for (int y = 0; y < c.strip; ++y)
                for (int x = 0; x < 300; ++x) {
                    const native::Color colour = surface->pixel(x, y);
                    if (colour.red == 255 && colour.green == 255 && colour.blue == 255)
                        ++white;
                    else if (colour.blue > colour.red + 60)
                        ++gradient;
                }
            // Looks two rows below the strip or the margin, whichever is larger, so at row 22 in
            // the first case, where the caption's blue must have ended.
            const native::Color under = surface->pixel(5, std::max(c.strip, c.topInset) + 2);
            belowStrip = under.blue > under.red + 60 ? 1 : 0;
            tyxRect client;
            ASSERT_TRUE(self.getClientRect(client));
            windowHeight = client.height;
            contentTop = self.getContentPanel()->getTopInset();
            self.dismiss();
        };
        EXPECT_EQ(dialog.showModal(&frame), 1);
        EXPECT_EQ(dialog.getCaptionStrip().height, c.strip);
        // Compares two truths, so it covers cases with and without a strip. With one, more than
        // half of the 300 by 20 pixels, 3000, must be gradient; without one, 0 > 0 is false on
        // both sides.
        EXPECT_EQ(gradient > 300 * c.strip / 2, c.strip > 0) << gradient;
        EXPECT_EQ(white > 100, c.strip > 0) << "the title's letters: " << white;
        EXPECT_EQ(belowStrip, 0) << "the content keeps its place";
        if (firstHeight < 0)
            firstHeight = windowHeight;
        EXPECT_EQ(windowHeight - firstHeight, c.grows);
        EXPECT_EQ(contentTop, std::max(c.strip, c.topInset));
    }
}

TEST_F(ModalDialog, AnOpenDialogIsNotShownAgainFromInsideItsLoop)
{
    tyxFrame frame;
    ScriptedDialog dialog;
    int again = -1;
    dialog.onActivated = [&](ScriptedDialog& self) {
        // Must come back at once instead of starting a second loop for the same object; the
        // running showing goes on and is dismissed on the next line.
        again = self.showModal(&frame);
        self.dismiss();
    };
    EXPECT_EQ(dialog.showModal(&frame), 1);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(dialog.opened, 1);
}

TEST_F(ModalDialog, TheQuitMessageEndsTheNestedLoopAndReachesTheOuterOne)
{
    tyxFrame frame;
    ScriptedDialog dialog;
    // Nothing dismisses the dialog here: the quit message alone has to end the loop, and the
    // dialog still closes properly and answers 1.
    dialog.onActivated = [](ScriptedDialog&) { native::postQuitMessage(3); };
    EXPECT_EQ(dialog.showModal(&frame), 1);
    EXPECT_EQ(dialog.closed, 1);
    EXPECT_FALSE(native::isWindow(dialog.getHandle()));
    native::Message message;
    bool quit = false;
    // The nested loop has met the quit message, so it must have left one in the queue for the loop
    // outside, with the exit code 3 unchanged.
    while (native::peekMessage(message, native::PeekMode::remove))
        if (message.code == native::MessageCode::quit)
            quit = message.exitCode == 3;
    EXPECT_TRUE(quit);
}

TEST_F(ModalDialog, PlacementFollowsTheScreenSize)
{
    struct {
        const char* name;
        int screenWidth, screenHeight;
        int width, height;
        bool maximized;
        native::Rect expected;
        bool nativelyMaximized;
    } cases[] = {
        {"centred", 800, 600, 400, 300, false, {200, 132, 600, 432}, false},
        {"snapped to the top", 800, 600, 400, 520, false, {200, 0, 600, 520}, false},
        {"taller than the screen", 1024, 768, 500, 700, false, {262, 0, 762, 700}, false},
        {"wider than the screen", 800, 600, 1000, 300, false, {0, 132, 800, 432}, false},
        {"maximised on a wide screen", 1280, 1024, 400, 300, true, {0, 0, 1280, 989}, false},
        {"maximised at the limit", 1024, 768, 400, 300, true, {0, 0, 1024, 768}, true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Set before the frame and the dialog are made, so both meet the size of this case.
        native::setHeadlessScreenSize(entry.screenWidth, entry.screenHeight);
        if (entry.screenWidth < 1024)
            native::pushModalAnswer({3, ""}); // the frame's low-resolution warning
        tyxFrame frame;
        ScriptedDialog dialog;
        dialog.setSize(entry.width, entry.height);
        if (entry.maximized)
            dialog.setMaximized();
        native::Rect placed;
        bool maximizedNatively = false;
        dialog.onActivated = [&](ScriptedDialog& self) {
            // Read while the dialog is open, because its window is gone once showModal returns.
            native::getWindowRect(self.getHandle(), placed);
            maximizedNatively = native::isWindowMaximized(self.getHandle());
            self.dismiss();
        };
        ASSERT_EQ(dialog.showModal(&frame), 1);
        EXPECT_EQ(placed, entry.expected);
        EXPECT_EQ(maximizedNatively, entry.nativelyMaximized);
    }
}

// Painted straight into the window's own surface: no second buffer of the window's size.
TEST_F(ModalDialog, ItPaintsIntoTheWindowsSurfaceAtItsClientSize)
{
    tyxFrame frame;
    ScriptedDialog dialog;
    dialog.setSize(300, 200);
    int widthAfterOpen = 0;
    int widthAfterResize = 0;
    bool paintsIntoItsSurface = false;
    dialog.onActivated = [&](ScriptedDialog& self) {
        widthAfterOpen = self.getNativeDialog()->getBufferWidth();
        // Compares the two surfaces by address: being the same object rules out a copy between
        // them.
        paintsIntoItsSurface = self.getNativeDialog()->getBackBuffer(&self)->getNativeGraphic()->getDC() ==
                               native::getWindowSurface(self.getHandle());
        native::moveWindow(self.getHandle(), native::Rect{10, 10, 510, 410}, true);
        // Lets the dialog handle the messages of the move before its new width is read.
        drainQueue();
        widthAfterResize = self.getNativeDialog()->getBufferWidth();
        self.dismiss();
    };
    ASSERT_EQ(dialog.showModal(&frame), 1);
    EXPECT_TRUE(paintsIntoItsSurface);
    EXPECT_EQ(widthAfterOpen, 300);
    // The rectangle runs from 10 to 510, so the buffer is 500 wide. The content panel counts both
    // edges and reports 501.
    EXPECT_EQ(widthAfterResize, 500);
    EXPECT_EQ(dialog.getContentPanel()->getWidth(), 501);
}

// A dialog object outlives its window (a screen's member, shown again): closing it lets go of
// the window's surface, and the next showing paints into the new window's.
TEST_F(ModalDialog, ClosingADialogFreesItsBackBuffer)
{
    tyxFrame frame;
    ScriptedDialog dialog;
    dialog.setSize(300, 200);
    int widthWhileOpen = 0;
    dialog.onActivated = [&](ScriptedDialog& self) {
        widthWhileOpen = self.getNativeDialog()->getBufferWidth();
        self.dismiss();
    };
    for (int showing = 0; showing < 2; ++showing) {
        // Cleared for each showing, so the second cannot pass on the width that the first one
        // left.
        widthWhileOpen = 0;
        ASSERT_EQ(dialog.showModal(&frame), 1);
        EXPECT_GE(widthWhileOpen, 300) << "showing " << showing;
        EXPECT_EQ(dialog.getNativeDialog()->getBufferWidth(), 0) << "showing " << showing;
        EXPECT_EQ(dialog.getNativeDialog()->getBufferHeight(), 0) << "showing " << showing;
        // The graphics object can still be asked for after the close, but it must no longer be
        // attached to a surface.
        EXPECT_FALSE(dialog.getNativeDialog()->getBackBuffer(&dialog)->getNativeGraphic()->isActive())
            << "showing " << showing;
    }
}

// Closes its dialog from its own release handler, as an OK button does.
class ClosingButton : public RecordingComponent {
public:
    explicit ClosingButton(tyxDialog& owner) : dialog(owner) {}
    void mouseReleased(MouseEvent& event) override
    {
        // Recorded first, so the release is counted although the next call closes the dialog from
        // within it.
        RecordingComponent::mouseReleased(event);
        dialog.dismiss();
    }
    tyxDialog& dialog;
};

TEST_F(ModalDialog, AHandlerMayCloseTheDialogThatCalledIt)
{
    tyxFrame frame;
    ScriptedDialog dialog;
    ClosingButton button(dialog);
    dialog.onOpened = [&](ScriptedDialog& self) {
        self.getContentPanel()->addColumn(-1);
        self.getContentPanel()->addRow(-1);
        self.getContentPanel()->add(&button, 0, 0);
    };
    dialog.onActivated = [&](ScriptedDialog& self) {
        click(self, 50, 50);
        // Queued behind the click. The release closes the dialog before this message has its turn,
        // so the button must count no move.
        post(self, mouse(native::MessageCode::mouseMove, 60, 60)); // must not reach a closed dialog
    };
    EXPECT_EQ(dialog.showModal(&frame), 1);
    EXPECT_EQ(button.count("pressed"), 1);
    EXPECT_EQ(button.count("released"), 1);
    EXPECT_EQ(button.count("moved"), 0);
    EXPECT_EQ(dialog.closed, 1);
}

// Ticks reach their handler in whatever loop runs; other windows keep painting.
class CountingHandler : public tyxTimerHandler {
public:
    void timerFired(std::int64_t id) override
    {
        // Stored before the callback, so a callback that looks at the size already counts the
        // current tick: at the third it finds 3.
        ids.push_back(id);
        if (onTick)
            onTick();
    }
    std::vector<std::int64_t> ids;
    std::function<void()> onTick;
};

TEST_F(ModalDialog, TimersTickAndOtherWindowsPaintInsideTheNestedLoop)
{
    tyxFrame frame;
    RecordingComponent frameContent;
    frame.getContentPanel()->addColumn(-1);
    frame.getContentPanel()->addRow(-1);
    frame.getContentPanel()->add(&frameContent, 0, 0);
    native::moveWindow(frame.getHandle(), native::Rect{0, 0, 300, 200}, false);
    // The cast comes first, so the address stored is that of the tyxWindow part, whatever the
    // layout of the frame.
    native::setUserData(frame.getHandle(), static_cast<tyxWindow*>(&frame));
    native::showWindow(frame.getHandle(), native::ShowCommand::show);
    // Gets the frame's first paints out of the way before the dialog's callback takes its count.
    drainQueue();

    ScriptedDialog dialog;
    tyxTimer timer;
    timer.setTimerId(1001);
    CountingHandler handler;
    handler.onTick = [&] {
        if (handler.ids.size() == 3)
            dialog.dismiss();
    };
    int framePaintsBefore = 0;
    dialog.onActivated = [&](ScriptedDialog&) {
        // Taken just before the frame is invalidated, so any later paint must have been done by
        // the dialog's loop.
        framePaintsBefore = frameContent.paints;
        native::invalidateWindow(frame.getHandle());
        ASSERT_EQ(timer.start(&handler, 250, 0), 1);
    };
    const std::uint64_t before = native::tickCount();
    ASSERT_EQ(dialog.showModal(&frame), 1);
    EXPECT_EQ(handler.ids, (std::vector<std::int64_t>{1001, 1001, 1001}));
    // Three ticks of 250 ms take at least 750 ms.
    EXPECT_GE(native::tickCount() - before, 750u);
    EXPECT_GT(frameContent.paints, framePaintsBefore);
    // The answer 1 shows that the timer was still running: it belongs to no dialog and did not end
    // with this one.
    EXPECT_EQ(timer.stop(), 1);
}

// Closing a dialog takes the dialogs it owns along; the loop of such an owned dialog must
// end with its window instead of running on with nothing to close.
TEST_F(ModalDialog, ANestedDialogsLoopEndsWhenItsOwnerDialogCloses)
{
    tyxFrame frame;
    ScriptedDialog outer;
    ScriptedDialog inner;
    tyxTimer keepAlive;
    CountingHandler handler;
    bool outerGone = false;
    int ticksAfterOuterClosed = 0;
    // Counts ticks after the outer dialog has closed; none are expected. If the inner loop does
    // run on, the third tick stops the timer so that the test can fail instead of hanging.
    handler.onTick = [&] {
        if (outerGone && ++ticksAfterOuterClosed == 3)
            keepAlive.stop(); // lets a stuck loop see a dead queue and end
    };
    int innerResult = -1;
    outer.onActivated = [&](ScriptedDialog& self) {
        inner.onActivated = [&](ScriptedDialog& innerSelf) {
            ASSERT_EQ(keepAlive.start(&handler, 10, 0), 1);
            // Closes the owner from inside the loop of the dialog it owns, which takes the inner
            // window away while its callback is running.
            self.dismiss();
            // Set after the dismissal, so ticks from before it do not count.
            outerGone = true;
            EXPECT_FALSE(native::isWindow(innerSelf.getHandle()));
            EXPECT_EQ(innerSelf.flush(0, 0, 10, 10), 0) << "a paint must not reach the surface of the gone window";
        };
        innerResult = inner.showModal(&self);
    };
    EXPECT_EQ(outer.showModal(&frame), 1);
    // Needed in the good case, in which the handler has not stopped the timer itself.
    keepAlive.stop();
    EXPECT_EQ(innerResult, 1);
    EXPECT_EQ(ticksAfterOuterClosed, 0) << "the owned dialog's loop ran on after its window was gone";
    // The inner dialog never asked to close, yet it gets its notification, and just one.
    EXPECT_EQ(inner.closed, 1);
    EXPECT_EQ(outer.closed, 1);
    EXPECT_FALSE(native::isWindow(inner.getHandle()));
    EXPECT_TRUE(native::isWindowEnabled(frame.getHandle()));
}

// Closing the frame under an open dialog takes the dialog's window along; the dialog's
// loop ends with it and the frame's quit message is left for the outer loop.
TEST_F(ModalDialog, ClosingTheFrameUnderAnOpenDialogEndsItsLoopAndKeepsTheQuit)
{
    tyxFrame frame;
    ScriptedDialog dialog;
    dialog.onActivated = [&](ScriptedDialog& self) {
        frame.close();
        EXPECT_FALSE(native::isWindow(self.getHandle()));
        // The object is still alive though its window is not, so painting has to answer 0 instead
        // of drawing.
        EXPECT_EQ(self.flush(0, 0, 10, 10), 0);
    };
    EXPECT_EQ(dialog.showModal(&frame), 1);
    EXPECT_EQ(dialog.closed, 1);
    native::Message message;
    bool quit = false;
    // Empties the whole queue, and the "or" keeps an early find from being overwritten by later
    // messages.
    while (native::peekMessage(message, native::PeekMode::remove))
        quit = quit || message.code == native::MessageCode::quit;
    EXPECT_TRUE(quit);
}

// Before the frame exists nothing can be unsaved: a termination request closes the box
// that is up, and every box after it ends at once. With the frame up the request is left
// to the frame's poll, which asks each window.
TEST_F(ModalDialog, ATerminationRequestEndsTheBoxesShownBeforeTheFrame)
{
    // Must come before the signal is raised, since the default action of SIGTERM would end the
    // test program.
    installTerminationHandlers();
    ScriptedDialog box;
    // The box is not dismissed here; its loop has to notice the request and end by itself.
    box.onActivated = [](ScriptedDialog&) { std::raise(SIGTERM); };
    EXPECT_EQ(box.getNativeDialog()->runOwnerless(&box, u"Connection Error"), 1);
    EXPECT_EQ(box.closed, 1);
    EXPECT_FALSE(native::isWindow(box.getHandle()));
    EXPECT_TRUE(startUpEndRequested());

    ScriptedDialog next;
    // The request is still pending, so this box closes before it is activated, yet it notifies its
    // close like any other.
    EXPECT_EQ(next.getNativeDialog()->runOwnerless(&next, u"Settings Error"), 1);
    EXPECT_EQ(next.activated, 0) << "it ends at once";
    EXPECT_EQ(next.closed, 1);
    // Also clears the pending request, which lets the second half begin without one.
    removeTerminationHandlers();
    EXPECT_FALSE(startUpEndRequested());

    installTerminationHandlers();
    {
        tyxFrame frame;
        ScriptedDialog over;
        over.onActivated = [](ScriptedDialog& self) {
            std::raise(SIGTERM);
            // With a frame up the request does not close the dialog, so a close is posted to bring
            // showModal back.
            postClose(self);
        };
        EXPECT_EQ(over.showModal(&frame), 1);
        EXPECT_EQ(over.closed, 1);
        // One signal, two answers: it no longer counts as an end during start-up, but it stays
        // pending.
        EXPECT_FALSE(startUpEndRequested());
        EXPECT_TRUE(terminationRequested()) << "left for the frame's poll";
    }
    removeTerminationHandlers();
}

} // namespace
