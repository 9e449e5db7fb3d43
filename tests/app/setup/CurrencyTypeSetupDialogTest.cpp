/*
 * Tests the income types dialog against the CurrencyType table: its grid, its Add, Edit and Delete
 * buttons and the two-field prompt that Add and Edit open. A test puts together a script of steps,
 * runTypes() plays it while the dialog is modal, and the test then reads the message boxes from
 * shown and the rows by SQL. A script therefore has to leave the prompt before it closes the
 * dialog. Names are put in square brackets to make leading blanks visible, since the name keeps
 * them and the description does not.
 */
#include "StoreListsFixture.h"

#include "app/records/CurrencyTypeRecord.h"
#include "app/setup/CurrencyTypeSetupDialog.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/tyxMultipleInputDialog.h"

#include <string>
#include <vector>

namespace {

using IncomeTypes = CurrencyTypeSetupDialog;

class IncomeTypesDialog : public StoreListsFixture {
protected:
    // Saves through the record class rather than the dialog, so the rows exist before the dialog
    // opens. A save reports success as 1. The returned key lets a test find the row again whatever
    // its name.
    tyxString addType(const char16_t* name, const char16_t* description)
    {
        CurrencyTypeRecord type;
        type.Name = name;
        type.Description = description;
        tyxString error;
        EXPECT_EQ(type.save(error), 1) << utf8(error);
        return type.getUid();
    }
    void runTypes(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            IncomeTypes dialog;
            dialog.showModal(&main);
        });
    }
    static Step clickButton(const tyxButton& (IncomeTypes::*button)() const)
    {
        return click<IncomeTypes>([button](IncomeTypes& d) -> const tyxComponent& { return (d.*button)(); });
    }
    // Checks the two-field prompt opened with the texts given, types the new ones and
    // presses OK (or Cancel).
    static Step prompt(std::u16string openedName, std::u16string openedDescription, std::u16string name,
                       std::u16string description, bool accept = true)
    {
        // The texts are captured by copy because the step runs after prompt() has returned. It
        // takes the bare window, since what is open at this point is a separate dialog and not the
        // IncomeTypes one.
        return [=](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<tyxMultipleInputDialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "the prompt is not open";
            EXPECT_EQ(utf8(dialog->getTitle()), "");
            ASSERT_EQ(dialog->getRowCount(), 2);
            EXPECT_EQ(utf8(dialog->getRow(0)->label.getText()), "Name:");
            EXPECT_EQ(utf8(dialog->getRow(1)->label.getText()), "Description:");
            // The opened texts matter after a refusal too: the prompt that stays open must still
            // hold what was typed.
            EXPECT_EQ(dialog->getRow(0)->field.getText(), tyxString(openedName));
            EXPECT_EQ(dialog->getRow(1)->field.getText(), tyxString(openedDescription));
            dialog->getRow(0)->field.setText(tyxString(name));
            dialog->getRow(1)->field.setText(tyxString(description));
            clickAt(h, accept ? dialog->getOkButton().getBounds() : dialog->getCancelButton().getBounds());
        };
    }
    // A row without its hidden itemid gets "|no key" appended, so an expected text without that
    // ending also asserts that the key is there.
    static std::vector<std::string> gridRows(IncomeTypes& d)
    {
        std::vector<std::string> rows;
        for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
            tyxString name, description, key;
            d.getGrid().getCellText(row, u"Name", name);
            d.getGrid().getCellText(row, u"Description", description);
            d.getGrid().getCellText(row, u"itemid", key);
            rows.push_back("[" + utf8(name) + "]|" + utf8(description) + (key.isEmpty() ? "|no key" : ""));
        }
        return rows;
    }
    static Step rowsAre(std::vector<std::string> expected)
    {
        return with<IncomeTypes>([expected](IncomeTypes& d) { EXPECT_EQ(gridRows(d), expected); });
    }
    // A name that is not in the grid changes nothing and reports nothing here; it comes out only
    // in the steps that follow.
    static Step selectRow(std::u16string name)
    {
        return with<IncomeTypes>([name](IncomeTypes& d) {
            for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
                tyxString text;
                d.getGrid().getCellText(row, u"Name", text);
                if (text == tyxString(name))
                    d.getGrid().setSelectedRow(row);
            }
        });
    }
    static Step doubleClickGrid()
    {
        return with<IncomeTypes>([](IncomeTypes& d) {
            MouseEvent doubleClick;
            doubleClick.sourceId = d.getGrid().getId();
            doubleClick.clickCount = 2;
            d.mouseEvent(doubleClick);
        });
    }
    // Reads inactive rows too, unlike the grid, and a leading blank sorts before letters.
    std::vector<std::string> storedTypes() const
    {
        return rows("SELECT '[' || Name || ']', Description FROM CurrencyType ORDER BY Name");
    }
};

TEST_F(IncomeTypesDialog, ListsTheActiveTypesNewestFirstAndAddsTrimmingOnlyTheDescription)
{
    addType(u"Lottery", u"Tickets");
    const tyxString gone = addType(u"Old", u"");
    exec("UPDATE CurrencyType SET isActive='N' WHERE tyxuid='" + utf8(gone) + "'");
    addType(u"Car Wash", u"Bay");
    // Car Wash was saved last and so comes first, yet the type added while the grid is open is
    // expected at its end.
    runTypes({with<IncomeTypes>([](IncomeTypes& d) {
                  EXPECT_EQ(utf8(d.getTitle()), "Income Types");
                  EXPECT_EQ(utf8(d.getGrid().getCaption()), "Income Types");
              }),
              rowsAre({"[Car Wash]|Bay", "[Lottery]|Tickets"}),
              // Cancel adds nothing.
              clickButton(&IncomeTypes::getAddButton), prompt(u"", u"", u"Ice", u"Bags", false),
              // A leading blank makes another name; the description loses its blanks.
              clickButton(&IncomeTypes::getAddButton), prompt(u"", u"", u" Lottery", u"  Scratch cards  "),
              rowsAre({"[Car Wash]|Bay", "[Lottery]|Tickets", "[ Lottery]|Scratch cards"}),
              snapshot("income_types"), clickButton(&IncomeTypes::getCloseButton)});
    // The streamed front() is evaluated only when the check fails, that is when shown has an
    // entry.
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(storedTypes(), (std::vector<std::string>{"[ Lottery]|Scratch cards", "[Car Wash]|Bay",
                                                       "[Lottery]|Tickets", "[Old]|"}));
}

TEST_F(IncomeTypesDialog, RefusedTextsAreNamedAndNothingIsWritten)
{
    addType(u"Lottery", u"Tickets");
    // Exactly the longest texts allowed; one more character gives the refused 41 and 81.
    const std::u16string name40(40, u'n'), description80(80, u'd');
    struct Case {
        const char* name;
        std::u16string typedName;
        std::u16string typedDescription;
        std::vector<std::string> boxes;
        bool stored;
    } cases[] = {
        {"a duplicate name", u"Lottery", u"Again", {"Duplicate currency type: This currency type already exists"},
         false},
        {"a name of 41 characters", name40 + u"x", u"d",
         {"Name too long: Name is too long, at most 40 characters are allowed"}, false},
        {"a description of 81 characters", u"Ice", description80 + u"x",
         {"Description too long: Description is too long, at most 80 characters are allowed"}, false},
        {"40 and 80 characters fit", name40, description80, {}, true},
        {"blanks around the description do not count", u"Ice", u"  " + description80 + u"  ", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // The script goes from the prompt straight to Close, so a duplicate or overlong text must
        // close the prompt and not bring it back.
        runTypes({clickButton(&IncomeTypes::getAddButton), prompt(u"", u"", c.typedName, c.typedDescription),
                  clickButton(&IncomeTypes::getCloseButton)});
        EXPECT_EQ(shown, c.boxes);
        const std::string name = utf8(tyxString(c.typedName));
        // Lottery counts 1 although it was refused, because that is the row added at the start; a
        // stored duplicate would make it 2.
        EXPECT_EQ(single("SELECT COUNT(*) FROM CurrencyType WHERE Name='" + name + "'"),
                  c.stored || name == "Lottery" ? "1" : "0");
        // Takes the row out again so that the last count sees Lottery alone.
        if (c.stored)
            exec("DELETE FROM CurrencyType WHERE Name='" + name + "'");
    }
    // A blank name keeps the prompt open with its required-fields message.
    shown.clear();
    // The second prompt opens with the three blanks and Bags from the first, and the third with
    // Ice and a blank, so nothing typed is lost or trimmed between refusals; Cancel then ends the
    // loop.
    runTypes({clickButton(&IncomeTypes::getAddButton), prompt(u"", u"", u"   ", u"Bags"),
              prompt(u"   ", u"Bags", u"Ice", u" "), prompt(u"Ice", u" ", u"Ice", u"Bags", false),
              clickButton(&IncomeTypes::getCloseButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{"Required Data is Missing: The following fields are required:\nName:",
                                               "Required Data is Missing: The following fields are required:\n"
                                               "Description:"}));
    EXPECT_EQ(single("SELECT COUNT(*) FROM CurrencyType"), "1");
}

TEST_F(IncomeTypesDialog, EditKeepsItsOwnNameRefusesAnothersAndDeleteRemovesTheRow)
{
    // An empty grid has no selected row.
    runTypes({clickButton(&IncomeTypes::getEditButton), clickButton(&IncomeTypes::getDeleteButton),
              clickButton(&IncomeTypes::getCloseButton)});
    const tyxString lottery = addType(u"Lottery", u"Tickets");
    addType(u"Car Wash", u"Bay");
    runTypes({// Its own name with a new description is no duplicate.
              selectRow(u"Lottery"), clickButton(&IncomeTypes::getEditButton),
              prompt(u"Lottery", u"Tickets", u"Lottery", u"Scratch cards"),
              rowsAre({"[Car Wash]|Bay", "[Lottery]|Scratch cards"}),
              // Another type's name is; a double click edits too.
              selectRow(u"Car Wash"), doubleClickGrid(), prompt(u"Car Wash", u"Bay", u"Lottery", u"Bay"),
              rowsAre({"[Car Wash]|Bay", "[Lottery]|Scratch cards"}),
              // Delete: No keeps the row, Yes removes it from the table and the grid.
              selectRow(u"Lottery"), answer(AnswerNo), clickButton(&IncomeTypes::getDeleteButton),
              rowsAre({"[Car Wash]|Bay", "[Lottery]|Scratch cards"}), answer(AnswerYes),
              clickButton(&IncomeTypes::getDeleteButton), rowsAre({"[Car Wash]|Bay"}),
              clickButton(&IncomeTypes::getCloseButton)});
    // The first two come from the run on the empty grid, since shown is not cleared in between.
    // The two delete questions are missing because an answer was queued for each.
    EXPECT_EQ(shown, (std::vector<std::string>{"Nothing selected: Please select the item you wish to edit",
                                               "Nothing selected: Please select the item you wish to delete",
                                               "Duplicate currency type: This currency type already exists"}));
    EXPECT_EQ(storedTypes(), std::vector<std::string>{"[Car Wash]|Bay"});
    // Looking by key proves that the row is really gone and not just renamed or marked inactive.
    EXPECT_EQ(single("SELECT COUNT(*) FROM CurrencyType WHERE tyxuid='" + utf8(lottery) + "'"), "0") << "deleted";
}

} // namespace
