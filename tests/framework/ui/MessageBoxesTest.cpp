/*
 * Checks the message box functions first without a display and then the dialog behind them. In the
 * first group, answers are queued in advance and each box takes one; a box that finds none goes to
 * the handler for unexpected boxes, which also reveals its text. The second group runs the real
 * dialog and feeds it messages from a timer, because its loop blocks the test. Across both groups
 * 1 is Yes, 2 is No, 3 is OK and 4 is Cancel.
 */
#include "WindowFixture.h"

#include "framework/platform/Timers.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxMessageBoxDialog.h"

namespace {

class MessageBoxes : public WindowFixture {};

TEST_F(MessageBoxes, QuestionsAnswerWithTheCodesTheirButtonsCanGive)
{
    // An answer that the kind has no button for comes back as 4: kind 5 passes 1 and 2 through but
    // turns a queued 3 into 4, while kind 7 accepts 3 and turns 1 into 4.
    struct {
        int kind;
        int queued;
        int expected;
    } cases[] = {
        {5, 1, 1}, {5, 2, 2}, {5, 3, 4}, {6, 1, 1}, {6, 2, 2}, {6, 4, 4}, {7, 3, 3}, {7, 1, 4}, {7, 4, 4},
        {0, 1, 1}, {8, 2, 2}, {8, 3, 4},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << entry.kind << " answer " << entry.queued);
        native::pushModalAnswer({entry.queued, ""});
        EXPECT_EQ(questionBox(nullptr, u"Delete the item?", u"Confirm Deletion", entry.kind), entry.expected);
    }
}

TEST_F(MessageBoxes, EachBoxIsDescribedByCaptionAndTextAndAnUnexpectedOneFails)
{
    std::vector<std::string> unexpected;
    native::setUnexpectedBoxHandler([&](const std::string& text) { unexpected.push_back(text); });
    // Nothing is queued here, so both boxes reach the handler as caption, colon and text. The
    // empty caption of the second still leaves its colon, hence ": Go on?".
    errorBox(nullptr, u"Disk full", u"Save Error");
    EXPECT_EQ(questionBox(nullptr, u"Go on?", u"", 5), 4) << "a box that cannot be shown answers 4";
    EXPECT_EQ(unexpected, (std::vector<std::string>{"Save Error: Disk full", ": Go on?"}));

    for (int i = 0; i < 3; ++i)
        native::pushModalAnswer({3, ""});
    infoBox(nullptr, u"Saved", u"Info");
    warningBox(nullptr, u"Careful", u"Warning");
    errorBox(nullptr, u"Failed", u"Error");
    EXPECT_EQ(native::pendingModalAnswers(), 0) << "each box takes one answer";
}

TEST_F(MessageBoxes, TheDeveloperReminderIsAnUntitledOkBox)
{
    std::vector<std::string> shown;
    native::setUnexpectedBoxHandler([&](const std::string& text) { shown.push_back(text); });
    native::pushModalAnswer({2, ""}); // an OK-only box answers OK whatever is pressed
    EXPECT_EQ(showDeveloperReminder(), 3);
    EXPECT_TRUE(shown.empty());
    // With the single answer used up, this second call lands in the handler, which is how the
    // reminder's text can be read.
    showDeveloperReminder();
    EXPECT_EQ(shown, (std::vector<std::string>{
                         ": Change the logic so newly added records using the new encryption do not get re-encrypted"}));
}

TEST_F(MessageBoxes, ComponentFormsAndTheCoreHookShowTheSameBoxes)
{
    tyxFrame frame;
    RecordingComponent field;
    frame.getContentPanel()->add(&field, 0, 0);
    native::pushModalAnswer({1, ""});
    EXPECT_EQ(field.askQuestion(u"Print the receipt?", u"Print", 6), 1);
    native::pushModalAnswer({3, ""});
    field.showErrorMessage(u"No printer", u"Error");

    // Needs a process where the hook is not installed yet, so a test that runs earlier must not
    // leave it behind.
    EXPECT_FALSE(hasMessageHook());
    installMessageBoxHook();
    EXPECT_TRUE(hasMessageHook());
    native::pushModalAnswer({2, ""});
    EXPECT_EQ(showCoreMessage(u"Database Error", u"Rebuild now?", MessageBoxKind::YesNo), 2);
}

// The box itself, run as on the display: keys posted to it from a timer while its
// loop runs.
class MessageBoxDialog : public WindowFixture {
protected:
    // Static because the timer callback is a plain function and cannot capture the test's
    // messages.
    static std::vector<native::Message>& script()
    {
        static std::vector<native::Message> keys;
        return keys;
    }

    // Runs inside the box's own loop, when the box is the active window. Clearing the script at
    // the end makes later ticks post nothing, so each message arrives once.
    static void typeScript(native::WindowHandle, std::uint64_t, std::uint64_t)
    {
        const native::WindowHandle box = native::getActiveWindow();
        for (const native::Message& message : script()) {
            native::postInput(box, message);
            if (message.code == native::MessageCode::keyDown)
                native::translateMessage(message);
        }
        script().clear();
    }

    // Sets the timer before box.run, which returns only when the box is closed. The 1 it returns
    // is the same for every button; the choice itself is read through getAnswer.
    int run(MessageBoxKind kind, std::vector<native::Message> keys, bool* ownerDisabled = nullptr)
    {
        tyxFrame frame;
        script() = std::move(keys);
        native::setTimer(frame.getHandle(), 1, 10, &typeScript);
        tyxMessageBoxDialog box(u"Save the changes to this customer?", u"Confirm", kind);
        EXPECT_EQ(box.run(&frame), 1);
        native::killTimer(frame.getHandle(), 1);
        if (ownerDisabled != nullptr)
            *ownerDisabled = !native::isWindowEnabled(frame.getHandle());
        EXPECT_TRUE(box.getTitle().equalsIgnoreCase(u"Confirm"));
        return box.getAnswer();
    }
};

TEST_F(MessageBoxDialog, KeysChooseTheButtons)
{
    // The first button has the focus at the start. Shift+Tab from it wraps to the third button,
    // and the space presses that one, giving 4. A Yes/No box stays open on Escape, so the Tab and
    // Enter after it still reach the box and give 2.
    struct {
        const char* name;
        MessageBoxKind kind;
        std::vector<native::Message> keys;
        int expected;
    } cases[] = {
        {"Enter on the first button", MessageBoxKind::YesNoCancel, {key(native::vk::returnKey)}, 1},
        {"Tab then Enter", MessageBoxKind::YesNoCancel, {key(native::vk::tab), key(native::vk::returnKey)}, 2},
        {"Shift+Tab wraps to the last", MessageBoxKind::YesNoCancel,
         {key(native::vk::tab, true), character(' ')}, 4},
        {"Escape cancels", MessageBoxKind::OkCancel, {key(native::vk::escape)}, 4},
        {"Escape is no answer to Yes/No", MessageBoxKind::YesNo,
         {key(native::vk::escape), key(native::vk::tab), key(native::vk::returnKey)}, 2},
        {"Escape closes a one-button box", MessageBoxKind::Information, {key(native::vk::escape)}, 3},
        {"Escape answers No where No changes nothing", MessageBoxKind::YesNoEscapeNo, {key(native::vk::escape)}, 2},
        {"Enter answers Yes there", MessageBoxKind::YesNoEscapeNo, {key(native::vk::returnKey)}, 1},
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(run(entry.kind, entry.keys), entry.expected);
    }
}

TEST_F(MessageBoxDialog, TheCloseBoxCancelsButCannotEndAYesNoBox)
{
    native::Message close;
    close.code = native::MessageCode::close;
    EXPECT_EQ(run(MessageBoxKind::OkCancel, {close}), 4);
    // The Enter behind the close message gives 1, the first button's answer, which shows that the
    // box was still up to receive it.
    EXPECT_EQ(run(MessageBoxKind::YesNo, {close, key(native::vk::returnKey)}), 1);
    EXPECT_EQ(run(MessageBoxKind::YesNoEscapeNo, {close}), 2);
}

} // namespace
