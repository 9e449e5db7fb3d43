/*
 * Checks both ways a core message can go: to an installed hook, which sees the box and supplies
 * the answer, or to the log when there is no hook. The hook is shared state that outlives a test
 * body, so the fixture clears it after each test.
 */
#include "CoreAppFixture.h"

#include "framework/core/MessageHook.h"

#include <vector>

class MessageHookTest : public CoreAppFixture {
protected:
    void TearDown() override
    {
        // The recorder below holds a reference to a local vector, which is gone once the test body
        // returns.
        setMessageHook(nullptr);
        CoreAppFixture::TearDown();
    }
};

TEST_F(MessageHookTest, RecorderGetsEveryBoxAndAnswers)
{
    struct Shown {
        tyxString caption;
        tyxString text;
        MessageBoxKind kind;
    };
    std::vector<Shown> shown;
    setMessageHook([&shown](const tyxString& caption, const tyxString& text, MessageBoxKind kind) {
        shown.push_back({caption, text, kind});
        return kind == MessageBoxKind::YesNo ? AnswerYes : AnswerOk;
    });
    EXPECT_TRUE(hasMessageHook());
    EXPECT_EQ(showCoreMessage(u"Database Error", u"no such table", MessageBoxKind::Error), AnswerOk);
    EXPECT_EQ(showCoreMessage(u"Question", u"Delete?", MessageBoxKind::YesNo), AnswerYes);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, u"Database Error");
    EXPECT_EQ(shown[0].text, u"no such table");
    EXPECT_EQ(shown[0].kind, MessageBoxKind::Error);
    EXPECT_EQ(shown[1].kind, MessageBoxKind::YesNo);
    // With a hook installed the message goes to the hook alone and leaves no trace in the log.
    EXPECT_EQ(logText(), "");
}

TEST_F(MessageHookTest, WithoutHookTheTextIsLoggedAndNothingIsConfirmed)
{
    setMessageHook(nullptr);
    EXPECT_FALSE(hasMessageHook());
    struct Case {
        MessageBoxKind kind;
        int answer;
    };
    for (const Case& c : std::vector<Case>{{MessageBoxKind::Information, AnswerOk}, {MessageBoxKind::Warning, AnswerOk},
                                           {MessageBoxKind::Error, AnswerOk}, {MessageBoxKind::YesNo, AnswerCancel},
                                           {MessageBoxKind::YesNoCancel, AnswerCancel},
                                           {MessageBoxKind::OkCancel, AnswerCancel}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(showCoreMessage(u"Database Error", u"misuse", c.kind), c.answer);
    }
    const std::string log = logText();
    // Keeps substr(14, ...) below from throwing on a short log.
    ASSERT_GE(log.size(), 16u);
    // Skips the 14-digit stamp of the first line. The closing "20" is the start of the next line's
    // stamp, which shows that one message takes exactly one line.
    EXPECT_EQ(log.substr(14, 27), ": Database Error: misuse\n20");
}
