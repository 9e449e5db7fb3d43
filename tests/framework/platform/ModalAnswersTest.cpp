/*
 * Checks how code that would ask the user runs unattended: answers are pushed beforehand and
 * handed out in order when a box or menu asks. A box that finds no answer is refused and its text
 * goes to a handler. Requests to open a file are recorded so that a test can read them back.
 */
#include "HeadlessFixture.h"

#include "framework/platform/Desktop.h"
#include "framework/platform/PopupMenu.h"

using namespace native;

using ModalAnswersTest = HeadlessFixture;

TEST_F(ModalAnswersTest, AnswersAreTakenInOrderAndAnUnexpectedBoxIsReportedWithItsText)
{
    pushModalAnswer({3, ""});
    pushModalAnswer({0, "/tmp/export.xlsx"});
    EXPECT_EQ(pendingModalAnswers(), 2);
    ModalAnswer answer;
    ASSERT_TRUE(takeModalAnswer("Save changes?", answer));
    EXPECT_EQ(answer.code, 3);
    ASSERT_TRUE(takeModalAnswer("Export to", answer));
    EXPECT_EQ(answer.text, "/tmp/export.xlsx");

    std::vector<std::string> unexpected;
    setUnexpectedBoxHandler([&](const std::string& text) { unexpected.push_back(text); });
    EXPECT_FALSE(takeModalAnswer("Connection Error", answer));
    EXPECT_EQ(unexpected, std::vector<std::string>{"Connection Error"});
}

TEST_F(ModalAnswersTest, PopupMenuTakesItsChoiceOnceAndRefusesDisabledItems)
{
    WindowHandle owner = makeWindow();
    struct Case {
        const char* name;
        int answer;
        int expected;
    };
    // A choice counts only if it names an enabled item: 2026 is disabled and 77 is not in the
    // menu, so both give 0, just like a dismissed menu.
    const Case cases[] = {{"enabled item", 2025, 2025}, {"disabled item", 2026, 0}, {"dismissed", 0, 0}, {"unknown id", 77, 0}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        PopupMenu menu;
        menu.addItem("Cut", 2025, true);
        menu.addSeparator();
        menu.addItem("Paste", 2026, false);
        pushModalAnswer({entry.answer, ""});
        EXPECT_EQ(menu.track(10, 10, owner), entry.expected);
        // Only one answer was pushed, so the menu has to remember its first result.
        EXPECT_EQ(menu.track(10, 10, owner), entry.expected) << "a second show returns the same result";
        EXPECT_EQ(pendingModalAnswers(), 0);
    }
    PopupMenu orphan;
    orphan.addItem("Copy", 2024, true);
    // Without an owner track fails with -1, which keeps this apart from 0 for no choice.
    EXPECT_EQ(orphan.track(0, 0, noWindow), -1);
}

TEST_F(ModalAnswersTest, ShellOpenIsRecordedHeadless)
{
    EXPECT_TRUE(shellOpen("/tmp/quote 12.html"));
    EXPECT_FALSE(shellOpen(""));
    EXPECT_EQ(headlessShellRequests(), std::vector<std::string>{"/tmp/quote 12.html"});
}

TEST_F(ModalAnswersTest, PrinterListEndsWithPdf)
{
    std::vector<std::string> printers = listPrinters();
    // Must stop the test on an empty list, as back() is undefined there.
    ASSERT_FALSE(printers.empty());
    EXPECT_EQ(printers.back(), "PDF");
}
