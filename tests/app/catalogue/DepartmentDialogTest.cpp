#include "CatalogueFixture.h"

#include "app/catalogue/DepartmentDialog.h"
#include "app/records/DepartmentRecord.h"
#include "framework/core/MessageHook.h"

namespace {

using Departments = DepartmentDialog;

class DepartmentDialogTest : public CatalogueFixture {
protected:
    tyxString addDepartment(const char16_t* name, const char16_t* location)
    {
        DepartmentRecord department;
        department.Name = name;
        department.Location = location;
        tyxString error;
        EXPECT_EQ(department.save(error), 1) << utf8(error);
        return department.getUid();
    }
    struct Outcome {
        int result;
        std::string key;
        std::string name;
    };
    Outcome runDepartments(int editMode, int selectMode, std::vector<Step> script)
    {
        Outcome outcome{};
        run(std::move(script), [&](tyxFrame& main) {
            Departments dialog(editMode, selectMode);
            dialog.showModal(&main);
            outcome = {dialog.result, utf8(dialog.key), utf8(dialog.name)};
        });
        return outcome;
    }
    static Step clickButton(const tyxButton& (Departments::*button)() const)
    {
        return click<Departments>([button](Departments& d) -> const tyxButton& { return (d.*button)(); });
    }
    static Step fill(std::u16string name, std::u16string location)
    {
        return with<Departments>([=](Departments& d) {
            d.getNameField().setText(tyxString(name));
            d.getLocationField().setText(tyxString(location));
        });
    }
    static Step fieldsAre(std::string name, std::string location)
    {
        return with<Departments>([=](Departments& d) {
            EXPECT_EQ(utf8(d.getNameField().getText()), name);
            EXPECT_EQ(utf8(d.getLocationField().getText()), location);
        });
    }
    // In the department finder: the row named name, then "Select".
    static Step pick(const char16_t* name) { return pickInFinder("Department Selection", name); }
    static Step queue(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    std::string departments() const
    {
        return single("SELECT COUNT(*) || ':' || COALESCE(GROUP_CONCAT(Name || '/' || Location || '/' || isActive, ','), "
                      "'') FROM (SELECT * FROM Department ORDER BY Name)");
    }
};

// Each mode's window: the buttons it places, its height and its save button's caption.
TEST_F(DepartmentDialogTest, ModesLayOutTheirButtons)
{
    struct Case {
        int editMode, selectMode;
        int height;
        bool find, save, select;
        const char* saveAndCloseCaption;
    };
    for (const Case& c : std::vector<Case>{{1, 0, 225, true, true, false, "Save and Close"},
                                           {0, 0, 175, false, false, false, "Save"},
                                           {0, 1, 175, false, false, true, "Save"},
                                           {1, 1, 225, true, true, true, "Save and Close"}}) {
        SCOPED_TRACE(std::to_string(c.editMode) + "," + std::to_string(c.selectMode));
        runDepartments(c.editMode, c.selectMode,
                       {with<Departments>([c](Departments& d) {
                            EXPECT_EQ(utf8(d.getTitle()), "Department Setup");
                            // Component extents count both edges.
                            EXPECT_EQ(d.getWidth(), 500 + 1);
                            EXPECT_EQ(d.getHeight(), c.height + 1);
                            EXPECT_EQ(d.getFindButton().getParent() != nullptr, c.find);
                            EXPECT_EQ(d.getDeleteButton().getParent() != nullptr, c.find);
                            EXPECT_EQ(d.getSaveButton().getParent() != nullptr, c.save);
                            EXPECT_EQ(d.getSelectButton().getParent() != nullptr, c.select);
                            EXPECT_EQ(utf8(d.getSaveAndCloseButton().getText()), c.saveAndCloseCaption);
                            EXPECT_EQ(d.getNameField().getMaxLength(), 80);
                            EXPECT_FALSE(d.getDeleteButton().isEnabled());
                        }),
                        clickButton(&Departments::getCloseButton)});
    }
}

TEST_F(DepartmentDialogTest, SavesOfEachMode)
{
    struct Case {
        const char* name;
        int editMode;
        std::vector<Step> steps;
        int result;
        const char* savedName; // the name read back, when the dialog closed on a save
        std::string table;
        std::vector<std::string> shown;
    };
    std::vector<Case> cases;
    cases.push_back({"add-only Save closes", 0,
                     {fill(u"Garden", u"Aisle 4"), clickButton(&Departments::getSaveAndCloseButton)}, 1, "Garden",
                     "1:Garden/Aisle 4/Y", {}});
    cases.push_back({"Save keeps the window with an empty form", 1,
                     {fill(u"Garden", u"Aisle 4"), clickButton(&Departments::getSaveButton), fieldsAre("", ""),
                      fill(u"Tools", u""), clickButton(&Departments::getSaveButton), fieldsAre("", ""),
                      clickButton(&Departments::getCloseButton)},
                     0, "", "2:Garden/Aisle 4/Y,Tools//Y", {}});
    cases.push_back({"Save and Close", 1,
                     {fill(u"Garden", u""), clickButton(&Departments::getSaveAndCloseButton)}, 1, "Garden",
                     "1:Garden//Y", {}});
    cases.push_back({"empty name refused", 0,
                     {fill(u"", u"Aisle 4"), clickButton(&Departments::getSaveAndCloseButton),
                      fieldsAre("", "Aisle 4"), clickButton(&Departments::getCloseButton)},
                     0, "", "0:", {"Error saving the department: Department name is not set"}});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Department");
        shown.clear();
        const Outcome outcome = runDepartments(c.editMode, 0, std::move(c.steps));
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.name, c.savedName);
        EXPECT_EQ(outcome.key, c.result ? single("SELECT tyxuid FROM Department WHERE Name='" +
                                                 std::string(c.savedName) + "'")
                                        : "");
        EXPECT_EQ(departments(), c.table);
        EXPECT_EQ(shown, c.shown);
    }
}

// A second department under a used name (any case) is refused; an edited one keeps its own.
TEST_F(DepartmentDialogTest, NamesAreUnique)
{
    addDepartment(u"Garden", u"Aisle 4");
    addDepartment(u"Tools", u"Back");
    runDepartments(1, 0,
                   {fill(u"garden", u"x"), clickButton(&Departments::getSaveButton), fieldsAre("garden", "x"),
                    clickButton(&Departments::getFindButton), pick(u"Garden"), fieldsAre("Garden", "Aisle 4"),
                    with<Departments>([](Departments& d) { EXPECT_TRUE(d.getDeleteButton().isEnabled()); }),
                    fill(u"Tools", u"Aisle 5"), clickButton(&Departments::getSaveButton),
                    fieldsAre("Tools", "Aisle 5"),
                    // The refused save left the record on Garden: its own name is accepted.
                    fill(u"Garden", u"Aisle 5"), clickButton(&Departments::getSaveButton), fieldsAre("", ""),
                    clickButton(&Departments::getCloseButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Error saving the department: Another department with the same name already exists",
                         "Error saving the department: Another department with the same name already exists"}));
    EXPECT_EQ(departments(), "2:Garden/Aisle 5/Y,Tools/Back/Y");
}

// Delete asks; Yes deactivates the row and leaves the products that name it alone.
TEST_F(DepartmentDialogTest, DeleteDeactivatesAndKeepsProducts)
{
    const tyxString garden = addDepartment(u"Garden", u"");
    exec("INSERT INTO Product (tyxuid, isActive, SKU, DepartmentID) VALUES ('p1', 'Y', 'HOSE', '" + utf8(garden) +
         "')");
    runDepartments(1, 0,
                   {clickButton(&Departments::getFindButton), pick(u"Garden"), queue(AnswerNo),
                    clickButton(&Departments::getDeleteButton), fieldsAre("Garden", ""), queue(AnswerYes),
                    clickButton(&Departments::getDeleteButton), fieldsAre("", ""),
                    with<Departments>([](Departments& d) {
                        EXPECT_FALSE(d.getDeleteButton().isEnabled());
                        EXPECT_TRUE(d.getRecord().getUid().isEmpty());
                    }),
                    clickButton(&Departments::getCloseButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{": Record deleted"}));
    EXPECT_EQ(departments(), "1:Garden//N");
    EXPECT_EQ(single("SELECT DepartmentID FROM Product WHERE tyxuid='p1'"), utf8(garden));
}

TEST_F(DepartmentDialogTest, SelectNeedsARecord)
{
    const tyxString tools = addDepartment(u"Tools", u"Back");
    const Outcome none = runDepartments(0, 1, {clickButton(&Departments::getSelectButton),
                                               clickButton(&Departments::getCloseButton)});
    EXPECT_EQ(none.result, 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"Nothing selected: No record is currently selected"}));
    const Outcome picked = runDepartments(1, 1, {clickButton(&Departments::getFindButton), pick(u"Tools"),
                                                 clickButton(&Departments::getSelectButton)});
    EXPECT_EQ(picked.result, 1);
    EXPECT_EQ(picked.key, utf8(tools));
    EXPECT_EQ(picked.name, "Tools");
}

// A write the database refuses shows its text and keeps the form and the table as they were.
TEST_F(DepartmentDialogTest, FailedWritesShowTheirText)
{
    struct Case {
        const char* name;
        const char* trigger;
        bool stored; // a department exists and is loaded first
        std::vector<Step> steps;
        const char* fieldName;
        std::string table;
        std::string caption;
    };
    std::vector<Case> cases;
    cases.push_back({"insert", "BEFORE INSERT", false,
                     {fill(u"Garden", u""), clickButton(&Departments::getSaveAndCloseButton)}, "Garden", "0:",
                     "Error saving the department: "});
    cases.push_back({"update", "BEFORE UPDATE", true,
                     {fill(u"Tools", u""), clickButton(&Departments::getSaveAndCloseButton)}, "Tools",
                     "1:Garden/Aisle 4/Y", "Error saving the department: "});
    cases.push_back({"delete", "BEFORE UPDATE", true,
                     {queue(AnswerYes), clickButton(&Departments::getDeleteButton)}, "Garden", "1:Garden/Aisle 4/Y",
                     "Error deleting the department: "});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Department");
        shown.clear();
        std::vector<Step> script;
        if (c.stored) {
            addDepartment(u"Garden", u"Aisle 4");
            script = {clickButton(&Departments::getFindButton), pick(u"Garden")};
        }
        exec(std::string("CREATE TRIGGER locked ") + c.trigger +
             " ON Department BEGIN SELECT RAISE(ABORT, 'departments are locked'); END");
        for (Step& step : c.steps)
            script.push_back(std::move(step));
        script.push_back(with<Departments>([&c](Departments& d) {
            EXPECT_EQ(utf8(d.getNameField().getText()), c.fieldName);
        }));
        script.push_back(clickButton(&Departments::getCloseButton));
        const Outcome outcome = runDepartments(1, 0, std::move(script));
        exec("DROP TRIGGER locked");
        EXPECT_EQ(outcome.result, 0);
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown[0].rfind(c.caption, 0), 0U) << shown[0];
        EXPECT_NE(shown[0].find("departments are locked"), std::string::npos) << shown[0];
        EXPECT_EQ(departments(), c.table);
    }
}

TEST_F(DepartmentDialogTest, Snapshot)
{
    runDepartments(1, 0, {fill(u"Garden", u"Aisle 4, by the doors"), snapshot("department_setup"),
                          clickButton(&Departments::getCloseButton)});
}

// The administration panel's openers: each window with its title and size.
TEST_F(DepartmentDialogTest, AdminOpeners)
{
    struct Case {
        AdminScreen screen;
        const char* title;
        int width, height;
    };
    for (const Case& c : std::vector<Case>{{AdminScreen::DepartmentSetup, "Department Setup", 500, 225},
                                           {AdminScreen::JobTitles, "Job Titles", 600, 400},
                                           {AdminScreen::CustomerConsentTerms, "Customer Consent Terms", 900, 400}}) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(hasAdminScreenOpener(c.screen));
        run({[c](tyxWindow& w, native::WindowHandle h) {
                 EXPECT_EQ(utf8(w.getTitle()), c.title);
                 // Component extents count both edges.
                 EXPECT_EQ(w.getWidth(), c.width + 1);
                 EXPECT_EQ(w.getHeight(), c.height + 1);
                 native::Message close;
                 close.code = native::MessageCode::close;
                 native::postMessage(h, close);
             }},
            [c](tyxFrame& main) { openAdminScreen(c.screen, &main); });
    }
}

} // namespace
