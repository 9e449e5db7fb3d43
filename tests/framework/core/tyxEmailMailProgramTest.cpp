/*
 * Sends mail through tyxEmail in the mode that hands the message to xdg-email, with a shell script
 * taking that program's place. SetUp writes the script, puts its folder first on PATH and names
 * the record file in the environment, so a send leaves its arguments on disk and the test chooses
 * the exit status. Message boxes go to a hook that gathers them in boxes, and the tests compare
 * these with the result of send, 1 for sent and 0 for not.
 */
#include "CoreAppFixture.h"

#include "framework/core/MessageHook.h"
#include "framework/core/tyxEmail.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <sys/stat.h>

#include <fstream>
#include <vector>

namespace {

// A recording xdg-email first on PATH: it writes each argument, NUL-terminated, and
// exits with the status in XDG_EMAIL_STATUS.
class MailProgram : public CoreAppFixture {
protected:
    void SetUp() override
    {
        CoreAppFixture::SetUp();
        const std::string bin = scratch.file("bin");
        std::filesystem::create_directories(bin);
        const std::string stub = bin + "/xdg-email";
        // The script empties the record before it writes, so even a run without arguments leaves a
        // file, and a missing file means the script did not run.
        std::ofstream(stub) << "#!/bin/sh\n: > \"$XDG_EMAIL_RECORD\"\nfor a in \"$@\"; do printf '%s\\0' \"$a\" >> "
                               "\"$XDG_EMAIL_RECORD\"; done\nexit \"${XDG_EMAIL_STATUS:-0}\"\n";
        ::chmod(stub.c_str(), 0755);
        const char* old = std::getenv("PATH");
        // The stub's folder goes before the old entries, or an xdg-email installed on the machine
        // would be found first.
        path.set(bin + ":" + (old == nullptr ? "/usr/bin:/bin" : old));
        record.set(scratch.file("arguments"));
        // Answers OK at once, so a failed send does not wait for a user. The lambda holds this,
        // which is why TearDown takes the hook away before the fixture ends.
        setMessageHook([this](const tyxString& caption, const tyxString& text, MessageBoxKind) {
            boxes.push_back(caption.toUtf8() + ": " + text.toUtf8());
            return static_cast<int>(AnswerOk);
        });
        mail.setServerSettings(true, 0, u"", u"", u"", u"", u"", u"Shop Profile");
    }

    void TearDown() override
    {
        setMessageHook({});
        CoreAppFixture::TearDown();
    }

    // Cuts the record at each NUL: "a\0b\0" gives a and b. Empty arguments and line breaks inside
    // an argument survive, which splitting by lines would lose.
    std::vector<std::string> arguments() const
    {
        const std::string bytes = ScratchFolder::readBytes(scratch.file("arguments"));
        std::vector<std::string> result;
        std::size_t start = 0;
        for (std::size_t end = bytes.find('\0'); end != std::string::npos; end = bytes.find('\0', start)) {
            result.push_back(bytes.substr(start, end - start));
            start = end + 1;
        }
        return result;
    }

    ScopedEnvironmentVariable path{"PATH"};
    ScopedEnvironmentVariable record{"XDG_EMAIL_RECORD"};
    ScopedEnvironmentVariable status{"XDG_EMAIL_STATUS"};
    std::vector<std::string> boxes;
    tyxEmail mail;
};

TEST_F(MailProgram, ArgumentsReachTheProgramAsTheyAre)
{
    const std::string attachment = scratch.file("quote; rm -rf ~.pdf");
    std::ofstream(attachment) << "%PDF";
    mail.addAttachment(utf8ToWide(attachment));
    mail.addAttachment(u"/second/is/never/sent");
    // Command substitution, backquotes, quotes, a pipe and a variable: if a shell read the
    // command, the arguments would come back changed or a file named pwned would appear in the
    // working folder.
    const tyxString subject = u"Quote $(touch pwned) `id` & \"more\"";
    const tyxString body = u"Line one\nLine two; echo $HOME | cat\n\u00e9t\u00e9";
    ASSERT_EQ(mail.send(u"ann@example.test", subject, body), 1);
    const std::vector<std::string> expected{"--utf8", "--subject", subject.toUtf8(), "--body", body.toUtf8(),
                                            "--attach", attachment,  "ann@example.test"};
    // Compares order and count too, so the second attachment turning up anywhere would fail here.
    EXPECT_EQ(arguments(), expected);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(MailProgram, StatusesAndRefusals)
{
    struct {
        const char* name;
        const char* status;
        const char16_t* to;
        bool missingAttachment;
        int result;
        const char* box; // "" for none
    } cases[] = {
        {"sent", "0", u"ann@example.test", false, 1, ""},
        {"attachment not found", "2", u"ann@example.test", false, 0,
         "Profile Used: Shop Profile: The specified attachment was not found."},
        {"attachment unreadable", "5", u"ann@example.test", false, 0,
         "Profile Used: Shop Profile: The specified attachment could not be opened."},
        {"no mail program", "3", u"ann@example.test", false, 0, "MAPI Library: Unable to load MAPI dll"},
        {"other failure", "4", u"ann@example.test", false, 0, "Profile Used: Shop Profile: One or more unspecified"},
        {"an option as recipient", "0", u"--help", false, 0, "recipients were invalid"},
        {"a line break in the recipient", "0", u"a@example.test\nb@example.test", false, 0, "recipients were invalid"},
        {"a missing attachment is not handed on", "0", u"ann@example.test", true, 0,
         "The specified attachment was not found."},
    };
    for (const auto& c : cases) {
        boxes.clear();
        // A record left by an earlier row would look like a run of the program in this one.
        std::filesystem::remove(scratch.file("arguments"));
        status.set(c.status);
        // A new object for each row keeps an attachment added in one row out of the next.
        tyxEmail one;
        one.setServerSettings(true, 0, u"", u"", u"", u"", u"", u"Shop Profile");
        if (c.missingAttachment)
            one.addAttachment(file("missing.pdf"));
        EXPECT_EQ(one.send(c.to, u"Hi", u"Body"), c.result) << c.name;
        if (*c.box == '\0') {
            EXPECT_TRUE(boxes.empty()) << c.name;
        } else {
            ASSERT_EQ(boxes.size(), 1U) << c.name;
            EXPECT_NE(boxes[0].find(c.box), std::string::npos) << c.name << ": " << boxes[0];
        }
        // Status 0 with result 0 means the refusal came from tyxEmail and not from the program, so
        // there must be no record at all.
        if (c.result == 0 && std::string(c.status) == "0") {
            EXPECT_FALSE(std::filesystem::exists(scratch.file("arguments"))) << c.name << ": the program never ran";
        }
    }
}

TEST_F(MailProgram, AMissingProgramNamesIt)
{
    // Nothing here creates this folder, and it is the whole PATH, so neither the stub nor an
    // installed xdg-email can be found.
    path.set(scratch.file("empty-bin"));
    EXPECT_EQ(mail.send(u"ann@example.test", u"Hi", u"Body"), 0);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_NE(boxes[0].find("MAPI Library: Unable to load MAPI dll"), std::string::npos);
    EXPECT_NE(boxes[0].find("xdg-email"), std::string::npos);
}

} // namespace
