/*
 * Drives the employee form with scripted clicks and field entries, then checks the employee,
 * permission and schedule tables and the messages shown. A test stores the rows it needs, sets the
 * login, builds a list of steps and hands it to runForm, which opens the form modally and returns
 * what it chose. The login, its loaded rights and the software edition are shared by the whole
 * process, so set-up and tear-down put them into a known state. Permission sets are compared as
 * texts of 23 letters, administrator first, and the helpers that build, store and read them depend
 * on that one order.
 */
#include "StaffFixture.h"

#include "app/catalogue/DepartmentDialog.h"
#include "app/records/BusinessSettingsRecord.h"
#include "app/records/CurrentUserRights.h"
#include "app/records/EmployeePermissionsRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/shell/MainFrame.h"
#include "app/staff/EmployeeDialog.h"
#include "app/staff/EmployeeRightsList.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"

#include <string>
#include <vector>

namespace {

using Form = EmployeeDialog;

// The 23 permission columns in table order.
const char* const permissionColumns =
    "IsAdministrator, EditBusinessSettings, EditEmailSetup, EditPaymentGateway, EditSMSCarriers, EditTaxRates, "
    "EditPaymentMethods, EditLaborHours, EditPayrollEntries, EditEmployees, EditSuppliers, EditRefunds, "
    "EditPayments, DeleteCustomers, EditGiftCards, DiscountOrders, ShipOrders, CreatePurchaseOrders, "
    "ReceiveInventory, SendMarketingMaterial, EditSalesCostBase, EditProducts, MakeInventoryAdjustments";

// Flag positions in that order.
constexpr int isAdministrator = 0, editLaborHours = 7, editPayrollEntries = 8, editEmployees = 9,
              editGiftCards = 14, editProducts = 21;

// Takes positions in the column order above, from 0 to 22. flagsWith({editLaborHours}) is seven N,
// a Y and fifteen N.
std::string flagsWith(std::initializer_list<int> on)
{
    std::string text(23, 'N');
    for (int i : on)
        text[static_cast<std::size_t>(i)] = 'Y';
    return text;
}

// The rights list leaves out the administrator flag, so that one is put in front. The other 22
// follow in list order, which has to match the column order for the text to be comparable with
// flagsWith and permissionsOf.
std::string flagsOf(const EmployeePermissionsRecord& record)
{
    std::string out = record.IsAdministrator ? "Y" : "N";
    for (const EmployeeRightsList::Right& right : EmployeeRightsList::rights())
        out += record.*right.flag ? "Y" : "N";
    return out;
}

// Adds to the staff fixture the logins, stored employees with rights, and ready-made steps for the
// form, its finder and its permission list.
class EmployeeDialogTest : public StaffFixture {
protected:
    // The edition is read before any test body can change it, so tear-down has the real one to put
    // back. A fatal failure in the base set-up does not stop this function by itself, hence the
    // check.
    void SetUp() override
    {
        StaffFixture::SetUp();
        if (HasFatalFailure())
            return;
        savedEdition = App_Software::instance()->getEdition();
        loginAsAdministrator();
    }
    // Login, rights and edition outlive the fixture object. They are put back here so that the
    // next test does not start as somebody else or with another edition's captions.
    void TearDown() override
    {
        App_Software::instance()->setEditionForTesting(savedEdition);
        theApplication().setCurrentUser(tyxString(), tyxString(), tyxString());
        dropCurrentUserRights();
        StaffFixture::TearDown();
    }

    // The rights are loaded separately from the login, so the reload has to follow setCurrentUser;
    // the other way round it would load the rights of the previous user.
    static void loginAsAdministrator()
    {
        theApplication().setCurrentUser(u"0", u"ADMIN", tyxString());
        reloadCurrentUserRights();
    }
    // The employee's permissions row must be stored before this call, because the reload picks up
    // the rights at this moment.
    static void loginAs(const tyxString& key, const tyxString& userName)
    {
        theApplication().setCurrentUser(key, userName, tyxString());
        reloadCurrentUserRights();
    }

    // A stored employee with its permissions row (flags as "Y"/"N" in column order).
    tyxString addEmployee(const char16_t* first, const char16_t* last, const char16_t* userName,
                          const char16_t* password, const std::string& rights = std::string(23, 'N'))
    {
        // The rights text must have 23 letters, as flagsWith makes it; the loop below reads one
        // letter per right without checking the length.
        EmployeeRecord employee;
        employee.FirstName = first;
        employee.LastName = last;
        employee.UserName = userName;
        // An empty text leaves the password unset instead of storing a hash of nothing.
        if (*password != 0)
            employee.setPassword(password);
        // The administrator flag exists twice, in the employee row and in the permissions row.
        // Both are written from the same letter, as the form is expected to keep them equal.
        employee.IsAdministrator = rights[0] == 'Y';
        tyxString error;
        EXPECT_EQ(employee.save(error), 1) << utf8(error);
        EmployeePermissionsRecord permissions;
        permissions.EmployeeID = employee.getUid();
        permissions.IsAdministrator = rights[0] == 'Y';
        // Letter 0 is the administrator, so right i sits at letter i + 1: right 6 takes letter 7,
        // Edit Labor Hours.
        for (std::size_t i = 0; i < EmployeeRightsList::rights().size(); ++i)
            permissions.*EmployeeRightsList::rights()[i].flag = rights[i + 1] == 'Y';
        EXPECT_EQ(permissions.save(error), 1) << utf8(error);
        return employee.getUid();
    }

    // What the form leaves behind for its caller, copied out because the dialog is destroyed
    // before run() returns. A finished Save and Close sets chosen to 1, just as Select does.
    struct Outcome {
        int chosen;
        std::string key;
        std::string name;
    };
    // Blocks until the script has closed the form. A step may therefore capture the caller's
    // locals by reference, since they are still alive while it runs. Mode 1 offers the Select
    // button, mode 0 does not.
    Outcome runForm(int selectMode, std::vector<Step> script)
    {
        Outcome outcome{};
        run(std::move(script), [&](tyxFrame& main) {
            Form dialog(selectMode);
            dialog.showModal(&main);
            outcome = {dialog.chosen, utf8(dialog.chosenKey), utf8(dialog.chosenName)};
        });
        return outcome;
    }
    // Takes the getter and not the button: the dialog does not exist yet when the script is
    // written, so the button is looked up when the step runs.
    static Step clickButton(const tyxButton& (Form::*button)() const)
    {
        return click<Form>([button](Form& d) -> const tyxButton& { return (d.*button)(); });
    }
    // The texts are captured by value, since the arguments are gone by the time the step runs.
    static Step names(std::u16string first, std::u16string last)
    {
        return with<Form>([=](Form& d) {
            d.getFirstNameField().setText(tyxString(first));
            d.getLastNameField().setText(tyxString(last));
        });
    }
    // Sets both fields, so an empty argument clears what was there. That is how a test leaves the
    // user name for the form to derive.
    static Step login(std::u16string userName, std::u16string password)
    {
        return with<Form>([=](Form& d) {
            d.getUserNameField().setText(tyxString(userName));
            d.getPasswordField().setText(tyxString(password));
        });
    }
    // "Find Employee", then the row of that last name in the finder.
    static std::vector<Step> find(const char16_t* lastName)
    {
        // Two steps, because the first click opens the finder as a modal dialog and the second
        // step then gets that window. It ends with a click on the finder's own Select button, so
        // the step a test appends next meets the filled form.
        return {clickButton(&Form::getFindButton), [lastName](tyxWindow& w, native::WindowHandle h) {
                    auto* search = dynamic_cast<SearchDialog*>(&w);
                    ASSERT_NE(search, nullptr) << "no search dialog is active";
                    EXPECT_EQ(search->getTitle().toUtf8(), "Employee Selection");
                    tyxGridDatabase& grid = search->getGrid();
                    std::int64_t found = -1;
                    for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
                        tyxString text;
                        // Should several rows share the last name, the last one is taken; the
                        // tests keep last names distinct.
                        if (grid.getCellText(row, u"lastname", text) && text == lastName)
                            found = row;
                    }
                    // Fatal, because going on would select row -1.
                    ASSERT_GE(found, 0) << "no row shows " << tyxString(lastName).toUtf8();
                    grid.setSelectedRow(found);
                    clickAt(h, search->getSelectButton().getBounds());
                }};
    }
    // A click on the option of the permission list with that caption, scrolled into view.
    static Step toggleRight(const char16_t* caption)
    {
        return [caption](tyxWindow& w, native::WindowHandle h) {
            auto* form = dynamic_cast<Form*>(&w);
            ASSERT_NE(form, nullptr) << "another dialog is active";
            tyxMultiOptionsTable& list = form->getPermissionList();
            const auto& rows = list.getRows();
            int index = -1;
            // Found by caption and not by position, so the steps read like the screen. The caption
            // must match exactly.
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i].caption == caption)
                    index = static_cast<int>(i);
            ASSERT_GE(index, 0) << tyxString(caption).toUtf8();
            list.scrollTo(index);
            // The click below uses the row's rectangle, and scrolling moves the rows. Painting at
            // once brings the rectangles up to date; otherwise the click could hit the option that
            // was there before.
            w.paintNow();
            ASSERT_GT(rows[static_cast<std::size_t>(index)].rowRect.width, 0) << "option not shown";
            clickAt(h, rows[static_cast<std::size_t>(index)].rowRect);
        };
    }
    // Drops the separators between the columns, so "Y|N|N..." becomes the same 23-letter text that
    // flagsWith builds.
    std::string permissionsOf(const tyxString& key) const
    {
        std::string row = single(std::string("SELECT ") + permissionColumns +
                                 " FROM EmployeePermissions WHERE EmployeeID='" + utf8(key) + "'");
        std::erase(row, '|');
        return row;
    }
    // For employees the form itself created, whose key the test does not know.
    std::string keyOf(const std::string& lastName) const
    {
        return single("SELECT tyxuid FROM Employee WHERE LastName='" + lastName + "'");
    }
    // Counts all rows, inactive ones too, and returns the number as text.
    std::string count(const std::string& table) const { return single("SELECT COUNT(*) FROM " + table); }

    // The main frame's login check, as the login panel runs it; the current user goes back
    // to the administrator afterwards.
    int readLogin(const char16_t* userName, const char16_t* password)
    {
        KeltoPOSMainFrame frame;
        const int accepted = frame.readLogin(userName, password);
        loginAsAdministrator();
        return accepted;
    }

    tyxString savedEdition;
};

// A user name left empty (or blanks) is the first initial and the last name; blanks around
// a typed one are dropped; a name another active employee uses, or the administrator's
// login in any case, is refused with the name as it would have been stored.
TEST_F(EmployeeDialogTest, UserNames)
{
    // Either stored or message is filled. An empty stored name means the save must be refused, and
    // it selects the checks made below.
    struct Case {
        const char* name;
        std::u16string first, last, typed;
        std::string stored;  // UserName of the saved row, or empty when refused
        std::string message; // the refusal
    };
    // The part of the message after the user name. Its leading " )" closes the bracket around the
    // name, and the check of the written-back field searches for it.
    const std::string taken = " ) is already used by another employee, please enter a different user name and click "
                              "Save again";
    // The employee already stored is Abe Bell with ABell. Amy Bell derives the same ABell, and a
    // typed abell clashes as well, so letter case does not count. First name Al with last name
    // DMIN derives ADMIN, the reserved login. The message repeats the name as typed or derived,
    // not as the other employee has it.
    const std::vector<Case> cases{
        {"empty", u"Ann", u"Lee", u"", "ALee", ""},
        {"blanks", u"Ann", u"Lee", u"   ", "ALee", ""},
        {"typed with blanks", u"Ann", u"Lee", u"  annl ", "annl", ""},
        {"no first name: the record refuses", u"", u"Lee", u"", "", "Error saving the employee: First name is not set"},
        {"taken, derived", u"Amy", u"Bell", u"", "", ": The user name ( ABell" + taken},
        {"taken in another case", u"Ann", u"Lee", u"abell", "", ": The user name ( abell" + taken},
        {"reserved", u"Ann", u"Lee", u"admin", "", ": The user name ( admin" + taken},
        {"reserved, derived", u"Al", u"DMIN", u"", "", ": The user name ( ADMIN" + taken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One employee and one permissions row remain after this, so a count of 1 after a refusal
        // means that nothing was written.
        exec("DELETE FROM Employee");
        exec("DELETE FROM EmployeePermissions");
        addEmployee(u"Abe", u"Bell", u"ABell", u"");
        shown.clear();
        std::vector<Step> script{names(c.first, c.last), login(c.typed, u"pw1"), clickButton(&Form::getSaveButton)};
        // Save leaves the form open. After a success it is empty, with the cursor in the first
        // name, ready for another employee.
        if (!c.stored.empty()) {
            script.push_back(with<Form>([](Form& d) {
                EXPECT_EQ(utf8(d.getFirstNameField().getText()), "");
                EXPECT_EQ(utf8(d.getUserNameField().getText()), "");
                EXPECT_TRUE(d.getFirstNameField().hasFocus());
            }));
            EXPECT_TRUE(shown.empty());
        } else {
            // Only the user name is written back; the typed password stays where it was.
            script.push_back(with<Form>([&c](Form& d) {
                // Cuts the name out of the expected message: from two characters past the "( " up
                // to the " )", which gives ABell for the derived clash. A message without a
                // bracket comes from the record's own check, and then the user name field stays
                // empty.
                const std::size_t open = c.message.find("( ");
                EXPECT_EQ(utf8(d.getUserNameField().getText()),
                          open == std::string::npos ? std::string() : c.message.substr(open + 2, c.message.find(" )") - open - 2));
                EXPECT_EQ(utf8(d.getPasswordField().getText()), "pw1");
                EXPECT_EQ(utf8(d.getFirstNameField().getText()), utf8(tyxString(c.first)));
            }));
        }
        script.push_back(clickButton(&Form::getCloseButton));
        runForm(0, std::move(script));
        if (c.stored.empty()) {
            EXPECT_EQ(shown, std::vector<std::string>{c.message});
            // A refused save must not leave half an employee, so both tables are counted.
            EXPECT_EQ(count("Employee"), "1");
            EXPECT_EQ(count("EmployeePermissions"), "1");
        } else {
            EXPECT_TRUE(shown.empty()) << shown.front();
            // Looked up by last name because Abe Bell's row is still in the table.
            EXPECT_EQ(single("SELECT UserName FROM Employee WHERE LastName='" + utf8(tyxString(c.last)) + "'"),
                      c.stored);
        }
    }

    // Saving a stored employee under its own user name is no clash.
    shown.clear();
    // find() returns the opening steps as a list. The lambda is called on the spot to append the
    // rest to it.
    runForm(0, [&] {
        std::vector<Step> script = find(u"Bell");
        // Another field is changed so that the save has something to prove. The row's own ABell
        // must not count as taken by another employee.
        script.push_back(with<Form>([](Form& d) { d.getTaxIdField().setText(u"T-1"); }));
        script.push_back(clickButton(&Form::getSaveAndCloseButton));
        return script;
    }());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(single("SELECT UserName || '|' || TaxID FROM Employee WHERE LastName='Bell'"), "ABell|T-1");
}

// The password field opens empty; a typed password replaces the stored hash, an empty one
// keeps it; there is no default password. The login of the main frame takes the typed one.
TEST_F(EmployeeDialogTest, Passwords)
{
    // The logins are tried in turn after the save, each with the result readLogin should give.
    struct Case {
        const char* name;
        const char16_t* stored; // nullptr: a new employee
        const char16_t* typed;
        std::vector<std::pair<const char16_t*, int>> logins; // password tried, accepted
    };
    // The typed "  tulip7 " is accepted as tulip7, so blanks around a password are dropped. Every
    // case also tries a word nobody has set and expects a refusal. With no password stored, an
    // empty attempt is refused too.
    const std::vector<Case> cases{
        {"new, empty", nullptr, u"", {{u"", 0}, {u"wrenfold", 0}}},
        {"new, typed", nullptr, u"  tulip7 ", {{u"tulip7", 1}, {u"wrenfold", 0}, {u"", 0}}},
        {"stored, kept", u"old-pass", u"", {{u"old-pass", 1}, {u"", 0}, {u"wrenfold", 0}}},
        {"stored, replaced", u"old-pass", u"new-pass", {{u"new-pass", 1}, {u"old-pass", 0}, {u"wrenfold", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Employee");
        std::string hashBefore;
        std::vector<Step> script;
        if (c.stored != nullptr) {
            addEmployee(u"Ann", u"Lee", u"ALee", c.stored);
            // The hash as stored before the form opens; an empty field must leave exactly this
            // text.
            hashBefore = single("SELECT Password FROM Employee");
            script = find(u"Lee");
            script.push_back(with<Form>([](Form& d) { EXPECT_EQ(utf8(d.getPasswordField().getText()), ""); }));
        } else {
            script.push_back(names(u"Ann", u"Lee"));
        }
        script.push_back(with<Form>([&c](Form& d) {
            EXPECT_TRUE(d.getPasswordField().isPasswordMode());
            EXPECT_EQ(utf8(d.getLayout().captionOf(&d.getPasswordField())->getText()), "Password:");
            d.getPasswordField().setText(c.typed);
        }));
        script.push_back(clickButton(&Form::getSaveAndCloseButton));
        shown.clear();
        EXPECT_EQ(runForm(0, std::move(script)).chosen, 1);
        EXPECT_TRUE(shown.empty());
        // No user name was typed for the new employee, so ALee is the one derived from Ann Lee.
        const std::string hash = single("SELECT Password FROM Employee WHERE UserName='ALee'");
        const std::string typed = utf8(tyxString(c.typed));
        // The stored text must not contain the typed password. An empty one is exempt, because
        // searching for an empty text succeeds in any text and would say nothing.
        EXPECT_EQ(hash.find(utf8(tyxString(c.typed).trim())) == std::string::npos || typed.empty(), true) << hash;
        if (typed.empty()) {
            EXPECT_EQ(hash, c.stored == nullptr ? std::string() : hashBefore);
        }
        for (const auto& [password, accepted] : c.logins) {
            shown.clear();
            // The login is tried as alee against a stored ALee, so the user name matches in any
            // letter case.
            EXPECT_EQ(readLogin(u"alee", password), accepted) << utf8(tyxString(password));
            // A refused login shows exactly one message, an accepted one none.
            EXPECT_EQ(shown.size(), accepted ? 0U : 1U);
        }
    }
}

// Dates the user did not set are stored as they were (empty for a new employee); dates the
// user moved are stored.
TEST_F(EmployeeDialogTest, DatesKeptUnlessSet)
{
    // A date with nothing stored shows nothing, as Save stores nothing.
    runForm(0, {with<Form>([](Form& d) {
                    EXPECT_TRUE(d.getBirthDateSelector().isBlank());
                    EXPECT_TRUE(d.getHireDateSelector().isBlank());
                    EXPECT_TRUE(d.getTerminationDateSelector().isBlank());
                }),
                names(u"Ann", u"Lee"), clickButton(&Form::getSaveAndCloseButton)});
    // Five empty columns, hence four separators.
    EXPECT_EQ(single("SELECT DateOfBirth, HireDate, TerminationDate, AnniversaryDate, Website FROM Employee"),
              "||||");

    // Written straight into the row to give the form a mix: two dates it must keep, one it shows
    // blank, and two columns that must come through the save unchanged.
    exec("UPDATE Employee SET DateOfBirth='19800214', HireDate='', TerminationDate='20240131', "
         "AnniversaryDate='20200101', Website='example.org'");
    // Filled by a step inside the form and read after the run, which is why the steps capture it
    // by reference.
    std::string hire;
    std::vector<Step> script = find(u"Lee");
    script.push_back([&hire](tyxWindow& w, native::WindowHandle h) {
        auto& d = dynamic_cast<Form&>(w);
        EXPECT_EQ(utf8(d.getBirthDateSelector().getDate()), "19800214");
        EXPECT_FALSE(d.getBirthDateSelector().isBlank());
        EXPECT_TRUE(d.getHireDateSelector().isBlank());
        // A real click, as a date counts as set once the user has moved it. The press on the year
        // arrow ends the blank state.
        clickAt(h, d.getHireDateSelector().getUpButton(tyxDateSelector::yearSegment));
    });
    script.push_back(with<Form>([&hire](Form& d) {
        EXPECT_FALSE(d.getHireDateSelector().isBlank()) << "a date the user set shows";
        hire = utf8(d.getHireDateSelector().getDate());
    }));
    script.push_back(clickButton(&Form::getSaveAndCloseButton));
    runForm(0, std::move(script));
    EXPECT_EQ(hire.size(), 8U);
    // The year arrow was pressed, so the stored date is a moved one and not simply today.
    EXPECT_NE(hire, utf8(todayYYYYMMDD()));
    EXPECT_EQ(single("SELECT DateOfBirth, HireDate, TerminationDate, AnniversaryDate, Website FROM Employee"),
              "19800214|" + hire + "|20240131|20200101|example.org");
}

// A new employee gets its week from the business hours, "HHMM"; an edit writes no rows.
TEST_F(EmployeeDialogTest, NewEmployeeGetsTheBusinessWeek)
{
    // The UPDATE below needs an active settings row to change, so the test stops here if there is
    // none.
    BusinessSettingsRecord settings;
    ASSERT_EQ(settings.loadActive(), 1);
    // Sunday has empty and unreadable parts and comes out as 0000-0000. Monday's 09 and 5 are
    // padded to 0905. Saturday's 045 counts as 45, so 14 and 045 become 1445.
    exec("UPDATE BusinessSettings SET SundayStartHour='', SundayStartMinute='', SundayEndHour='x', "
         "SundayEndMinute='', MondayStartHour='09', MondayStartMinute='5', MondayEndHour='17', "
         "MondayEndMinute='30', SaturdayStartHour='10', SaturdayStartMinute='00', SaturdayEndHour='14', "
         "SaturdayEndMinute='045'");
    runForm(0, {names(u"Ann", u"Lee"), clickButton(&Form::getSaveAndCloseButton)});
    const std::string key = keyOf("Lee");
    const std::vector<std::string> week =
        rows("SELECT DayNumber || ' ' || DayName || ' ' || StartTime || '-' || EndTime FROM EmployeeSchedule "
             "WHERE EmployeeID='" + key + "' ORDER BY DayNumber");
    // Fatal, because the checks below index up to the seventh row.
    ASSERT_EQ(week.size(), 7U);
    EXPECT_EQ(week[0], "1 Sunday 0000-0000");
    EXPECT_EQ(week[1], "2 Monday 0905-1730");
    EXPECT_EQ(week[6], "7 Saturday 1000-1445");
    const char* const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (std::size_t i = 0; i < 7; ++i) {
        // The search starts at index 2, past the day number and its space, and so finds the space
        // behind the day name: "2 Monday 0905-1730" is cut to "2 Monday".
        EXPECT_EQ(week[i].substr(0, week[i].find(' ', 2)), std::to_string(i + 1) + " " + days[i]);
        // Eleven is two spaces plus the nine characters of "HHMM-HHMM", so every time must have
        // four digits. For Monday that is 1 + 6 + 11 = 18.
        EXPECT_EQ(week[i].size(), std::to_string(i + 1).size() + std::string(days[i]).size() + 11) << week[i];
    }

    std::vector<Step> script = find(u"Lee");
    script.push_back(clickButton(&Form::getSaveAndCloseButton));
    runForm(0, std::move(script));
    // Opening and saving the stored employee must not add a second week to the seven rows.
    EXPECT_EQ(count("EmployeeSchedule"), "7");
}

// Any part of the save the database refuses keeps none of it: no employee, no rights, no
// schedule, the reason shown, the form as typed; the next save inserts the employee once.
TEST_F(EmployeeDialogTest, RefusedWriteKeepsNothing)
{
    struct Case {
        const char* name;
        const char* table;
    };
    // The refusal hits a different table each time, so wherever that insert stands in the save,
    // the rows written before it have to disappear again.
    for (const Case& c : std::vector<Case>{{"schedule", "EmployeeSchedule"},
                                           {"permissions", "EmployeePermissions"},
                                           {"employee", "Employee"}}) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Employee");
        exec("DELETE FROM EmployeePermissions");
        exec("DELETE FROM EmployeeSchedule");
        // SQLite rejects the insert with this text, and the test later looks for it in the
        // message.
        exec(std::string("CREATE TRIGGER refuse BEFORE INSERT ON ") + c.table +
             " BEGIN SELECT RAISE(ABORT, 'no rows today'); END");
        shown.clear();
        // The right is ticked before the refused save and not touched again, so finding it stored
        // at the end shows that the form kept it.
        runForm(0, {names(u"Ann", u"Lee"), toggleRight(u"Edit Labor Hours"), clickButton(&Form::getSaveButton),
                    with<Form>([](Form& d) {
                        EXPECT_EQ(utf8(d.getFirstNameField().getText()), "Ann");
                        // The record must not hold on to a key from the failed insert. With one it
                        // would look stored, and the next save would have no row to change.
                        EXPECT_TRUE(d.getRecord().getUid().isEmpty());
                    }),
                    [this](tyxWindow&, native::WindowHandle) { exec("DROP TRIGGER refuse"); },
                    clickButton(&Form::getSaveAndCloseButton)});
        ASSERT_EQ(shown.size(), 1U);
        // rfind from position 0 can match only at the start, so this tests the beginning of the
        // message.
        EXPECT_EQ(shown[0].rfind("Error saving the employee: ", 0), 0U) << shown[0];
        EXPECT_NE(shown[0].find("no rows today"), std::string::npos) << shown[0];
        // One employee, one permissions row and seven schedule rows: the retry wrote a full set,
        // and nothing is left of the first try.
        EXPECT_EQ(count("Employee"), "1");
        EXPECT_EQ(count("EmployeePermissions"), "1");
        EXPECT_EQ(count("EmployeeSchedule"), "7");
        EXPECT_EQ(permissionsOf(tyxString().fromUtf8(keyOf("Lee"))), flagsWith({editLaborHours}));
    }
}

// The salon edition warns when the stylist box is left unchecked, and saves either way.
TEST_F(EmployeeDialogTest, SalonWarnsWithoutStylist)
{
    // Shown once for the unticked box in the salon edition and in no other case; the employee is
    // saved in all of them.
    const std::string warning = ": Warning: Because you did not check the \"Is Stylist\" option, this employee will "
                                "not appear on the schedule screen.";
    struct Case {
        const char16_t* edition;
        bool stylist;
        const char* caption;
        std::vector<std::string> shown;
    };
    for (const Case& c : std::vector<Case>{{u"VexaSalon", false, "Is Stylist (Service Staff)", {warning}},
                                           {u"VexaSalon", true, "Is Stylist (Service Staff)", {}},
                                           {u"VexaRetail", false, "Is Service Staff", {}}}) {
        SCOPED_TRACE(utf8(tyxString(c.edition)) + (c.stylist ? " stylist" : ""));
        // Set before the form is opened, since the caption of the box and the warning both depend
        // on the edition.
        App_Software::instance()->setEditionForTesting(c.edition);
        // Leaves the saved employee as the single row, so the SELECT below needs no condition.
        exec("DELETE FROM Employee");
        shown.clear();
        std::vector<Step> script{names(u"Ann", u"Lee")};
        if (c.stylist)
            script.push_back(click<Form>([](Form& d) -> const tyxComponent& { return d.getServiceStaffBox(); }));
        script.push_back(with<Form>([&c](Form& d) { EXPECT_EQ(utf8(d.getServiceStaffBox().getText()), c.caption); }));
        script.push_back(clickButton(&Form::getSaveAndCloseButton));
        runForm(0, std::move(script));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(single("SELECT IsServiceStaff FROM Employee"), c.stylist ? "Y" : "N");
    }
}

// Who may change which rights: editor by target by request. The stored 23 flags, the
// warning, and, for an own-row save, the rights of the current login right after it.
TEST_F(EmployeeDialogTest, RightsTheEditorHolds)
{
    // The three enums span the table of cases. Their numbers also make up the trace text.
    enum class Editor { administrator, withEditEmployees, withoutEditEmployees };
    enum class Target { other, itself };
    enum class Request { grantHeld, grantNotHeld, clearNotHeld, tickAdministrator };
    // The editor holds Edit Labor Hours and Edit Employees. That makes Edit Labor Hours the right
    // it can grant and Edit Products the one it cannot. Edit Gift Cards is held by the other
    // employee but not by the editor, so the editor cannot take it away.
    const std::string editorRights = flagsWith({editLaborHours, editEmployees});
    const std::string weakRights = flagsWith({editLaborHours});
    const std::string otherRights = flagsWith({editGiftCards});
    const std::string warning = "Warning: Only rights you hold yourself can be granted or removed. Left unchanged: ";
    // The 21 captions left when the editor's own two are taken out, in column order. The warning
    // must name them in that order.
    const std::string allCaptionsButHeld =
        "Is Administrator, Edit Business Settings, Edit Email Setup, Edit Payment Gateway, Edit SMS Carriers, "
        "Edit Tax Rates, Edit Payment Methods, Edit Payroll Entries, Edit Suppliers, Edit Refunds, Edit Payments, "
        "Delete Customers, Edit Gift Cards, Discount Orders, Ship Orders, Create Purchase Orders, Receive Inventory, "
        "Send Marketing Notifications, Edit Sales Cost Base, Edit Products, Make Inventory Adjustments";
    const std::string unauthorized = "Unauthorized: You do not have the proper permissions to access this feature";
    struct Case {
        Editor editor;
        Target target;
        Request request;
        std::string stored;
        std::vector<std::string> shown;
    };
    // An administrator changes anything, and ticking the administrator box yields all 23 flags. An
    // editor with Edit Employees gets the part it holds and a warning that names the rest. A right
    // the target already has is not named when it is asked for again: ticking administrator for
    // the other employee leaves Edit Gift Cards out of the warning. Without Edit Employees nothing
    // is written.
    const std::vector<Case> cases{
        {Editor::administrator, Target::other, Request::grantHeld, flagsWith({editGiftCards, editLaborHours}), {}},
        {Editor::administrator, Target::other, Request::grantNotHeld, flagsWith({editGiftCards, editProducts}), {}},
        {Editor::administrator, Target::other, Request::clearNotHeld, flagsWith({}), {}},
        {Editor::administrator, Target::other, Request::tickAdministrator, std::string(23, 'Y'), {}},
        {Editor::withEditEmployees, Target::other, Request::grantHeld, flagsWith({editGiftCards, editLaborHours}), {}},
        {Editor::withEditEmployees, Target::other, Request::grantNotHeld, otherRights, {warning + "Edit Products"}},
        {Editor::withEditEmployees, Target::other, Request::clearNotHeld, otherRights, {warning + "Edit Gift Cards"}},
        {Editor::withEditEmployees, Target::other, Request::tickAdministrator,
         flagsWith({editGiftCards, editLaborHours, editEmployees}),
         {warning + "Is Administrator, Edit Business Settings, Edit Email Setup, Edit Payment Gateway, "
                    "Edit SMS Carriers, Edit Tax Rates, Edit Payment Methods, Edit Payroll Entries, Edit Suppliers, "
                    "Edit Refunds, Edit Payments, Delete Customers, Discount Orders, Ship Orders, Create Purchase "
                    "Orders, Receive Inventory, Send Marketing Notifications, Edit Sales Cost Base, Edit Products, "
                    "Make Inventory Adjustments"}},
        {Editor::withEditEmployees, Target::itself, Request::grantHeld, editorRights, {}},
        {Editor::withEditEmployees, Target::itself, Request::grantNotHeld, editorRights, {warning + "Edit Products"}},
        // Nothing to clear: a right the editor lacks is one its own row lacks.
        {Editor::withEditEmployees, Target::itself, Request::clearNotHeld, editorRights, {}},
        {Editor::withEditEmployees, Target::itself, Request::tickAdministrator, editorRights,
         {warning + allCaptionsButHeld}},
        {Editor::withoutEditEmployees, Target::other, Request::grantHeld, otherRights, {unauthorized}},
        {Editor::withoutEditEmployees, Target::other, Request::grantNotHeld, otherRights, {unauthorized}},
        {Editor::withoutEditEmployees, Target::other, Request::clearNotHeld, otherRights, {unauthorized}},
        {Editor::withoutEditEmployees, Target::other, Request::tickAdministrator, otherRights, {unauthorized}},
        {Editor::withoutEditEmployees, Target::itself, Request::grantHeld, weakRights, {unauthorized}},
        {Editor::withoutEditEmployees, Target::itself, Request::grantNotHeld, weakRights, {unauthorized}},
        {Editor::withoutEditEmployees, Target::itself, Request::clearNotHeld, weakRights, {unauthorized}},
        {Editor::withoutEditEmployees, Target::itself, Request::tickAdministrator, weakRights, {unauthorized}},
    };
    // The administrator login has no row of its own: the "itself" cases are an employee's.
    for (const Case& c : cases) {
        // A failing case reads like "1/0/3": an editor with Edit Employees, another employee,
        // administrator ticked.
        const std::string name = std::to_string(static_cast<int>(c.editor)) + "/" +
                                 std::to_string(static_cast<int>(c.target)) + "/" +
                                 std::to_string(static_cast<int>(c.request));
        SCOPED_TRACE(name);
        exec("DELETE FROM Employee");
        exec("DELETE FROM EmployeePermissions");
        // The administrator cases store this employee too, but do not log in as it.
        const std::string held = c.editor == Editor::withEditEmployees ? editorRights : weakRights;
        // The editor's own row already holds Edit Labor Hours; granting it to itself is a no-op.
        const tyxString editor = addEmployee(u"Eve", u"Editor", u"eve", u"pw", held);
        const tyxString other = addEmployee(u"Otto", u"Other", u"otto", u"pw", otherRights);
        // Comes after the rows are stored, because logging in loads the employee's rights from
        // them.
        if (c.editor == Editor::administrator)
            loginAsAdministrator();
        else
            loginAs(editor, u"eve");
        const bool self = c.target == Target::itself;
        const tyxString target = self ? editor : other;
        std::vector<Step> script = find(self ? u"Editor" : u"Other");
        switch (c.request) {
        case Request::grantHeld:
            // The option works as a toggle. The editor's own row already has this right, so a
            // click would take it away instead of asking for it.
            if (!self)
                script.push_back(toggleRight(u"Edit Labor Hours"));
            break;
        case Request::grantNotHeld:
            script.push_back(toggleRight(u"Edit Products"));
            break;
        case Request::clearNotHeld:
            // Here, too, a click on the own row would do the opposite: the right is missing there,
            // and the toggle would ask for it.
            if (!self)
                script.push_back(toggleRight(u"Edit Gift Cards"));
            break;
        case Request::tickAdministrator:
            // Ticking the box selects the 22 options of the list along with it. What the editor
            // may really grant is sorted out at the save, not while ticking.
            script.push_back(click<Form>([](Form& d) -> const tyxComponent& { return d.getAdministratorBox(); }));
            script.push_back(with<Form>([](Form& d) {
                // Every option is asked for, whoever edits.
                std::vector<tyxOptionItem> selected;
                d.getPermissionList().getSelectedOptions(selected);
                EXPECT_EQ(selected.size(), 22U);
            }));
            break;
        }
        const bool refused = c.editor == Editor::withoutEditEmployees;
        script.push_back(clickButton(&Form::getSaveAndCloseButton));
        // A refused save leaves the form open, so it has to be closed by hand. After an accepted
        // one the form is already gone and this step would find none.
        if (refused)
            script.push_back(clickButton(&Form::getCloseButton));
        shown.clear();
        runForm(0, std::move(script));
        EXPECT_EQ(permissionsOf(target), c.stored);
        // The employee row repeats the administrator flag, and it must agree with the first letter
        // of the permissions row.
        EXPECT_EQ(single("SELECT IsAdministrator FROM Employee WHERE tyxuid='" + utf8(target) + "'"),
                  c.stored.substr(0, 1));
        EXPECT_EQ(shown, c.shown);
        // Both employees had a permissions row from the start, so the save must change it and not
        // add another.
        EXPECT_EQ(count("EmployeePermissions"), "2");
        if (self) {
            // The rights in use by the login must equal the stored row, also when the save was
            // refused or cut down.
            EXPECT_EQ(flagsOf(getCurrentUserRights()), c.stored);
        }
    }
}

// An own-row save that removes a right takes it from the login at once.
TEST_F(EmployeeDialogTest, OwnRowSaveReloadsTheRights)
{
    // The right to be removed is one the editor holds, so no warning is due and the change goes
    // through in full.
    const tyxString editor = addEmployee(u"Eve", u"Editor", u"eve", u"pw", flagsWith({editLaborHours, editEmployees,
                                                                                    editPayrollEntries}));
    loginAs(editor, u"eve");
    std::vector<Step> script = find(u"Editor");
    // The right is on when the form opens, so this click switches it off.
    script.push_back(toggleRight(u"Edit Payroll Entries"));
    script.push_back(clickButton(&Form::getSaveAndCloseButton));
    runForm(0, std::move(script));
    EXPECT_TRUE(shown.empty());
    // Read from the loaded rights and not from the table: without a reload after the save it would
    // still be 1.
    EXPECT_EQ(getCurrentUserRights().EditPayrollEntries, 0);
    EXPECT_EQ(getCurrentUserRights().EditLaborHours, 1);
    EXPECT_EQ(permissionsOf(editor), flagsWith({editLaborHours, editEmployees}));
}

// Unticking "Is Administrator" again clears only its own flag: the rights it selected stay.
TEST_F(EmployeeDialogTest, UntickingAdministratorKeepsTheRights)
{
    // A step can be copied, so the same one serves for ticking and unticking.
    const auto administratorBox = click<Form>([](Form& d) -> const tyxComponent& { return d.getAdministratorBox(); });
    runForm(0, {names(u"Ann", u"Lee"), administratorBox, administratorBox, clickButton(&Form::getSaveAndCloseButton)});
    const tyxString key = tyxString().fromUtf8(keyOf("Lee"));
    // The first click selected all 22 rights, the second cleared just the leading flag.
    EXPECT_EQ(permissionsOf(key), "N" + std::string(22, 'Y'));
    EXPECT_EQ(single("SELECT IsAdministrator FROM Employee"), "N");
    EXPECT_TRUE(shown.empty());
}

// Select hands back a stored employee only.
TEST_F(EmployeeDialogTest, SelectNeedsAStoredEmployee)
{
    const tyxString key = addEmployee(u"Ann", u"Lee", u"ALee", u"");
    // Select on an empty form gives its message and leaves the form open, so Close is needed to
    // end the run. Chosen stays 0.
    const Outcome none = runForm(1, {clickButton(&Form::getSelectButton), clickButton(&Form::getCloseButton)});
    EXPECT_EQ(none.chosen, 0);
    EXPECT_EQ(shown, std::vector<std::string>{"Nothing selected: No record is currently selected"});
    std::vector<Step> script = find(u"Lee");
    // With an employee loaded, Select closes the form itself, so no Close follows.
    script.push_back(clickButton(&Form::getSelectButton));
    const Outcome picked = runForm(1, std::move(script));
    EXPECT_EQ(picked.chosen, 1);
    EXPECT_EQ(picked.key, utf8(key));
    EXPECT_EQ(picked.name, "Ann Lee");
    // Without select mode the button is not placed.
    runForm(0, {with<Form>([](Form& d) { EXPECT_EQ(d.getSelectButton().getParent(), nullptr); }),
                clickButton(&Form::getCloseButton)});
}

// The '+' boxes: the job titles are read again after their list closes (no title chosen);
// the departments only when a department was saved.
TEST_F(EmployeeDialogTest, PlusBoxesRefillTheirLists)
{
    // Makes a step that clicks the '+' of the given box. A rectangle without width means the '+'
    // is not painted, and the click would miss it.
    auto plus = [](tyxComboBox& (Form::*box)()) {
        return [box](tyxWindow& w, native::WindowHandle h) {
            auto& d = dynamic_cast<Form&>(w);
            const tyxRect r = (d.*box)().getAddBoxRect();
            ASSERT_GT(r.width, 0);
            clickAt(h, r);
        };
    };
    // Writes the entries in brackets and then the selection: "[][Cashier] none" is an empty entry,
    // Cashier, and no selected index.
    auto items = [](tyxComboBox& box) {
        std::string out;
        for (int i = 0; i < box.getItemCount(); ++i) {
            tyxString text, value;
            box.getItem(i, text, value);
            out += "[" + text.toUtf8() + "]";
        }
        return out + (box.getSelectedIndex() < 0 ? " none" : " " + box.getSelectedText().toUtf8());
    };
    exec("INSERT INTO GenericType (tyxuid, isActive, TypeName, TypeText) VALUES ('t1', 'Y', 'JobTitleType', "
         "'Cashier')");
    exec("INSERT INTO Department (tyxuid, isActive, Name) VALUES ('d1', 'Y', 'Tools')");
    runForm(0, {with<Form>([&](Form& d) {
                    EXPECT_EQ(items(d.getJobTitleBox()), "[][Cashier] none");
                    // A title is chosen first, because only then does "none" after the refill show
                    // that the choice was dropped.
                    d.getJobTitleBox().setSelectedValue(u"t1");
                    EXPECT_EQ(items(d.getDepartmentBox()), "[][Tools] none");
                    d.getDepartmentBox().setSelectedValue(u"d1");
                }),
                plus(&Form::getJobTitleBox),
                [this](tyxWindow& w, native::WindowHandle) {
                    EXPECT_EQ(w.getTitle().toUtf8(), "Job Titles");
                    EXPECT_EQ(w.getWidth(), 600 + 1);
                    EXPECT_EQ(w.getHeight(), 400 + 1);
                    // Added while the job title list is open, so the form can know of it only by
                    // reading the titles again. That list is then cancelled, and the refill is
                    // expected all the same; Baker comes before Cashier.
                    exec("INSERT INTO GenericType (tyxuid, isActive, TypeName, TypeText) VALUES ('t2', 'Y', "
                         "'JobTitleType', 'Baker')");
                    w.onCancel();
                },
                with<Form>([&](Form& d) { EXPECT_EQ(items(d.getJobTitleBox()), "[][Baker][Cashier] none"); }),
                plus(&Form::getDepartmentBox),
                [](tyxWindow& w, native::WindowHandle) {
                    EXPECT_EQ(w.getTitle().toUtf8(), "Department Setup");
                    // Cancelled without saving, so the departments are not read again and the
                    // chosen Tools stays selected.
                    w.onCancel();
                },
                with<Form>([&](Form& d) { EXPECT_EQ(items(d.getDepartmentBox()), "[][Tools] Tools"); }),
                plus(&Form::getDepartmentBox),
                with<DepartmentDialog>([](DepartmentDialog& d) { d.getNameField().setText(u"Garden"); }),
                click<DepartmentDialog>(
                    [](DepartmentDialog& d) -> const tyxComponent& { return d.getSaveAndCloseButton(); }),
                with<Form>([&](Form& d) { EXPECT_EQ(items(d.getDepartmentBox()), "[][Garden][Tools] none"); }),
                clickButton(&Form::getCloseButton)});
    EXPECT_TRUE(shown.empty());
}

TEST_F(EmployeeDialogTest, Snapshot)
{
    exec("INSERT INTO GenericType (tyxuid, isActive, TypeName, TypeText) VALUES ('t1', 'Y', 'JobTitleType', "
         "'Cashier')");
    const tyxString key = addEmployee(u"Ann", u"Lee", u"ALee", u"pw",
                                      flagsWith({editLaborHours, editEmployees, editGiftCards, editProducts}));
    // Fills the columns addEmployee does not take, so the picture shows a form with values in it.
    // It has to come before the finder loads the row.
    exec("UPDATE Employee SET TitleID='t1', AddressLine1='12 Harbour Road', Email='ann@example.org', "
         "Telephone='5550100', Gender='F', HireDate='20210301', Salary=18.5, SalaryBasis='Hourly', "
         "TaxID='TX-88', CommissionRate=2.5 WHERE tyxuid='" + utf8(key) + "'");
    std::vector<Step> script = find(u"Lee");
    // The rights list starts after the administrator flag, so its position 6 is Edit Labor Hours,
    // column 7 and the first right this employee holds. Scrolling there brings granted rights into
    // the picture.
    script.push_back(with<Form>([](Form& d) { d.getPermissionList().scrollTo(6); }));
    script.push_back(snapshot("employee-setup"));
    script.push_back(clickButton(&Form::getCloseButton));
    runForm(0, std::move(script));
}

} // namespace
