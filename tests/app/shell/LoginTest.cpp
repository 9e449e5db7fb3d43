/*
 * Takes the login card through whole sessions on a real main frame: passwords, rights, the
 * remembered name, the wait after failures, and the commands for the database. The tests type into
 * the card through the fixture, script the dialogs that open meanwhile, and then check the card
 * shown, the stored rows, the message boxes and the log. The two DefaultUserFile tests at the end
 * call the file functions directly, without a frame.
 */
#include "LoginFixture.h"

#include "app/records/AdminLoginRecord.h"
#include "app/records/CurrentUserRights.h"
#include "app/records/EmployeePermissionsRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/shell/DefaultUserFile.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Timers.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "tests/support/FailingWrites.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const std::string invalidLogin = ": Invalid User/password";

class LoginTest : public LoginFixture {
protected:
    // Saves through the record, with the password going through setPassword, and returns the new
    // uid, which a permissions row needs as its EmployeeID. No permissions are stored here.
    std::string addEmployee(const tyxString& userName, const tyxString& password)
    {
        EmployeeRecord employee;
        employee.FirstName = u"Pat";
        employee.LastName = u"Lee";
        employee.UserName = userName;
        employee.setPassword(password);
        tyxString error;
        EXPECT_EQ(employee.save(error), 1) << utf8(error);
        return utf8(employee.getUid());
    }
};

TEST_F(LoginTest, FirstAdministratorLoginSetsThePasswordWhichIsThenComparedExactly)
{
    App_LoginPanel& panel = frame->getLoginPanel();
    EXPECT_EQ(utf8(panel.getUserNameField().getText()), "ADMIN") << "no last-user file yet";
    EXPECT_TRUE(panel.getPasswordField().getText().isEmpty());
    {
        // The script must exist before the login: the login does not return until the dialog it
        // opens is closed, and only the script's timer can act in there.
        DialogScript script(frame->getHandle(), {setPassword(u"Tulip-42", u"Tulip-42")});
        EXPECT_EQ(loginAs(u"admin", u""), 1);
    }
    EXPECT_TRUE(unansweredBoxes.empty());
    EXPECT_EQ(frame->isLoggedIn(), 1);
    EXPECT_EQ(utf8(frame->getCardPanel().getCurrentCardName()), "Main");
    EXPECT_EQ(utf8(frame->getStatusBar().getRightText()), "Logged In as admin  ");
    // The administrator has the fixed id "0" instead of an employee's uid, and may edit employees
    // although no permissions row was saved.
    EXPECT_EQ(utf8(theApplication().getCurrentEmployeeId()), "0");
    EXPECT_EQ(getCurrentUserRights().EditEmployees, 1);
    // The file holds two bytes a character, low byte first, with no end mark, so the 5 characters
    // of "admin" take 10 bytes. The length is passed because the text would otherwise end at its
    // first zero byte.
    EXPECT_EQ(fileBytes("defaultuser.dat"), std::string("a\0d\0m\0i\0n\0", 10));
    EXPECT_TRUE(panel.getPasswordField().getText().isEmpty());
    EXPECT_NE(single("SELECT password FROM adminlogin"), "Tulip-42") << "stored as a hash";

    frame->logout();
    EXPECT_EQ(utf8(frame->getCardPanel().getCurrentCardName()), "Login");
    EXPECT_TRUE(theApplication().getCurrentUserName().isEmpty());
    EXPECT_TRUE(theApplication().getCurrentEmployeeId().isEmpty());
    EXPECT_EQ(getCurrentUserRights().EditEmployees, 0) << "the rights went with the user";
    EXPECT_EQ(frame->getMenuBar(), nullptr);
    EXPECT_EQ(utf8(panel.getUserNameField().getText()), "admin");
    EXPECT_TRUE(panel.getPasswordField().getText().isEmpty());

    struct Case {
        const char16_t* userName;
        const char16_t* password;
        int loggedIn;
    };
    // The blank password that opened the set-password dialog at first is refused now that one is
    // stored. These three refusals in a row start the throttle, which loginAs waits out before the
    // last case. That one shows that the spaces around both fields are dropped and that letter
    // case does not count in the name.
    const Case cases[] = {
        {u"ADMIN", u"wrong", 0},
        {u"ADMIN", u"tulip-42", 0}, // letter case counts
        {u"ADMIN", u"", 0},
        {u"  Admin ", u"  Tulip-42  ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.password).toUtf8());
        unansweredBoxes.clear();
        EXPECT_EQ(loginAs(c.userName, c.password), c.loggedIn);
        EXPECT_EQ(unansweredBoxes, c.loggedIn ? std::vector<std::string>{} : std::vector<std::string>{invalidLogin});
        EXPECT_TRUE(panel.getPasswordField().getText().isEmpty()) << "the password box is emptied";
        if (c.loggedIn)
            frame->logout();
    }
    // Still the row of the first login: none of the later ones added another.
    EXPECT_EQ(single("SELECT COUNT(*) FROM adminlogin"), "1");
}

TEST_F(LoginTest, SetPasswordCancelledOrUnconfirmedStoresNothingAndLogsNobodyIn)
{
    {
        DialogScript script(frame->getHandle(), {cancel()});
        EXPECT_EQ(loginAs(u"ADMIN", u""), 0);
    }
    {
        // A mismatch keeps the dialog open with its warning; then Cancel.
        DialogScript script(frame->getHandle(), {setPassword(u"one", u"One"), cancel()});
        // The two entries differ only in letter case, which is enough for a mismatch. The dialog
        // stays the active window, so the next tick gives it the second step. That it opened again
        // at all shows that the cancelled attempt before stored no password.
        EXPECT_EQ(loginAs(u"ADMIN", u""), 0);
    }
    EXPECT_EQ(unansweredBoxes,
              std::vector<std::string>{": The (confirm) password you entered does not match the new password."});
    EXPECT_EQ(frame->isLoggedIn(), 0);
    EXPECT_EQ(utf8(frame->getCardPanel().getCurrentCardName()), "Login");
    EXPECT_EQ(single("SELECT COUNT(*) FROM adminlogin"), "0");
    EXPECT_TRUE(theApplication().getCurrentUserName().isEmpty());
}

TEST_F(LoginTest, EmployeeLogsInWithHisOwnPasswordAndRightsAndIsRemembered)
{
    const std::string clerk = addEmployee(u"clerk", u"pw-77");
    EmployeePermissionsRecord permissions;
    permissions.EmployeeID = utf8ToWide(clerk);
    // The one right given, so that EditEmployees can be seen to stay 0 after the login.
    permissions.EditSuppliers = 1;
    tyxString error;
    ASSERT_EQ(permissions.save(error), 1);

    // Wrong letter case, a password cut short and an empty one; each is refused with a box.
    for (const char16_t* refused : {u"PW-77", u"pw-7", u""}) {
        EXPECT_EQ(loginAs(u"clerk", refused), 0);
    }
    // The password is right for another user, but the name is unknown. As the fourth failure it
    // adds the fourth box, after loginAs has waited out the throttle.
    EXPECT_EQ(loginAs(u"nobody", u"pw-77"), 0);
    EXPECT_EQ(unansweredBoxes.size(), 4u);
    EXPECT_EQ(loginAs(u" clerk ", u"pw-77"), 1);
    EXPECT_EQ(utf8(theApplication().getCurrentEmployeeId()), clerk);
    EXPECT_EQ(getCurrentUserRights().EditSuppliers, 1);
    EXPECT_EQ(getCurrentUserRights().EditEmployees, 0);
    // The name was typed as " clerk " but is stored without its spaces: 5 characters, 10 bytes.
    EXPECT_EQ(fileBytes("defaultuser.dat"), std::string("c\0l\0e\0r\0k\0", 10));

    // The right revoked while logged in is gone at the next login.
    exec("UPDATE EmployeePermissions SET EditSuppliers = 0");
    frame->logout();
    EXPECT_EQ(loginAs(u"clerk", u"pw-77"), 1);
    EXPECT_EQ(getCurrentUserRights().EditSuppliers, 0);
    frame->logout();

    // The next start pre-fills the name, never a password.
    KeltoPOSMainFrame next;
    // A second frame on the same data folder stands for the next start; it can know the name only
    // from the file.
    next.buildContent();
    EXPECT_EQ(utf8(next.getLoginPanel().getUserNameField().getText()), "clerk");
    EXPECT_TRUE(next.getLoginPanel().getPasswordField().getText().isEmpty());
}

// Reads the log as it stands at the call. A log that cannot be opened gives an empty text, on
// which the checks that look for an entry fail.
std::string logText()
{
    std::ifstream in(theApplication().getLogPath().toUtf8());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Guessing is slowed down: from the third failure in a row the next attempt waits, twice
// as long each time. The wait blocks nothing: login() returns at once, the card counts the
// seconds down with the Login button disabled, and an attempt meanwhile is not checked.
TEST_F(LoginTest, AfterThreeFailuresInARowEachAttemptWaitsLongerUntilASuccess)
{
    addEmployee(u"clerk", u"pw-77");
    App_LoginPanel& panel = frame->getLoginPanel();
    struct Attempt {
        const char16_t* password;
        int loggedIn;
        std::uint64_t waitAfterMs;
    };
    // From the third failure the wait is 2000 ms, doubled each time up to 30000: the sixth gives
    // 16000, and the seventh would give 32000 but is held at 30000.
    const Attempt attempts[] = {
        {u"guess-1", 0, 0},     {u"guess-2", 0, 0},     {u"guess-3", 0, 2000},  {u"guess-4", 0, 4000},
        {u"guess-5", 0, 8000},  {u"guess-6", 0, 16000}, {u"guess-7", 0, 30000}, {u"guess-8", 0, 30000},
        {u"guess-9", 0, 30000}, {u"pw-77", 1, 0},
        // A success starts the count again.
        {u"guess-10", 0, 0},    {u"guess-11", 0, 0},    {u"guess-12", 0, 2000},
    };
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(tyxString(a.password).toUtf8());
        // The virtual clock moves only while messages are fetched, and the wait of the attempt
        // before was already run to its end below, so the two tick counts can be compared exactly.
        const std::uint64_t before = native::tickCount();
        EXPECT_EQ(loginAs(u"clerk", a.password), a.loggedIn);
        EXPECT_EQ(native::tickCount(), before) << "the attempt itself never waits";
        if (a.loggedIn) {
            frame->logout();
            continue;
        }
        EXPECT_EQ(panel.getLoginButton().isEnabled(), a.waitAfterMs == 0 ? 1 : 0);
        if (a.waitAfterMs == 0)
            continue;
        // An attempt during the wait, with the right password even: not checked.
        EXPECT_EQ(attemptLogin(u"clerk", u"pw-77"), 0);
        std::vector<std::string> shown;
        const std::uint64_t waited = waitOutTheThrottle(&shown);
        // A wait of 2000 ms may thus measure from 1750 to 2250 ms.
        EXPECT_GE(waited, a.waitAfterMs - 250);
        EXPECT_LE(waited, a.waitAfterMs + 250);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), "Too many failed attempts. Try again in " + std::to_string(a.waitAfterMs / 1000) +
                                     " seconds.");
        EXPECT_EQ(shown.back(), "Too many failed attempts. Try again in 1 second.");
        // For a wait of 2000 ms these are two texts, "2 seconds." and then "1 second."; for 16000
        // ms there are sixteen.
        EXPECT_EQ(shown.size(), a.waitAfterMs / 1000) << "one text a second";
        EXPECT_EQ(panel.getLoginButton().isEnabled(), 1);
        EXPECT_TRUE(panel.getMessageLabel().getText().isEmpty());
    }

    // Each failure is logged with the user name, never with the password; the attempts
    // made during a wait are not counted.
    const std::string log = logText();
    EXPECT_NE(log.find("Login refused for the user \"clerk\" (1 in a row)"), std::string::npos) << log;
    EXPECT_NE(log.find("Login refused for the user \"clerk\" (9 in a row)"), std::string::npos) << log;
    // The count ends at 9 with guess-9, and guess-10 is number 1 again after the success. A 10
    // would mean that an attempt made during a wait was counted or that the success did not reset
    // the count.
    EXPECT_EQ(log.find("(10 in a row)"), std::string::npos) << log;
    for (const Attempt& a : attempts)
        EXPECT_EQ(log.find(tyxString(a.password).toUtf8()), std::string::npos) << "a password in the log";
}

// The administrator password of the database tools is no way round the login's throttle:
// its failures count in the same row, are logged the same way, and wait the same.
TEST_F(LoginTest, TheDatabaseToolsPasswordSharesTheLoginThrottle)
{
    {
        DialogScript script(frame->getHandle(), {setPassword(u"Tulip-42", u"Tulip-42")});
        ASSERT_EQ(loginAs(u"ADMIN", u""), 1);
    }
    frame->logout();
    App_LoginPanel& panel = frame->getLoginPanel();
    const auto typeAndAccept = [](const tyxString& password) {
        return DialogScript::with<tyxGetStringDialog>([password](tyxGetStringDialog& dialog) {
            dialog.getField().setText(password);
            dialog.onAccept();
        });
    };
    ActionEvent rebuild;
    rebuild.setId(App_LoginPanel::rebuildCommand);
    // No employee was added in this test, so an unknown name counts as a failure too. It is the
    // first of the three; the two guesses below are typed into the tool.
    EXPECT_EQ(loginAs(u"clerk", u"guess"), 0);
    for (const char16_t* guess : {u"guess-1", u"guess-2"}) {
        DialogScript script(frame->getHandle(), {typeAndAccept(guess)});
        panel.actionPerformed(rebuild);
    }
    EXPECT_EQ(panel.getLoginButton().isEnabled(), 0) << "three failures in a row, two of them the tool's";
    EXPECT_EQ(utf8(panel.getMessageLabel().getText()), "Too many failed attempts. Try again in 2 seconds.");
    const std::string log = logText();
    // The number runs on from the refused clerk: the count belongs to the login as a whole, not to
    // one user name.
    EXPECT_NE(log.find("Login refused for the user \"ADMIN\" (2 in a row)"), std::string::npos) << log;
    EXPECT_NE(log.find("Login refused for the user \"ADMIN\" (3 in a row)"), std::string::npos) << log;

    // During the wait the tool asks nothing (no dialog is scripted: one would stay unanswered).
    unansweredBoxes.clear();
    panel.actionPerformed(rebuild);
    EXPECT_TRUE(unansweredBoxes.empty());
    EXPECT_EQ(utf8(panel.getMessageLabel().getText()), "Too many failed attempts. Try again in 2 seconds.");
    EXPECT_EQ(attemptLogin(u"ADMIN", u"Tulip-42"), 0);

    // The whole wait is still ahead, as the clock has not moved since the third failure. Neither
    // the command nor the login tried meanwhile made it longer.
    EXPECT_EQ(waitOutTheThrottle(), 2000u);
    {
        DialogScript script(frame->getHandle(), {typeAndAccept(u"Tulip-42")});
        panel.actionPerformed(rebuild);
    }
    EXPECT_EQ(utf8(panel.getMessageLabel().getText()), "Rebuilding the database completed successfully");
    // The right password started the count again.
    EXPECT_EQ(loginAs(u"clerk", u"guess"), 0);
    // This failure is the first of a new row. Without the reset it would be the fourth, and the
    // button would be disabled.
    EXPECT_EQ(panel.getLoginButton().isEnabled(), 1);
}

TEST_F(LoginTest, EnterLogsInOnTheLoginCardOnly)
{
    addEmployee(u"clerk", u"pw");
    frame->getLoginPanel().getUserNameField().setText(u"clerk");
    frame->getLoginPanel().getPasswordField().setText(u"pw");
    KeyEvent enter;
    // Nothing here calls login() itself, so Enter alone has to bring the user in.
    frame->keyEnter(enter);
    EXPECT_EQ(frame->isLoggedIn(), 1);
    // On "Main" Enter goes to the focused control: no second login, no box.
    frame->keyEnter(enter);
    EXPECT_EQ(frame->isLoggedIn(), 1);
    // The first login emptied the password field, so a second one would be refused with a box.
    EXPECT_TRUE(unansweredBoxes.empty());
}

TEST_F(LoginTest, DatabaseToolsAskTheAdministratorPasswordFirst)
{
    {
        // The tools ask for the stored administrator password, so one has to be set first.
        DialogScript script(frame->getHandle(), {setPassword(u"Tulip-42", u"Tulip-42")});
        ASSERT_EQ(loginAs(u"ADMIN", u""), 1);
    }
    frame->logout();
    App_LoginPanel& panel = frame->getLoginPanel();
    auto typeAndAccept = [](const tyxString& password) {
        return DialogScript::with<tyxGetStringDialog>([password](tyxGetStringDialog& dialog) {
            EXPECT_EQ(dialog.getField().isPasswordMode(), 1);
            dialog.getField().setText(password);
            dialog.onAccept();
        });
    };
    ActionEvent rebuild;
    rebuild.setId(App_LoginPanel::rebuildCommand);
    {
        // Cancelling is no wrong password: the one box found below comes from the attempt after
        // this.
        DialogScript script(frame->getHandle(), {cancel()});
        panel.actionPerformed(rebuild);
    }
    {
        DialogScript script(frame->getHandle(), {typeAndAccept(u"tulip-42")});
        panel.actionPerformed(rebuild);
    }
    EXPECT_EQ(unansweredBoxes, std::vector<std::string>{invalidLogin});
    EXPECT_TRUE(panel.getMessageLabel().getText().isEmpty()) << "nothing was rebuilt";
    {
        // The same command and dialog as before; only the letter case of the password differs from
        // the refused one.
        DialogScript script(frame->getHandle(), {typeAndAccept(u"Tulip-42")});
        panel.actionPerformed(rebuild);
    }
    EXPECT_EQ(utf8(panel.getMessageLabel().getText()), "Rebuilding the database completed successfully");
    EXPECT_TRUE(theApplication().getCurrentUserName().isEmpty()) << "the tool logs nobody in";
}

TEST_F(LoginTest, CreateMissingTablesSaysWhatItDidAndClosesOnlyWhenItWorked)
{
    {
        DialogScript script(frame->getHandle(), {setPassword(u"Tulip-42", u"Tulip-42")});
        ASSERT_EQ(loginAs(u"ADMIN", u""), 1);
    }
    // Whether the command asked the frame to close.
    const auto closeQueued = [this] {
        // Empties the whole queue instead of stopping at the close message, so that each call
        // reports only what was posted since the last one.
        bool found = false;
        native::Message message;
        while (native::peekMessage(message, native::PeekMode::remove))
            found = found || (message.window == frame->getHandle() && message.code == native::MessageCode::close);
        return found;
    };
    // Called for its side effect: what the login left in the queue must not be taken for the
    // command's doing.
    closeQueued();
    unansweredBoxes.clear();
    ActionEvent create;
    create.setId(KeltoPOSMainFrame::createMissingTablesCommand);

    exec("DROP TABLE Customer");
    frame->actionPerformed(create);
    EXPECT_EQ(single("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'Customer'"), "1");
    EXPECT_EQ(unansweredBoxes,
              std::vector<std::string>{"Create Missing Tables: The missing tables were created. The program will now close."});
    EXPECT_TRUE(closeQueued());

    // A name taken by a view: the table cannot be made, the box says so in the database's words.
    unansweredBoxes.clear();
    exec("DROP TABLE Customer");
    exec("CREATE VIEW Customer AS SELECT 1 AS x");
    frame->actionPerformed(create);
    // An ASSERT, because the lines below read the first box and need it to exist.
    ASSERT_EQ(unansweredBoxes.size(), 1u);
    EXPECT_EQ(unansweredBoxes[0].rfind("Create Missing Tables: The tables could not be created: ", 0), 0u)
        << unansweredBoxes[0];
    EXPECT_NE(unansweredBoxes[0].find("Customer"), std::string::npos) << unansweredBoxes[0];
    EXPECT_EQ(unansweredBoxes[0].find("will now close"), std::string::npos) << unansweredBoxes[0];
    EXPECT_FALSE(closeQueued()) << "the program goes on after a failure";
    EXPECT_EQ(frame->isLoggedIn(), 1);
}

TEST(DefaultUserFile, ReadsUpToTheFirstZeroAndAtMost255Characters)
{
    struct Case {
        std::string bytes;
        std::string name;
    };
    // Each character is two bytes, low byte first. In the second case the zero character after
    // "Bo" ends the name although a "b" follows; in the third, 5 bytes give two whole characters
    // and the odd one is dropped. The 600 bytes make 300 characters, which are cut at 255, so only
    // the length is checked and the name in the table is not used. The lengths are spelled out
    // because the texts contain zero bytes.
    const Case cases[] = {
        {std::string("B\0o\0b\0", 6), "Bob"},
        {std::string("B\0o\0\0\0b\0", 8), "Bo"},
        {std::string("B\0o\0b", 5), "Bo"}, // an odd last byte
        {std::string(600, 'a'), std::string()},
        {"", ""},
    };
    for (const Case& c : cases) {
        const tyxString name =
            parseDefaultUser(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size());
        if (c.bytes.size() == 600) {
            EXPECT_EQ(name.length(), 255);
            continue;
        }
        EXPECT_EQ(name.toUtf8(), c.name);
    }
}

TEST(DefaultUserFile, AFailedSaveKeepsTheNameStoredBefore)
{
    char pattern[] = "/tmp/vexa-user-XXXXXX";
    // mkdtemp writes the name it made over the X's, so the pattern must be a writable array and is
    // read only afterwards.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    const std::string before("B\0o\0b\0", 6);
    const auto bytesOf = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const WriteFailure kind : {WriteFailure::sizeLimit, WriteFailure::sizeLimitKill, WriteFailure::diskFull}) {
        SCOPED_TRACE(writeFailureName(kind));
        // A folder for each kind of failure, so that no file left by one run is found by the next.
        const std::string here = folder + "/" + std::to_string(static_cast<int>(kind));
        std::filesystem::create_directories(here);
        // The first callback puts the old name in place and reports whether it got there; the
        // second tries to save a new one and gives the exit code checked below.
        const WriteFailureRun run = runWithFailingWrites(
            kind, here,
            [&](const std::string& at) {
                std::ofstream(at + "/defaultuser.dat", std::ios::binary) << before;
                return bytesOf(at + "/defaultuser.dat") == before;
            },
            [&](const std::string& at) {
                // The new name takes 36 bytes against the 6 stored before. The code is 1 if the
                // save claims to have worked, 3 if it failed but "Bob" can no longer be read, and
                // 0 if it failed and "Bob" is still there.
                if (saveDefaultUser(utf8ToWide(at), u"Alexandra-Longname"))
                    return 1;
                return loadDefaultUser(utf8ToWide(at)) == u"Bob" ? 0 : 3;
            });
        // A missing tmpfs fails the test instead of skipping the case, so the untested kind does
        // not go unnoticed.
        if (run.noTmpfs) {
            ADD_FAILURE() << "no tmpfs could be mounted in a mount namespace of the test's own";
            continue;
        }
        // SIGXFSZ is the signal for a write past the file size limit. The process ends by it and
        // can give no exit code, so the file is read from here.
        if (kind == WriteFailure::sizeLimitKill) {
            EXPECT_EQ(run.signal, SIGXFSZ);
            EXPECT_EQ(bytesOf(here + "/defaultuser.dat"), before);
        } else {
            EXPECT_EQ(run.exitCode, 0) << "1: saved, 3: the name stored before was lost";
        }
    }
    // With nothing in the way the save works, so the refusals above come from the failing writes
    // and not from a function that always refuses.
    ASSERT_TRUE(saveDefaultUser(utf8ToWide(folder), u"Ann"));
    EXPECT_EQ(loadDefaultUser(utf8ToWide(folder)), u"Ann");
    // With an error code remove_all reports a failure instead of throwing, so a cleanup that fails
    // does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
