/*
 * Sends mail over SMTP to a local test server and reads back what its listeners stored in their
 * spool folders. The fixture gets the ports, login and authority file from the server, writes the
 * authority file into the ini file and remembers which message files it has seen, so a test looks
 * at new ones only. Tests send through tyxEmail or directly through sendSmtpMail and
 * sendSmtpMailTo, then compare the result, the error text, the stored messages and the AUTH log.
 * One test sends from a child process to see when libcurl is mapped, and the last one checks text
 * functions without the server.
 */
#include "CoreAppFixture.h"

#include "framework/core/MessageHook.h"
#include "framework/core/tyxEmail.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SmtpTestServer.h"
#include "tests/support/MappedLibraries.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

namespace {

// The error code passed to the iterator turns a missing folder into an empty list instead of an
// exception, so a listener without a spool folder counts as having no messages. Folder order is
// not defined, hence the sort.
std::vector<std::string> listenerFiles(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".eml")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

class Email : public CoreAppFixture {
protected:
    void SetUp() override
    {
        CoreAppFixture::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so no test goes on with
        // empty ports.
        ASSERT_TRUE(smtpServer(server)) << "the SMTP test server is not running (scripts/servers/smtp.sh)";
        setCaFile(server.caFile);
        timeouts.connectMilliseconds = 3000;
        timeouts.sendMilliseconds = 10000;
    }

    // Replaces the whole ini file, so the last call decides. Tests call it between sends and
    // expect the next send to follow the new value.
    void setCaFile(const std::string& path)
    {
        std::ofstream(scratch.file("VexaRetail.ini")) << "[Security]\nCAFile=" << path << "\n";
    }

    // The messages a listener got since the test began, and whether AUTH came.
    // The messages the listener took since the last look; with a recipient, only those to
    // it (tests running beside this one deliver to the same listeners).
    std::vector<std::string> newMessages(const std::string& listener, const std::string& recipient = "")
    {
        std::vector<std::string> all = listenerFiles(server.spool + "/" + listener);
        std::vector<std::string> fresh;
        for (const std::string& file : all)
            if (std::find(seen.begin(), seen.end(), file) == seen.end()) {
                std::string message = ScratchFolder::readBytes(file);
                // The line break is part of the search, so a longer address that merely begins
                // with the recipient does not match.
                if (recipient.empty() || message.find("X-Test-Envelope-To: " + recipient + "\r\n") != std::string::npos)
                    fresh.push_back(std::move(message));
                // Marked as seen even when the recipient does not match, so a later call will not
                // return this message under another recipient.
                seen.push_back(file);
            }
        return fresh;
    }
    // Returns the whole log so far; a test that wants one send's entries must note the length
    // before it.
    std::string authLog(const std::string& listener)
    {
        return ScratchFolder::readBytes(server.spool + "/" + listener + "/auth.log");
    }

    // Calls newMessages only to fill seen; the messages it returns are dropped. Without this a
    // test would also count what earlier runs left in the spool.
    void forgetEarlierMessages()
    {
        for (const char* listener : {"plain", "starttls", "tls", "selfsigned"})
            newMessages(listener);
    }

    SmtpServer server;
    SmtpTimeouts timeouts;
    std::vector<std::string> seen;
};

TEST_F(Email, DeliversHeadersBodyAndTheFirstAttachment)
{
    forgetEarlierMessages();
    const std::string attachment = scratch.file("invoice 12.txt");
    std::ofstream(attachment) << "line one\nline two\n";
    std::ofstream(scratch.file("second.txt")) << "never sent";
    tyxEmail mail;
    mail.setTimeouts(timeouts);
    // The first argument false selects SMTP; with true the message goes to the mail program and
    // the port and host here play no part in the tests.
    mail.setServerSettings(false, 0, u"shop@example.test", u"127.0.0.1", utf8ToWide(server.plain), u"", u"", u"");
    mail.addAttachment(utf8ToWide(attachment));
    mail.addAttachment(file("second.txt"));
    ASSERT_EQ(mail.send(u"ann@example.test", u"Caf\u00e9 receipt \u20ac5", u"Thank you, Z\u00fcrich!"), 1)
        << mail.getErrorText().toUtf8();
    const std::vector<std::string> messages = newMessages("plain", "ann@example.test");
    ASSERT_EQ(messages.size(), 1U);
    const std::string& message = messages[0];
    for (const char* expected :
         {"X-Test-Envelope-From: shop@example.test", "X-Test-Envelope-To: ann@example.test", "From: shop@example.test",
          "To: ann@example.test", "Subject: =?UTF-8?B?", "Date: ", "Message-ID: <", "charset=UTF-8",
          "filename=\"invoice 12.txt\"", "Content-Transfer-Encoding: base64", "bGluZSBvbmUKbGluZSB0d28K"})
        EXPECT_NE(message.find(expected), std::string::npos) << expected << "\n" << message;
    // Attachments travel as base64, so a search for the plain words alone would pass even if the
    // second file had been sent.
    EXPECT_EQ(message.find("never sent"), std::string::npos);
    EXPECT_EQ(message.find("bmV2ZXIgc2VudA"), std::string::npos) << "only the first attachment goes";
}

TEST_F(Email, AnAttachmentGoesUnderTheNameGivenForIt)
{
    const std::string attachment = scratch.file("DOCabc123.html");
    std::ofstream(attachment) << "<html></html>";
    // The process id sets this run's recipient apart from those of tests running beside it, so the
    // exact count of messages below can hold.
    const std::string to = "named-" + std::to_string(::getpid()) + "@example.test";
    tyxEmail mail;
    mail.setTimeouts(timeouts);
    mail.setServerSettings(false, 0, u"shop@example.test", u"127.0.0.1", utf8ToWide(server.plain), u"", u"", u"");
    // The second argument takes the place of the file's own name, which must not show anywhere in
    // the message.
    mail.addAttachment(utf8ToWide(attachment), u"DOC.html");
    ASSERT_EQ(mail.send(utf8ToWide(to), u"Named", u"body"), 1) << mail.getErrorText().toUtf8();
    const std::vector<std::string> messages = messagesTo(server.spool + "/plain", to);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_NE(messages[0].find("filename=\"DOC.html\""), std::string::npos) << messages[0];
    EXPECT_EQ(messages[0].find("DOCabc123"), std::string::npos) << messages[0];

    // A name that would end its header, or names a folder, is refused before connecting.
    for (const char16_t* name : {u"DOC.html\r\nBcc: x@example.test", u"../DOC.html"}) {
        tyxString error;
        EXPECT_FALSE(sendSmtpMail(error, 0, u"shop@example.test", u"127.0.0.1", utf8ToWide(server.plain), u"", u"",
                                  utf8ToWide(to), u"", u"", u"Named", u"body", utf8ToWide(attachment), timeouts, name));
        // rfind from position 0 can match only at the start, so this asks whether the error begins
        // with the text.
        EXPECT_EQ(error.toUtf8().rfind("Failed to add the attachment to the email:\n", 0), 0U) << error.toUtf8();
    }
    // Still the one message from the first send: neither refused name led to a delivery.
    EXPECT_EQ(messagesTo(server.spool + "/plain", to).size(), 1U);
}

TEST_F(Email, SecureTransportsAndCredentials)
{
    // useSsl 0 connects in the clear and moves to TLS by STARTTLS, 1 speaks TLS from the start. In
    // the row with the plain listener a login is given but cannot be protected, so the send has to
    // fail as a whole: no AUTH, and no message delivered without it.
    struct {
        const char* name;
        int useSsl;
        std::string port;
        const char* listener;
        bool withLogin;
        std::string caFile;
        bool sent;
        const char* authSeen; // expected text in the listener's AUTH log, or "" for none
    } cases[] = {
        {"STARTTLS with AUTH", 0, server.starttls, "starttls", true, server.caFile, true, "accepted"},
        {"implicit TLS with AUTH", 1, server.tls, "tls", true, server.caFile, true, "accepted"},
        {"credentials never go to a listener without TLS", 0, server.plain, "plain", true, server.caFile, false, ""},
        {"a self-signed certificate is refused", 0, server.selfSigned, "selfsigned", true, server.caFile, false, ""},
        {"without the test authority the certificate is refused", 1, server.tls, "tls", false, "", false, ""},
    };
    for (const auto& c : cases) {
        setCaFile(c.caFile);
        forgetEarlierMessages();
        // Taken just before the send, so entries from earlier rows that used the same listener are
        // not counted for this one.
        const std::string authBefore = authLog(c.listener);
        tyxString error;
        // The attachment path is three blanks and must count as no attachment, since the rows with
        // sent set to true still go through.
        const bool sent = sendSmtpMailTo(error, c.useSsl, u"shop@example.test", u"127.0.0.1", utf8ToWide(c.port),
                                         c.withLogin ? utf8ToWide(server.user) : tyxString(),
                                         c.withLogin ? utf8ToWide(server.password) : tyxString(), u"bo@example.test",
                                         u"Order", u"Ready", u"   ", timeouts);
        EXPECT_EQ(sent, c.sent) << c.name << ": " << error.toUtf8();
        EXPECT_EQ(newMessages(c.listener, "bo@example.test").size(), c.sent ? 1U : 0U) << c.name;
        // Leaves only what this send added. It relies on the log growing: if it became shorter,
        // substr would throw.
        const std::string authAdded = authLog(c.listener).substr(authBefore.size());
        if (*c.authSeen == '\0') {
            EXPECT_TRUE(authAdded.empty()) << c.name << ": " << authAdded;
        } else {
            EXPECT_NE(authAdded.find(c.authSeen), std::string::npos) << c.name;
        }
        EXPECT_EQ(error.toUtf8().find(server.password), std::string::npos) << c.name;
        if (!c.sent) {
            EXPECT_EQ(error.toUtf8().rfind("Error sending email, please check", 0), 0U) << c.name;
        }
    }
    EXPECT_EQ(logText().find(server.password), std::string::npos) << "the password never reaches the log";
}

TEST_F(Email, RefusedBeforeConnecting)
{
    const std::string folderPath = scratch.path();
    // Each row spoils one input and leaves the others usable, so the expected text tells which
    // check refused the mail.
    struct {
        const char* name;
        const char16_t* to;
        const char16_t* cc;
        const char16_t* subject;
        std::string attachment;
        const char* expected;
    } cases[] = {
        {"a line break in the recipient", u"a@refused.example.test\r\nRCPT TO:<b@refused.example.test>", u"", u"Hi", "",
         "the recipient holds a line break"},
        {"a line break in a copy", u"a@refused.example.test", u"c@refused.example.test\nBcc: d@example.test", u"Hi", "",
         "the copy recipient holds a line break"},
        {"a line break in the subject", u"a@refused.example.test", u"", u"Hi\nBcc: x@example.test", "",
         "the subject holds a line break"},
        {"a missing attachment", u"a@refused.example.test", u"", u"Hi", folderPath + "/missing.pdf", "does not exist"},
        {"a folder as attachment", u"a@refused.example.test", u"", u"Hi", folderPath, "is not a file"},
    };
    forgetEarlierMessages();
    for (const auto& c : cases) {
        tyxString error;
        EXPECT_FALSE(sendSmtpMail(error, 0, u"shop@example.test", u"127.0.0.1", utf8ToWide(server.plain), u"", u"",
                                  c.to, c.cc, u"", c.subject, u"body", utf8ToWide(c.attachment), timeouts))
            << c.name;
        EXPECT_NE(error.toUtf8().find(c.expected), std::string::npos) << c.name << ": " << error.toUtf8();
    }
    // Other tests deliver to the same listener meanwhile: only this test's recipients count.
    for (const std::string& message : newMessages("plain"))
        EXPECT_EQ(message.find("refused.example.test"), std::string::npos) << message;
    tyxString error;
    // The error speaks of the attachment and not of the connection, so the file is looked at
    // before port 25 is tried.
    EXPECT_FALSE(sendSmtpMailTo(error, 0, u"s@example.test", u"127.0.0.1", u"25", u"", u"", u"a@refused.example.test", u"Hi",
                                u"", u"/no/such/file", timeouts));
    EXPECT_EQ(error.toUtf8().rfind("Failed to add the attachment to the email:\n", 0), 0U);
}

TEST_F(Email, AClosedPortOrAMissingAuthorityFileFailsWithTheReason)
{
    const int port = 1; // privileged: nothing of ours listens there
    tyxEmail mail;
    mail.setTimeouts(timeouts);
    mail.setServerSettings(false, 0, u"s@example.test", u"127.0.0.1", tyxString::fromLong(port), u"user", u"pw-secret",
                           u"");
    EXPECT_EQ(mail.send(u"a@example.test", u"Hi", u"body"), 0);
    const std::string error = mail.getErrorText().toUtf8();
    EXPECT_EQ(error.rfind("Error sending email, please check your email configuration information to make sure they "
                          "are correct:\n",
                          0),
              0U);
    // The fixed opening is 102 characters long with its line break, so a size above 110 means that
    // at least nine characters of reason follow it.
    EXPECT_GT(error.size(), 110U) << "libcurl's reason follows: " << error;
    EXPECT_EQ(error.find("pw-secret"), std::string::npos);

    // The port below belongs to the TLS listener that other tests reach, which leaves the
    // unreadable authority file as the cause, and the error has to name it.
    setCaFile(scratch.file("no-such-ca.pem"));
    tyxString caError;
    EXPECT_FALSE(sendSmtpMailTo(caError, 1, u"s@example.test", u"127.0.0.1", utf8ToWide(server.tls), u"", u"",
                                u"a@example.test", u"Hi", u"", u"", timeouts));
    EXPECT_NE(caError.toUtf8().find("no-such-ca.pem\" cannot be read"), std::string::npos) << caError.toUtf8();
}

// A fresh process: libcurl (and libssl with it) comes in with the first send only, so a till
// that never mails does not map it.
TEST_F(Email, TheTransferLibraryIsMappedAtTheFirstSend)
{
    const auto curlMapped = [] { return isMapped("libcurl.so"); };
    if (curlMapped() || isMapped("libssl.so"))
        GTEST_SKIP() << "an earlier test of this process sent mail (ctest runs each test alone)";
    // The child tells one letter for each step and the parent reads them in the same order:
    // libcurl before, libssl before, the result of the send, libcurl after. A step added or moved
    // here needs the same change in the checks below.
    ChildProcess child([&](auto tell) {
        tell(curlMapped() ? 'y' : 'n');
        tell(isMapped("libssl.so") ? 'y' : 'n');
        tyxEmail mail;
        mail.setTimeouts(timeouts);
        mail.setServerSettings(false, 0, u"s@example.test", u"127.0.0.1", u"1", u"", u"", u"");
        tell(mail.send(u"a@example.test", u"Hi", u"body") == 0 ? 'f' : 's');
        tell(curlMapped() ? 'y' : 'n');
    });
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.nextReport(), 'n');
    EXPECT_EQ(child.nextReport(), 'n') << "libssl before the first send";
    EXPECT_EQ(child.nextReport(), 'f') << "nothing listens on port 1";
    EXPECT_EQ(child.nextReport(), 'y');
    ASSERT_TRUE(child.wait());
    // The reports alone would not show a child that crashed after its last letter.
    EXPECT_TRUE(WIFEXITED(child.status()) && WEXITSTATUS(child.status()) == 0);
}

TEST(EmailText, SubjectEncodingAndErrorDetail)
{
    EXPECT_EQ(encodeMailSubject("Plain subject"), "Plain subject");
    EXPECT_EQ(encodeMailSubject("Caf\xc3\xa9"), "=?UTF-8?B?Q2Fmw6k=?=");
    // A long subject of two-byte characters splits into words, never inside a character.
    std::string longSubject;
    // Forty characters are 80 bytes, which make 108 in base64; with the 12 of "=?UTF-8?B?" and
    // "?=" a single word would be 120 long, over the limit of 75 checked below, so the encoder has
    // to split.
    for (int i = 0; i < 40; ++i)
        longSubject += "\xc3\xa9";
    const std::string encoded = encodeMailSubject(longSubject);
    EXPECT_NE(encoded.find("?=\r\n =?UTF-8?B?"), std::string::npos);
    // Measures one encoded word at a time: end stops at the next fold and start skips its three
    // characters. For the last word end is the full size, so start passes it and the loop ends.
    for (std::size_t start = 0, end = 0; start < encoded.size(); start = end + 3) {
        end = encoded.find("\r\n ", start);
        if (end == std::string::npos)
            end = encoded.size();
        EXPECT_LE(end - start, 75U);
    }

    // The detail begins at smtp_connect, found whatever the case of its letters, and a text
    // without it comes back whole.
    struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"ChilkatLog: SendEmail: smtp_connect: failed to connect", "smtp_connect: failed to connect"},
        {"Couldn't connect to server", "Couldn't connect to server"},
        {"x SMTP_Connect", "SMTP_Connect"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(smtpErrorDetail(c.text), c.expected);
}

} // namespace
