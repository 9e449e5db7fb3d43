/*
 * Checks the e-mail settings from the dialog down to the bytes of emailsetup.dat and back. A
 * scripted run opens the dialog, fills it and presses its buttons. The tests then compare the
 * boxes that were shown with the file on disk, or read the file back through loadEmailSettings and
 * emailAccountOf. expectedFile builds the layout by hand, without the encoder, so a change made to
 * the writer and the reader alike still shows up. Other tests call the encoder and the writer
 * directly for slot widths and for a write that fails midway.
 */
#include "DashboardDialogScript.h"

#include "app/dashboards/EmailSettings.h"
#include "app/dashboards/EmailSettingsDialog.h"
#include "framework/core/FieldCipher.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

namespace {

using MailSetup = EmailSettingsDialog;

// The file as its layout gives it, byte offset by byte offset.
std::string expectedFile(const std::u16string& from, const std::u16string& server, const std::u16string& port,
                         const std::u16string& account, const std::string& cipher, char ssl)
{
    // The size is 2760 bytes of text slots and two flags of two bytes each. Whatever is not put
    // below stays zero, so the comparison also covers the padding, the terminators and the bytes
    // from 2248 to 2759.
    std::string bytes(2764, '\0');
    auto put = [&bytes](std::size_t at, const std::u16string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            bytes[at + 2 * i] = static_cast<char>(text[i] & 0xFF);
            bytes[at + 2 * i + 1] = static_cast<char>(text[i] >> 8);
        }
    };
    put(0, from);
    put(512, server);
    put(1024, port);
    put(1224, account);
    // The cipher text is plain characters widened one by one to UTF-16, so it takes two bytes for
    // each character like the typed texts.
    put(1736, std::u16string(cipher.begin(), cipher.end()));
    // A flag is a UTF-16 letter too: its low byte is here and the zero high byte follows at 2761.
    // This one is read back as useMapi, the one at 2762 as useSsl.
    bytes[2760] = 'N';
    bytes[2762] = ssl;
    return bytes;
}

// Gives the bytes an ASCII text has inside a slot, to search the file for it. It holds for ASCII
// only, since the high byte is fixed at zero.
std::string utf16le(const std::string& ascii)
{
    std::string out;
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

class EmailSettingsTest : public DashboardDialogScript {
protected:
    std::string path() const { return folder + "/emailsetup.dat"; }
    std::string fileBytes() const { return ScratchBytes(path()); }
    // A file that cannot be opened gives an empty string, the same as an empty file, so tests that
    // must tell the two apart ask the file system.
    static std::string ScratchBytes(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Replaces the whole file. The stream is a temporary, so the bytes are flushed and the file
    // closed when the statement ends, before a test loads it.
    void writeFile(const std::string& bytes) const { std::ofstream(path(), std::ios::binary) << bytes; }

    // Each call opens a new dialog, which takes its values from the file as it is then. showModal
    // holds until the dialog closes, so a script has to end with a step that closes it: Cancel, or
    // an OK whose save succeeds.
    void runSetup(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            MailSetup setup;
            setup.showModal(&main);
        });
    }
    static Step clickOk() { return click<MailSetup>([](MailSetup& d) -> const tyxButton& { return d.getOkButton(); }); }
    static Step clickCancel() { return click<MailSetup>([](MailSetup& d) -> const tyxButton& { return d.getCancelButton(); }); }
    // The step keeps the pointers, not the texts, so a string passed through c_str() has to live
    // until the run is over. The sender's address comes last here, though it is first in the file.
    static Step fill(const char16_t* server, const char16_t* port, const char16_t* account, const char16_t* password,
                     const char16_t* confirmation, const char16_t* from, bool ssl)
    {
        return with<MailSetup>([=](MailSetup& d) {
            d.getServerField().setText(server);
            d.getPortField().setText(port);
            d.getAccountField().setText(account);
            d.getPasswordField().setText(password);
            d.getConfirmationField().setText(confirmation);
            d.getFromField().setText(from);
            d.getSslBox().setChecked(ssl);
        });
    }
};

TEST_F(EmailSettingsTest, DialogWritesTheLayoutByteForByteOwnerOnlyWithoutThePlainPassword)
{
    // No settings file exists yet, so the first step sees the defaults: port 25 and SSL off.
    runSetup({with<MailSetup>([](MailSetup& d) {
                  EXPECT_EQ(utf8(d.getTitle()), "Email Setup");
                  EXPECT_EQ(utf8(d.getPortField().getText()), "25");
                  EXPECT_EQ(d.getSslBox().isChecked(), 0);
                  // The fields stop typing earlier than the slots do: 250 characters against 255
                  // for the server, 20 against 99 for the port.
                  EXPECT_EQ(d.getServerField().getMaxLength(), 250);
                  EXPECT_EQ(d.getPortField().getMaxLength(), 20);
                  EXPECT_EQ(d.getPasswordField().getMaxLength(), 100);
                  EXPECT_TRUE(d.getPasswordField().isPasswordMode());
                  EXPECT_TRUE(d.getConfirmationField().isPasswordMode());
                  EXPECT_EQ(d.getHelpButton().getText().contains(u"Help", 1), true);
              }),
              snapshot("email_settings"),
              fill(u"smtp.example.test", u"587", u"shop@example.test", u"  S3cret pass ", u"S3cret pass",
                   u"Shop <shop@example.test>", false),
              clickOk()});
    EXPECT_TRUE(shown.empty()) << shown.front();
    const std::string bytes = fileBytes();
    ASSERT_EQ(bytes.size(), 2764U);
    // The password was typed with blanks around it and the confirmation without, and the save went
    // through: blanks at the ends are dropped before comparing and enciphering. Comparing whole
    // files also relies on encryptField giving the same text for the same password each time.
    const std::string cipher = encryptField(u"S3cret pass");
    ASSERT_FALSE(cipher.empty());
    EXPECT_EQ(bytes, expectedFile(u"Shop <shop@example.test>", u"smtp.example.test", u"587", u"shop@example.test",
                                  cipher, 'N'));
    // The password is looked for both as single bytes and as the two-byte text a slot would hold,
    // since a search for one form misses the other.
    for (const std::string& plain : {std::string("S3cret"), utf16le("S3cret")})
        EXPECT_EQ(bytes.find(plain), std::string::npos) << "the plain password is never stored";
    struct stat info {};
    ASSERT_EQ(::stat(path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);
}

TEST_F(EmailSettingsTest, RoundTripThroughTheReaderAndTheDialog)
{
    // The cases cover a password outside ASCII, no password and no port at all, and a password of
    // one character.
    struct Case {
        const char16_t* port;
        const char16_t* password;
        bool ssl;
    } cases[] = {{u"465", u"p\u00e4ss \u20ac", true}, {u"", u"", false}, {u"2525", u"x", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.port));
        runSetup({fill(u"mail.test", c.port, u"me@mail.test", c.password, c.password, u"from@mail.test", c.ssl),
                  clickOk()});
        // A zeroed block for each case, so nothing read for the case before can pass for this
        // one's values.
        EmailSettingsBlock block{};
        ASSERT_EQ(loadEmailSettings(block.data()), 1);
        const EmailAccount account = emailAccountOf(block.data());
        EXPECT_EQ(account.server, u"mail.test");
        EXPECT_EQ(account.port, c.port);
        EXPECT_EQ(account.userName, u"me@mail.test");
        EXPECT_EQ(account.password, c.password);
        EXPECT_EQ(account.fromAddress, u"from@mail.test");
        EXPECT_EQ(account.useSsl, c.ssl);
        EXPECT_FALSE(account.useMapi) << "mail always goes by SMTP";
        EXPECT_EQ(fileBytes()[2760], 'N');
        // The case before this one saved a password, so the zeros also show that its cipher text
        // is not left behind in the slot.
        if (std::u16string(c.password).empty()) {
            EXPECT_EQ(fileBytes().substr(1736, 512), std::string(512, '\0')) << "no cipher text for no password";
        }
        // A second dialog reads the saved file. The stored password fills both password fields, so
        // they match without retyping. An empty port comes back empty and is not replaced by 25.
        runSetup({with<MailSetup>([&c](MailSetup& d) {
                      EXPECT_EQ(d.getServerField().getText(), u"mail.test");
                      EXPECT_EQ(d.getPortField().getText(), c.port);
                      EXPECT_EQ(d.getPasswordField().getText(), c.password);
                      EXPECT_EQ(d.getConfirmationField().getText(), c.password);
                      EXPECT_EQ(d.getFromField().getText(), u"from@mail.test");
                      EXPECT_EQ(d.getSslBox().isChecked(), c.ssl ? 1 : 0);
                  }),
                  clickCancel()});
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(EmailSettingsTest, ShortLongMissingAndHandWrittenFiles)
{
    EmailSettingsBlock block{};
    EXPECT_EQ(loadEmailSettings(block.data()), 0) << "missing";
    std::string good = expectedFile(u"a@b.test", u"host.test", u"25", u"a@b.test", encryptField(u"pw"), 'Y');
    writeFile(good.substr(0, 2763));
    EXPECT_EQ(loadEmailSettings(block.data()), 0) << "one byte short";
    // The refused load left no text in the block, although 2763 bytes of good data were there.
    EXPECT_EQ(emailSlotText(block.data(), emailServerOffset), u"");
    writeFile(good + "trailing bytes");
    ASSERT_EQ(loadEmailSettings(block.data()), 1) << "longer: the first 2764 bytes";
    EXPECT_EQ(emailAccountOf(block.data()).password, u"pw");
    EXPECT_TRUE(emailAccountOf(block.data()).useSsl);
    // A slot filled to its end without a NUL is read to the end of the slot only.
    std::string full = good;
    // Only the low bytes are set, as the high ones are already zero. That makes (1024 - 512) / 2 =
    // 256 letters with no room for a NUL, and the port's slot begins right behind them.
    for (std::size_t i = 512; i < 1024; i += 2)
        full[i] = 'h';
    writeFile(full);
    ASSERT_EQ(loadEmailSettings(block.data()), 1);
    EXPECT_EQ(emailAccountOf(block.data()).server.length(), 256);
    EXPECT_EQ(emailAccountOf(block.data()).port, u"25");
    // A password typed into the file by hand, and flags other than "Y".
    std::string plain = expectedFile(u"a@b.test", u"host.test", u"25", u"a@b.test", "hand-typed", 'y');
    plain[2760] = 'Y';
    writeFile(plain);
    ASSERT_EQ(loadEmailSettings(block.data()), 1);
    EXPECT_EQ(emailAccountOf(block.data()).password, u"") << "only the cipher's text is a password";
    EXPECT_FALSE(emailAccountOf(block.data()).useSsl);
    EXPECT_TRUE(emailAccountOf(block.data()).useMapi) << "a file read with Y goes to the mail program";
    // The dialog opens a short file with its defaults.
    writeFile(good.substr(0, 100));
    // 100 bytes are too few to load, so even the sender's address that lies within them is not
    // taken over.
    runSetup({with<MailSetup>([](MailSetup& d) {
                  EXPECT_EQ(d.getServerField().getText(), u"");
                  EXPECT_EQ(d.getPortField().getText(), u"25");
              }),
              clickCancel()});
    EXPECT_EQ(fileBytes(), good.substr(0, 100)) << "Cancel writes nothing";
}

TEST_F(EmailSettingsTest, MismatchAndOverflowRefuseTheSaveAndKeepTheDialogOpen)
{
    // One more than the 255 characters that fit the server's slot.
    const std::u16string longServer(256, u'h');
    // 100 characters of three UTF-8 bytes each encipher to far more than a slot holds.
    const std::u16string longPassword(100, u'\u20ac');
    // All the steps act on one dialog: a refused save leaves it open, so each fill overwrites the
    // values of the try before. The long server is filled in by calling the step directly from
    // within another step.
    runSetup({fill(u"host", u"25", u"me", u"one", u"One", u"me", false), clickOk(),
              fill(u"host", u"25", u"me", u"", u"x", u"me", false), clickOk(),
              fill(u"host", u"25", u"me", longPassword.c_str(), longPassword.c_str(), u"me", false), clickOk(),
              with<MailSetup>([&longServer](MailSetup& d) {
                  // setText is not held to the field's limit: the save still is.
                  fill(longServer.c_str(), u"25", u"me", u"", u"", u"me", false)(d, native::noWindow);
              }),
              clickOk(), clickCancel()});
    const std::string mismatch = "Password mismatch: Confirmed password and password do not match.";
    const std::string failed = "Database Error: Error saving the settings.";
    // Four refused saves give eight boxes: the reason first, then the general error. Passwords
    // that differ only in case count as different, and so does an empty password with a filled
    // confirmation.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         mismatch, failed, mismatch, failed,
                         "Email Setup: The Password is too long to be saved once enciphered: choose a shorter one.",
                         failed, "Email Setup: The Server/Host text is too long to be saved: at most 255 characters fit.",
                         failed}));
    EXPECT_FALSE(std::filesystem::exists(path())) << "nothing written";
}

TEST_F(EmailSettingsTest, EachSlotTakesItsWidthLessOneAndNoMore)
{
    // fits is the slot's width in characters less one for the NUL: 512 / 2 - 1 = 255, and for the
    // port 200 / 2 - 1 = 99.
    struct {
        tyxString EmailAccount::*member;
        int fits;
        const char* message;
    } slots[] = {
        {&EmailAccount::fromAddress, 255, "The From Email text is too long to be saved: at most 255 characters fit."},
        {&EmailAccount::server, 255, "The Server/Host text is too long to be saved: at most 255 characters fit."},
        {&EmailAccount::port, 99, "The Port No text is too long to be saved: at most 99 characters fit."},
        {&EmailAccount::userName, 255, "The Email Address text is too long to be saved: at most 255 characters fit."},
    };
    for (const auto& slot : slots) {
        SCOPED_TRACE(slot.message);
        std::array<unsigned char, emailSettingsBytes> bytes{};
        EmailAccount account;
        tyxString error;
        // The member access binds before the pointer-to-member operator, so this sets the
        // account's field that slot.member points to. The other fields stay empty.
        account.*slot.member = tyxString(std::u16string(static_cast<std::size_t>(slot.fits), u'w'));
        ASSERT_TRUE(encodeEmailSettings(account, bytes, error));
        EmailSettingsBlock block{};
        ASSERT_EQ(decodeEmailSettings(bytes.data(), emailSettingsBytes, block.data()), 1);
        EXPECT_EQ(emailAccountOf(block.data()).*slot.member, account.*slot.member) << "nothing spills over";
        // One character more is refused, not cut off, and the message names the field and its
        // limit.
        account.*slot.member = tyxString(std::u16string(static_cast<std::size_t>(slot.fits + 1), u'w'));
        EXPECT_FALSE(encodeEmailSettings(account, bytes, error));
        EXPECT_EQ(utf8(error), slot.message);
    }
}

TEST_F(EmailSettingsTest, AFailedWriteKeepsTheOldFile)
{
    EmailAccount account;
    account.server = u"old.test";
    tyxString error;
    ASSERT_TRUE(writeEmailSettings(account, error)) << utf8(error);
    const std::string before = fileBytes();
    // A file-size limit below the file's size makes the write fail for real (root too).
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit return an
    // error that the writer can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, so the process may raise it again without privileges. 1000
    // bytes are well below the 2764 of the file.
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    account.server = u"new.test";
    // The result is kept and checked after the limit is back up, because the limit holds for every
    // file the process writes, the test's own output included.
    const bool written = writeEmailSettings(account, error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileBytes(), before);
    int files = 0;
    // Counts names that begin with emailsetup.dat, so a leftover with a suffix after that name
    // would make it two.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.path().filename().string().rfind("emailsetup.dat", 0) == 0 ? 1 : 0;
    EXPECT_EQ(files, 1) << "no temporary file left behind";

    // Through the dialog: the reason, the warning, and the dialog stays open.
    runSetup({fill(u"new.test", u"25", u"", u"", u"", u"", false),
              with<MailSetup>([&small](MailSetup&) { ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0); }),
              clickOk(),
              with<MailSetup>([&saved](MailSetup& d) {
                  ::setrlimit(RLIMIT_FSIZE, &saved);
                  // This step runs after the refused OK, so finding the dialog with its text
                  // proves that it did not close.
                  EXPECT_EQ(d.getServerField().getText(), u"new.test") << "still open";
              }),
              clickCancel()});
    // Put back only after the dialog's run, which lowers the limit a second time and needs the
    // signal ignored as well.
    std::signal(SIGXFSZ, previousHandler);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].rfind("Email Setup: ", 0), 0U) << shown[0];
    EXPECT_GT(shown[0].size(), std::string("Email Setup: ").size()) << "the system's reason";
    EXPECT_EQ(shown[1], "Database Error: Error saving the settings.");
    EXPECT_EQ(fileBytes(), before);
}

} // namespace
