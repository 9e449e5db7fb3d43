/*
 * Checks how platform messages sent to a frame's window turn into calls on the frame's virtual
 * slots. The fixture links a recording frame to a real window handle, and send() pushes a message
 * through the platform, so the window class's own procedure does the routing. The frame notes the
 * slot's name and copies the event, and the test then compares both with what it expects. Most
 * tests are tables run through one frame, so they depend on send() emptying the call list before
 * each message. The last test removes the link to see what the procedure does without a frame.
 */
#include "WindowFixture.h"

#include "framework/platform/Input.h"
#include "framework/ui/ExportScreenOpener.h"
#include "framework/ui/WindowProcedure.h"

#include <string>

namespace {

// A frame that writes down each call the window procedure makes on it.
class RecordingFrame : public tyxFrame {
public:
    void mousePressed(MouseEvent& event) override { note("pressed", event); }
    void mouseReleased(MouseEvent& event) override { note("released", event); }
    void mouseDoubleClicked(MouseEvent& event) override { note("double", event); }
    void rightMousePressed(MouseEvent& event) override { note("right", event); }
    void mouseMoved(MouseEvent& event) override { note("moved", event); }
    void mouseWheel(MouseEvent& event) override { note("wheel", event); }
    void keyTyped(KeyEvent& event) override { note("typed", event); }
    void keyUp(KeyEvent& event) override { note("keyUp", event); }
    void keyDown(KeyEvent& event) override { note("keyDown", event); }
    void keyPageUp(KeyEvent& event) override { note("keyPageUp", event); }
    void keyPageDown(KeyEvent& event) override { note("keyPageDown", event); }
    void keyLeft(KeyEvent& event) override { note("keyLeft", event); }
    void keyRight(KeyEvent& event) override { note("keyRight", event); }
    void keyHome(KeyEvent& event) override { note("keyHome", event); }
    void keyEnd(KeyEvent& event) override { note("keyEnd", event); }
    void keyInsert(KeyEvent& event) override { note("keyInsert", event); }
    void keyDelete(KeyEvent& event) override { note("keyDelete", event); }
    void keyBackspace(KeyEvent& event) override { note("keyBackspace", event); }
    void keyEnter(KeyEvent& event) override { note("keyEnter", event); }
    // Unlike the other key slots this one returns a value, so it cannot be a one-line forward to
    // note().
    int keyTab(KeyEvent& event) override
    {
        note("keyTab", event);
        return 1;
    }
    void keyEscape(KeyEvent& event) override { note("keyEscape", event); }
    void keyF1(KeyEvent& event) override { note("keyF1", event); }
    void keyF5(KeyEvent& event) override { note("keyF5", event); }
    void keyF11(KeyEvent& event) override { note("keyF11", event); }
    void keyF12(KeyEvent& event) override { note("keyF12", event); }
    void focusGained(FocusEvent& event) override { note("focusGained", event); }
    void focusLost(FocusEvent& event) override { note("focusLost", event); }
    // There is no event to pass on here, so a default one is recorded. After resized,
    // closeRequested or destroyed, last therefore says nothing about the message.
    void resized() override { note("resized", Event()); }
    void closeRequested() override { note("closeRequested", Event()); }
    void destroyed() override { note("destroyed", Event()); }
    void actionPerformed(ActionEvent& event) override { note("action", event); }

    // Names pile up in calls while last is overwritten, so after two calls last belongs to the
    // second. The event is copied by value, which lets a test read it after the procedure has
    // returned.
    void note(const std::string& what, const Event& event)
    {
        calls.push_back(what);
        last = event;
    }

    std::vector<std::string> calls;
    Event last;
};

class WindowProcedure : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        frame = std::make_unique<RecordingFrame>();
        handle = frame->getHandle();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a dead
        // handle.
        ASSERT_TRUE(native::isWindow(handle));
        // The size test counts on these 400 by 300 pixels, and the press at (300, 250) in the
        // capture test has to fall inside them.
        native::moveWindow(handle, native::Rect{0, 0, 400, 300}, false);
        // Links the window to its frame as a tyxWindow pointer, the base type, not as a
        // RecordingFrame. The last test sets this link to null.
        native::setUserData(handle, static_cast<tyxWindow*>(frame.get()));
        native::setFocus(handle); // so a press changes no focus of its own
    }

    // Through the platform, which calls the procedure of the window's class.
    std::int64_t send(native::Message message)
    {
        // Drops what set-up or an earlier message recorded, so a test sees this message's calls
        // alone. last is not reset: if no slot is called, it still holds an earlier event.
        frame->calls.clear();
        return native::sendMessage(handle, message);
    }

    std::unique_ptr<RecordingFrame> frame;
    native::WindowHandle handle = native::noWindow;
};

TEST_F(WindowProcedure, MouseMessagesReachTheirSlotWithTheEventFields)
{
    struct {
        const char* name;
        native::Message message;
        const char* call;
        // Presses count 1 and a double click 2; release, move and wheel carry 0.
        int clickCount;
        // What the procedure returns to the platform: 1 for the wheel, 0 for the other mouse
        // messages.
        std::int64_t result;
    } cases[] = {
        {"left press", mouse(native::MessageCode::leftButtonDown, 12, 34), "pressed", 1, 0},
        {"left release", mouse(native::MessageCode::leftButtonUp, 12, 34), "released", 0, 0},
        {"double click", mouse(native::MessageCode::leftButtonDoubleClick, 12, 34), "double", 2, 0},
        {"right press", mouse(native::MessageCode::rightButtonDown, 12, 34), "right", 1, 0},
        {"move", mouse(native::MessageCode::mouseMove, 12, 34), "moved", 0, 0},
        {"wheel", mouse(native::MessageCode::mouseWheel, 12, 34), "wheel", 0, 1},
    };
    // Not const, because the fields shared by all rows are filled in below.
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Screen and client positions are set 500 apart (512 against 12, 534 against 34), so an
        // event that mixed up the two pairs would fail.
        entry.message.screenX = 512;
        entry.message.screenY = 534;
        entry.message.ctrlDown = true;
        // Set on every row but checked for the wheel only, as the left button state is for the
        // move. The negative value also shows that the sign survives.
        entry.message.wheelDelta = -240;
        entry.message.leftButtonDown = true;
        EXPECT_EQ(send(entry.message), entry.result);
        // Comparing the whole list also fails when a second slot is called for the same message.
        ASSERT_EQ(frame->calls, std::vector<std::string>{entry.call});
        const Event& event = frame->last;
        EXPECT_EQ(event.getId(), frame->getId());
        EXPECT_EQ(event.getSourceId(), -1);
        EXPECT_EQ(event.window, handle);
        EXPECT_EQ(event.x, 12);
        EXPECT_EQ(event.y, 34);
        EXPECT_EQ(event.screenX, 512);
        EXPECT_EQ(event.screenY, 534);
        EXPECT_EQ(event.ctrlDown, 1);
        EXPECT_EQ(event.clickCount, entry.clickCount);
        // The std::string makes this compare the text; two plain char pointers would compare
        // addresses.
        if (std::string(entry.call) == "wheel") {
            EXPECT_EQ(event.wheelDelta, -240);
        }
        if (std::string(entry.call) == "moved") {
            EXPECT_EQ(event.leftButtonDown, 1);
        }
    }
}

TEST_F(WindowProcedure, LeftPressFocusesAndCapturesEvenOutsideEveryComponent)
{
    // Takes back the focus given in SetUp; otherwise the focus check below would pass without the
    // press doing anything.
    native::setFocus(native::noWindow);
    send(mouse(native::MessageCode::leftButtonDown, 300, 250));
    EXPECT_EQ(native::getFocus(), handle);
    EXPECT_EQ(native::getCapture(), handle);
    // The capture taken by the press must last until this release and end with it.
    send(mouse(native::MessageCode::leftButtonUp, 300, 250));
    EXPECT_EQ(native::getCapture(), native::noWindow);
}

// Shift alone leaves F12 in its slot, while Ctrl and Shift together keep it from the frame. A
// letter key calls no slot either; text arrives through the character messages tested further
// down.
TEST_F(WindowProcedure, KeysGoToTheirOwnSlots)
{
    struct {
        int key;
        bool shift, ctrl;
        const char* call; // empty: nothing is called
    } cases[] = {
        {native::vk::back, false, false, "keyBackspace"}, {native::vk::tab, true, false, "keyTab"},
        {native::vk::returnKey, false, false, "keyEnter"}, {native::vk::escape, false, false, "keyEscape"},
        {native::vk::prior, false, false, "keyPageUp"},   {native::vk::next, false, false, "keyPageDown"},
        {native::vk::end, false, false, "keyEnd"},        {native::vk::home, false, false, "keyHome"},
        {native::vk::left, false, false, "keyLeft"},      {native::vk::up, false, false, "keyUp"},
        {native::vk::right, false, false, "keyRight"},    {native::vk::down, false, false, "keyDown"},
        {native::vk::insert, false, false, "keyInsert"},  {native::vk::deleteKey, false, false, "keyDelete"},
        {native::vk::f1, false, false, "keyF1"},          {native::vk::f5, false, true, "keyF5"},
        {native::vk::f1 + 10, false, false, "keyF11"},    {native::vk::f12, false, false, "keyF12"},
        {native::vk::f12, true, false, "keyF12"},         {native::vk::f12, true, true, ""},
        {native::vk::letterA, false, false, ""},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::Message() << "key " << entry.key << " shift " << entry.shift << " ctrl " << entry.ctrl);
        send(key(entry.key, entry.shift, entry.ctrl));
        if (*entry.call == 0) {
            EXPECT_TRUE(frame->calls.empty());
            // Nothing was recorded, so last would still be the event of an earlier row.
            continue;
        }
        ASSERT_EQ(frame->calls, std::vector<std::string>{entry.call});
        EXPECT_EQ(frame->last.keyCode, entry.key);
        EXPECT_EQ(frame->last.shiftDown, entry.shift ? 1 : 0);
        EXPECT_EQ(frame->last.ctrlDown, entry.ctrl ? 1 : 0);
    }
}

// The combination opens the screen only if user "0" is logged in and an opener is set. Where it is
// refused, the key is still swallowed: those rows expect no keyF12 call. With Ctrl alone or no
// modifier, F12 reaches its slot as usual.
TEST_F(WindowProcedure, CtrlShiftF12OpensTheExportScreenForTheAdministratorOnly)
{
    struct {
        const char* name;
        const char16_t* employee; // who is logged in ("" before login)
        bool opener;
        bool ctrl, shift;
        int opened;
        const char* call;
    } cases[] = {
        {"administrator", u"0", true, true, true, 1, ""},
        {"another user", u"7", true, true, true, 0, ""},
        {"before login", u"", true, true, true, 0, ""},
        {"no opener set", u"0", false, true, true, 0, ""},
        {"F12 alone", u"0", true, false, false, 0, "keyF12"},
        {"Ctrl+F12", u"0", true, true, false, 0, "keyF12"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        theApplication().setCurrentUser(entry.employee, u"", u"");
        // A new list for each row, so the count below covers one key press.
        std::vector<tyxWindow*> parents;
        if (entry.opener)
            setExportScreenOpener([&](tyxWindow& parent) { parents.push_back(&parent); });
        send(key(native::vk::f12, entry.shift, entry.ctrl));
        // The opener holds a reference to parents, which dies at the end of this pass. Clearing it
        // before the assertion keeps it from outliving the list even when the assertion leaves the
        // test.
        setExportScreenOpener({});
        // Has to be fatal, since parents[0] is read next.
        ASSERT_EQ(static_cast<int>(parents.size()), entry.opened);
        if (entry.opened) {
            EXPECT_EQ(parents[0], frame.get());
        }
        if (*entry.call == 0)
            EXPECT_TRUE(frame->calls.empty());
        else
            EXPECT_EQ(frame->calls, std::vector<std::string>{entry.call});
    }
    // The last row leaves "0" logged in; this goes back to the state before login.
    theApplication().setCurrentUser(u"", u"", u"");
}

// With Ctrl held, a letter arrives as its control code and is raised by 64: 1 becomes 65, 'A', and
// 26 becomes 90, 'Z'. Without Ctrl the code passes unchanged, so 'a' stays lower case and 0x20AC
// stays whole.
TEST_F(WindowProcedure, CharactersArriveTypedWithControlLettersRaised)
{
    struct {
        int code;
        bool ctrl;
        int keyCode;
    } cases[] = {{'a', false, 'a'}, {1, true, 'A'}, {26, true, 'Z'}, {0x20AC, false, 0x20AC}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.code);
        send(character(entry.code, entry.ctrl));
        ASSERT_EQ(frame->calls, std::vector<std::string>{"typed"});
        EXPECT_EQ(frame->last.keyCode, entry.keyCode);
        EXPECT_EQ(frame->last.keyChar, static_cast<char16_t>(entry.keyCode));
        EXPECT_EQ(frame->last.ctrlDown, entry.ctrl ? 1 : 0);
    }

    // The answer must be waiting before the key is sent, because the box is opened and answered
    // inside send().
    native::pushModalAnswer({3, ""});
    send(character(8, true, true)); // Ctrl+Shift+H
    EXPECT_TRUE(frame->calls.empty()) << "the about box takes Ctrl+Shift+H";
    // Shows that a box really took the answer; an empty call list alone would also fit a key that
    // was just dropped.
    EXPECT_EQ(native::pendingModalAnswers(), 0);
}

TEST_F(WindowProcedure, WindowMessagesReachTheirSlots)
{
    native::Message setFocus;
    setFocus.code = native::MessageCode::setFocus;
    EXPECT_EQ(send(setFocus), 0);
    EXPECT_EQ(frame->calls, std::vector<std::string>{"focusGained"});
    EXPECT_EQ(frame->last.getId(), frame->getId());

    native::Message killFocus;
    killFocus.code = native::MessageCode::killFocus;
    send(killFocus);
    EXPECT_EQ(frame->calls, std::vector<std::string>{"focusLost"});

    // No size is put into the message, so the expected 401 by 301 comes from the 400 by 300 window
    // set up by the fixture.
    native::Message size;
    size.code = native::MessageCode::size;
    send(size);
    EXPECT_EQ(frame->calls, std::vector<std::string>{"resized"});
    EXPECT_EQ(frame->getWidth(), 401) << "one more than the client size";
    EXPECT_EQ(frame->getHeight(), 301);

    native::Message close;
    close.code = native::MessageCode::close;
    send(close);
    // A linked frame is only asked to close: destroyed is not called along with it.
    EXPECT_EQ(frame->calls, std::vector<std::string>{"closeRequested"});

    native::Message command;
    command.code = native::MessageCode::command;
    // The high word, 1, must be dropped: 0x12345 leaves 0x2345.
    command.commandId = 0x12345;
    command.shiftDown = true;
    send(command);
    EXPECT_EQ(frame->calls, std::vector<std::string>{"action"});
    EXPECT_EQ(frame->last.getId(), 0x2345) << "the low word is the command id";
    EXPECT_EQ(frame->last.shiftDown, 1);

    native::Message timer;
    timer.code = native::MessageCode::timer;
    timer.timerId = 77;
    EXPECT_EQ(send(timer), 0);
    // The timer message is answered with 0 and reaches none of the recorded slots.
    EXPECT_TRUE(frame->calls.empty());

    native::Message dialogCode;
    dialogCode.code = native::MessageCode::getDialogCode;
    EXPECT_EQ(send(dialogCode), 0x87);

    // Comes last, so that no other check runs on a frame already told that its window is gone.
    native::Message destroy;
    destroy.code = native::MessageCode::destroy;
    send(destroy);
    EXPECT_EQ(frame->calls, std::vector<std::string>{"destroyed"});
}

TEST_F(WindowProcedure, AnUnlinkedWindowIsDestroyedOnCloseAndEndsTheLoop)
{
    // Without the link the procedure finds no frame to ask, so the close destroys the window
    // itself, unlike the linked case above.
    native::setUserData(handle, nullptr);
    native::Message close;
    close.code = native::MessageCode::close;
    send(close);
    EXPECT_FALSE(native::isWindow(handle));
    native::Message message;
    bool quit = false;
    // Empties the queue without dispatching. Other messages may lie around the quit, so the flag
    // stays set once it has been seen.
    while (native::peekMessage(message, native::PeekMode::remove))
        quit = quit || message.code == native::MessageCode::quit;
    EXPECT_TRUE(quit);
}

} // namespace
