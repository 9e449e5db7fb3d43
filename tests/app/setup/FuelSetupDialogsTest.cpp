/*
 * Runs the setup lists for fuel types, tanks and pumps with their entry dialogs, and checks the
 * message boxes, the grid and the tables. Steps are built first and played in order while a list
 * is open modally, so a script has to leave an entry dialog before it can press a list button
 * again. Cases common to the three lists are written once over a table of ListKind values, while
 * blends, inventory and required fields have tests of their own. The scripts count on a duplicate
 * closing the entry dialog and on a missing value keeping it open.
 */
#include "StoreListsFixture.h"

#include "app/records/FuelPumpRecord.h"
#include "app/records/FuelTankRecord.h"
#include "app/records/FuelTypeRecord.h"
#include "app/setup/FuelPumpsDialog.h"
#include "app/setup/FuelTanksDialog.h"
#include "app/setup/FuelTypesDialog.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/VirtualKey.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The forecourt setup over a fresh shop: the three lists driven through their buttons, the
// entry dialogs filled and confirmed with their own OK, the rows read back with plain SELECTs.
class FuelSetupFixture : public StoreListsFixture {
protected:
    tyxString addGrade(const char16_t* name)
    {
        FuelTypeRecord type;
        type.Name = name;
        type.FuelCategory = u"UNLEADED";
        tyxString error;
        EXPECT_EQ(type.save(error), 1) << utf8(error);
        return type.getUid();
    }
    tyxString addTank(const char16_t* number, const tyxString& grade)
    {
        FuelTankRecord tank;
        tank.TankNo = number;
        tank.FuelTypeID = grade;
        tyxString error;
        EXPECT_EQ(tank.save(error), 1) << utf8(error);
        return tank.getUid();
    }
    tyxString addPump(const char16_t* number)
    {
        FuelPumpRecord pump;
        pump.PumpNo = number;
        tyxString error;
        EXPECT_EQ(pump.save(error), 1) << utf8(error);
        return pump.getUid();
    }
    // Writes the flag by SQL, so the state exists without going through a list's Delete and its
    // question.
    void deactivate(const std::string& table, const tyxString& key)
    {
        exec("UPDATE " + table + " SET isactive = 'N' WHERE tyxuid = '" + utf8(key) + "'");
    }

    // showModal() returns once a step has closed the list, and the list is then destroyed, so each
    // call starts with a newly built one.
    template <class List>
    void runList(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            List list;
            list.showModal(&main);
        });
    }
    static Step listButton(const tyxButton& (tyxListDialog::*button)() const)
    {
        return click<tyxListDialog>([button](tyxListDialog& d) -> const tyxComponent& { return (d.*button)(); });
    }
    static Step add() { return listButton(&tyxListDialog::getAddButton); }
    static Step edit() { return listButton(&tyxListDialog::getEditButton); }
    static Step remove() { return listButton(&tyxListDialog::getDeleteButton); }
    static Step closeList() { return listButton(&tyxListDialog::getCloseButton); }
    // Picks the first match and fails loudly when there is none, since the edit or delete that
    // follows would otherwise act on the wrong selection and give a misleading box. The column is
    // kept as a pointer, so pass a literal.
    static Step selectRow(const char16_t* column, std::u16string text)
    {
        return with<tyxListDialog>([column, text](tyxListDialog& d) {
            for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
                tyxString shown;
                d.getGrid().getCellText(row, column, shown);
                if (shown == tyxString(text)) {
                    d.getGrid().setSelectedRow(row);
                    return;
                }
            }
            ADD_FAILURE() << "no row shows " << utf8(tyxString(text));
        });
    }
    static Step doubleClickList()
    {
        return with<tyxListDialog>([](tyxListDialog& d) {
            MouseEvent doubleClick;
            doubleClick.sourceId = d.getGrid().getId();
            doubleClick.clickCount = 2;
            d.mouseEvent(doubleClick);
        });
    }
    // The list's rows as "first|second", with "no key" when the hidden key is missing.
    static Step listIs(const char16_t* first, const char16_t* second, std::vector<std::string> expected)
    {
        // Order counts as well as content. The first value is put in brackets to make blanks
        // visible, as in "[ 7]| North ".
        return with<tyxListDialog>([=](tyxListDialog& d) {
            std::vector<std::string> shown;
            for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
                tyxString a, b, key;
                d.getGrid().getCellText(row, first, a);
                d.getGrid().getCellText(row, second, b);
                d.getGrid().getCellText(row, u"itemid", key);
                shown.push_back("[" + utf8(a) + "]|" + utf8(b) + (key.isEmpty() ? "|no key" : ""));
            }
            EXPECT_EQ(shown, expected);
        });
    }
    template <class Entry>
    static Step ok()
    {
        return click<Entry>([](Entry& d) -> const tyxComponent& { return d.getOkButton(); });
    }
    template <class Entry>
    static Step cancel()
    {
        return click<Entry>([](Entry& d) -> const tyxComponent& { return d.getCancelButton(); });
    }
    // Leaves the blend box, grades and percentages alone, so an edit through this step enters only
    // a name and a category.
    static Step typeEntry(std::u16string name, const char16_t* category = u"DIESEL")
    {
        return with<FuelTypeDialog>([name, category](FuelTypeDialog& d) {
            d.getNameField().setText(tyxString(name));
            d.getCategoryCombo().setSelectedValue(category);
        });
    }
    static Step tankEntry(std::u16string number, const char16_t* inventory = u"0")
    {
        return with<FuelTankDialog>([number, inventory](FuelTankDialog& d) {
            d.getTankNoField().setText(tyxString(number));
            d.getInitialInventoryField().setText(inventory);
            // An index below 0 means that no grade is chosen. A new tank gets the first one, while
            // a tank being edited keeps its own, so the step works for both.
            if (d.getFuelTypeCombo().getSelectedIndex() < 0)
                d.getFuelTypeCombo().setSelectedIndex(0);
        });
    }
    static Step pumpEntry(std::u16string number)
    {
        return with<FuelPumpDialog>([number](FuelPumpDialog& d) { d.getPumpNoField().setText(tyxString(number)); });
    }
    static std::vector<std::string> comboItems(tyxComboBox& combo)
    {
        std::vector<std::string> items;
        for (int i = 0; i < combo.getItemCount(); ++i) {
            tyxString text, value;
            combo.getItem(i, text, value);
            items.push_back(utf8(text));
        }
        return items;
    }
    // Lets amounts be compared as numbers, so that 60 and 60.00 are equal; an empty text counts as
    // 0.
    static double number(const std::string& text) { return text.empty() ? 0 : std::stod(text); }
};

using FuelSetupBlends = FuelSetupFixture;

// In a blend the fractions are cut before adding: 60 and 39.9 give 60 + 39 = 99 and are refused,
// 60 and 40.5 give 60 + 40 = 100 and pass. A percentage without a chosen grade counts as 0, so 50
// beside Super at 100 still makes 100. Outside a blend the percentages are stored as 0 while the
// grades are kept.
TEST_F(FuelSetupBlends, TheNameCategoryAndWholePercentagesDecideWhatIsStored)
{
    addGrade(u"Regular");
    addGrade(u"Super");
    struct Case {
        const char* what;
        std::u16string name;
        const char16_t* category;
        bool blended;
        const char16_t* grade1;
        const char16_t* percent1;
        const char16_t* grade2;
        const char16_t* percent2;
        // The error box shown on OK; empty when the type is stored.
        std::string box;
        // Stored Code|Name|FuelCategory|IsBlended|grade 1's name|grade 2's name, and the percentages.
        std::string stored;
        double stored1, stored2;
    } cases[] = {
        {"60 and 40", u"Mid 60/40", u"UNLEADED", true, u"Regular", u"60", u"Super", u"40", "",
         "Mid 60/40|Mid 60/40|UNLEADED|Y|Regular|Super", 60, 40},
        {"39.9 counts as 39", u"Mid 60/39", u"UNLEADED", true, u"Regular", u"60", u"Super", u"39.9",
         ": The total percentage of the blend must be 100", "", 0, 0},
        {"40.5 counts as 40", u"Mid Plus", u"UNLEADED", true, u"Regular", u"60", u"Super", u"40.5", "",
         "Mid Plus|Mid Plus|UNLEADED|Y|Regular|Super", 60, 40},
        {"one grade at 100.00", u"All Regular", u"UNLEADED", true, u"Regular", u"100.00", u"", u"", "",
         "All Regular|All Regular|UNLEADED|Y|Regular|<null>", 100, 0},
        {"an unchosen grade counts 0", u"All Super", u"OTHER", true, u"", u"50", u"Super", u"100", "",
         "All Super|All Super|OTHER|Y|<null>|Super", 0, 100},
        {"a blend without grades", u"No Grades", u"UNLEADED", true, u"", u"60", u"", u"40",
         ": You indicated this fuel is a blend of other fuels, you must specify the fuel types that are blended "
         "to make up this fuel", "", 0, 0},
        {"not a blend keeps its grades at 0", u"  Premium  ", u"NATURAL GAS", false, u"Regular", u"60", u"Super",
         u"40", "", "Premium|Premium|NATURAL GAS|N|Regular|Super", 0, 0},
        {"a name of blanks", u"   ", u"DIESEL", false, u"", u"", u"", u"",
         ": Please enter the name of the fuel type", "", 0, 0},
        {"no category", u"Kerosene", u"", false, u"", u"", u"", u"", ": Please select the fuel category", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        // The step can hold c by reference because runList() has finished before the loop moves
        // on.
        std::vector<Step> script{
            add(), with<FuelTypeDialog>([&c](FuelTypeDialog& d) {
                d.getNameField().setText(tyxString(c.name));
                d.getCategoryCombo().setSelectedValue(c.category);
                d.getBlendedCheckBox().setChecked(c.blended);
                d.getGrade1Combo().setSelectedText(c.grade1);
                d.getGrade2Combo().setSelectedText(c.grade2);
                d.getPercent1Field().setText(c.percent1);
                d.getPercent2Field().setText(c.percent2);
            }),
            ok<FuelTypeDialog>()};
        // A refused OK leaves the entry dialog open; without this Cancel the list's Close would
        // come while it is still in front.
        if (!c.box.empty())
            script.push_back(cancel<FuelTypeDialog>());
        script.push_back(closeList());
        runList<FuelTypesDialog>(std::move(script));
        EXPECT_EQ(shown, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        // The name is stored trimmed, so "  Premium  " has to be looked up as Premium.
        const std::string typed = utf8(tyxString(c.name).trim());
        // Left joins keep a type with one grade missing: All Regular comes back with a null second
        // grade, where an inner join would return no row.
        const std::vector<std::string> stored =
            rows("SELECT t.Code, t.Name, t.FuelCategory, t.IsBlended, g1.Name, g2.Name FROM FuelType t "
                 "LEFT JOIN FuelType g1 ON g1.tyxuid = t.Blend1ID LEFT JOIN FuelType g2 ON g2.tyxuid = t.Blend2ID "
                 "WHERE t.Name = '" + typed + "'");
        if (c.box.empty()) {
            EXPECT_EQ(stored, std::vector<std::string>{c.stored});
            EXPECT_EQ(number(single("SELECT Blend1Percent FROM FuelType WHERE Name = '" + typed + "'")), c.stored1);
            EXPECT_EQ(number(single("SELECT Blend2Percent FROM FuelType WHERE Name = '" + typed + "'")), c.stored2);
        } else {
            EXPECT_TRUE(stored.empty());
        }
    }
    // Regular and Super plus the five cases that are stored: a refused OK must not leave a row
    // under any name.
    EXPECT_EQ(single("SELECT COUNT(*) FROM FuelType"), "7");
}

TEST_F(FuelSetupBlends, AnEditShowsTheStoredBlendAndTheCombosHoldActiveGradesSorted)
{
    // With this lower-case name the expected order regular, Super shows a sort that ignores case;
    // by character code the capital S would come first.
    const tyxString regular = addGrade(u"regular");
    addGrade(u"Super");
    const tyxString gone = addGrade(u"Alpha");
    deactivate("FuelType", gone);
    // The grid shows the newest saved grade first, and Plus, added while it is open, at the end.
    // The script then picks Plus by name for the edit.
    runList<FuelTypesDialog>(
        {add(), with<FuelTypeDialog>([](FuelTypeDialog& d) {
             EXPECT_EQ(comboItems(d.getCategoryCombo()),
                       (std::vector<std::string>{"DIESEL", "NATURAL GAS", "OTHER", "UNLEADED"}));
             EXPECT_EQ(comboItems(d.getGrade1Combo()), (std::vector<std::string>{"regular", "Super"}));
             EXPECT_EQ(comboItems(d.getGrade2Combo()), (std::vector<std::string>{"regular", "Super"}));
             for (tyxComboBox* combo : {&d.getCategoryCombo(), &d.getGrade1Combo(), &d.getGrade2Combo()})
                 EXPECT_EQ(combo->getSelectedIndex(), -1) << "a new type starts with nothing chosen";
             d.getNameField().setText(u"Plus");
             d.getCategoryCombo().setSelectedValue(u"UNLEADED");
             d.getBlendedCheckBox().setChecked(true);
             d.getGrade1Combo().setSelectedText(u"regular");
             d.getGrade2Combo().setSelectedText(u"Super");
             d.getPercent1Field().setText(u"60");
             d.getPercent2Field().setText(u"40");
         }),
         snapshot("fuel-type"), ok<FuelTypeDialog>(),
         listIs(u"Name", u"IsBlended", {"[Super]|N", "[regular]|N", "[Plus]|Y"}),
         selectRow(u"Name", u"Plus"), edit(), with<FuelTypeDialog>([](FuelTypeDialog& d) {
             EXPECT_EQ(utf8(d.getTitle()), "Fuel Type");
             EXPECT_EQ(utf8(d.getNameField().getText()), "Plus");
             EXPECT_EQ(utf8(d.getCategoryCombo().getSelectedText()), "UNLEADED");
             EXPECT_TRUE(d.getBlendedCheckBox().isChecked());
             EXPECT_EQ(utf8(d.getGrade1Combo().getSelectedText()), "regular");
             EXPECT_EQ(utf8(d.getGrade2Combo().getSelectedText()), "Super");
             EXPECT_EQ(utf8(d.getPercent1Field().getText()), "60.00");
             EXPECT_EQ(utf8(d.getPercent2Field().getText()), "40.00");
             // Renamed and no longer a blend.
             d.getNameField().setText(u"Plus 89");
             // Only the box is cleared here; the grades and the 60 and 40 are not touched, so the
             // checks after the run show what saving does with them.
             d.getBlendedCheckBox().setChecked(false);
         }),
         ok<FuelTypeDialog>(), listIs(u"Name", u"IsBlended", {"[Super]|N", "[regular]|N", "[Plus 89]|N"}),
         closeList()});
    EXPECT_TRUE(shown.empty()) << shown.front();
    // Code follows the new name, and Blend1ID still holds the first grade although the type is no
    // longer a blend.
    EXPECT_EQ(rows("SELECT Code, Name, IsBlended, Blend1ID FROM FuelType WHERE Name = 'Plus 89'"),
              std::vector<std::string>{"Plus 89|Plus 89|N|" + utf8(regular)});
    EXPECT_EQ(number(single("SELECT Blend1Percent + Blend2Percent FROM FuelType WHERE Name = 'Plus 89'")), 0);
}

// Holds what the shared cases need to treat types, tanks and pumps alike. A fourth list would need
// a ListKind in kinds(), a branch in addRows() and a line in nothingSelected below.
class FuelSetupLists : public FuelSetupFixture {
protected:
    // One kind of list for the cases every list shares.
    struct ListKind {
        const char* name;
        std::string table;
        std::string keyColumn;
        const char16_t* firstColumn;
        std::function<void(tyxFrame&)> open;
        // The entry dialog filled with that key value and confirmed.
        std::function<std::vector<Step>(std::u16string)> enter;
        // The duplicate messages in the order in which they appear: first for adding an active
        // key, then for changing a row to another row's key.
        std::vector<std::string> boxes;
    };

    // The list is built inside the returned function, so one ListKind can be opened several times
    // with a new list each time.
    template <class List>
    static std::function<void(tyxFrame&)> opener()
    {
        return [](tyxFrame& main) {
            List list;
            list.showModal(&main);
        };
    }
    // The order matters twice: the delete test matches its messages to it by index, and types have
    // to come before tanks, whose rows put an extra grade into FuelType.
    std::vector<ListKind> kinds()
    {
        return {
            {"fuel types", "FuelType", "Name", u"Name", opener<FuelTypesDialog>(),
             [](std::u16string key) { return std::vector<Step>{typeEntry(key), ok<FuelTypeDialog>()}; },
             {"Duplicate fuel type: This fuel type already exists",
              "Duplicate fuel name: Another fuel type with the same name already exists"}},
            {"fuel tanks", "FuelTank", "TankNo", u"TankNo", opener<FuelTanksDialog>(),
             [](std::u16string key) { return std::vector<Step>{tankEntry(key), ok<FuelTankDialog>()}; },
             {"Duplicate fuel tank: This fuel tank already exists",
              "Duplicate fuel tank: Another fuel tank with the same tank number already exists"}},
            {"fuel pumps", "FuelPump", "PumpNo", u"PumpNo", opener<FuelPumpsDialog>(),
             [](std::u16string key) { return std::vector<Step>{pumpEntry(key), ok<FuelPumpDialog>()}; },
             {"Duplicate fuel pump: This fuel pump already exists",
              "Duplicate pump number: Another fuel pump with the same number already exists"}},
        };
    }
    // A1, B2 and a deactivated Gone in the kind's table.
    void addRows(const ListKind& kind)
    {
        // keys[0] is the row deactivated below, so Gone has to stay first in each of the three
        // name lists. A1 is saved before B2, which puts B2 on top in the lists.
        std::vector<tyxString> keys;
        if (kind.table == "FuelType") {
            for (const char16_t* name : {u"Gone", u"A1", u"B2"})
                keys.push_back(addGrade(name));
        } else if (kind.table == "FuelTank") {
            const tyxString grade = addGrade(u"Regular");
            for (const char16_t* number : {u"Gone", u"A1", u"B2"})
                keys.push_back(addTank(number, grade));
        } else {
            for (const char16_t* number : {u"Gone", u"A1", u"B2"})
                keys.push_back(addPump(number));
        }
        deactivate(kind.table, keys[0]);
    }
    // Sorting by the lower-case key keeps b2 between A1 and Gone, where a plain sort could put it
    // last.
    std::vector<std::string> activeKeys(const ListKind& kind) const
    {
        return query("SELECT " + kind.keyColumn + " FROM " + kind.table + " WHERE isactive <> 'N' ORDER BY LOWER(" +
                     kind.keyColumn + ")");
    }
};

TEST_F(FuelSetupLists, DuplicatesAreActiveRowsOfAnotherKey)
{
    for (const ListKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        shown.clear();
        addRows(kind);
        // All four entries go into one script for a single opening of the list, so each one works
        // on what the earlier ones left.
        std::vector<Step> script;
        const auto append = [&script](std::vector<Step> steps) {
            for (Step& step : steps)
                script.push_back(std::move(step));
        };
        // An active row's key is refused; a deactivated row's is free again.
        append({add()});
        // The duplicate box closes the entry too: the next step presses Add on the list with no
        // Cancel between.
        append(kind.enter(u"A1"));
        append({add()});
        append(kind.enter(u"Gone"));
        // An edit (the button or a double click) may keep its own key, in another case too,
        // but not take another row's.
        append({selectRow(kind.firstColumn, u"B2"), edit()});
        // Taking a1 is refused because of A1, so the comparison ignores case, and the row is still
        // called B2 for the next selection.
        append(kind.enter(u"a1"));
        append({selectRow(kind.firstColumn, u"B2"), doubleClickList()});
        // Only the case differs from the row's own key. A check that did not leave out the row
        // itself would refuse it.
        append(kind.enter(u"b2"));
        append({closeList()});
        run(std::move(script), kind.open);
        EXPECT_EQ(shown, kind.boxes);
        EXPECT_EQ(activeKeys(kind), (std::vector<std::string>{"A1", "b2", "Gone"}));
        // The deactivated Gone must still be there beside the new one: adding the key again makes
        // a second row and does not bring the old one back.
        EXPECT_EQ(single("SELECT COUNT(*) FROM " + kind.table + " WHERE isactive = 'N'"), "1");
        EXPECT_EQ(single("SELECT COUNT(*) FROM " + kind.table + " WHERE isactive = 'N' AND " + kind.keyColumn +
                         " = 'Gone'"),
                  "1");
    }
}

TEST_F(FuelSetupLists, DeleteAsksThenDeactivatesAndNothingSelectedIsSaid)
{
    // One line for each kind, in the order of kinds(). The third text is the delete question,
    // which lands in shown only for the Delete that has no answer queued.
    const std::vector<std::string> nothingSelected[] = {
        {"Nothing selected: Please select the fuel type you wish to edit",
         "Nothing selected: Please select the fuel type you wish to delete",
         "Confirm Deletion: Are you sure you want to delete the selected fuel type?"},
        {"Nothing selected: Please select the fuel tank you wish to edit",
         "Nothing selected: Please select the fuel tank you wish to delete",
         "Confirm Deletion: Are you sure you want to delete the selected fuel tank?"},
        {"Nothing selected: Please select the fuel pump you wish to edit",
         "Nothing selected: Please select the fuel pump you wish to delete",
         "Confirm Deletion: Are you sure you want to delete the selected fuel pump?"},
    };
    const std::vector<ListKind> all = kinds();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ListKind& kind = all[i];
        SCOPED_TRACE(kind.name);
        shown.clear();
        // An empty list has no row selected.
        run({edit(), remove(), closeList()}, kind.open);
        addRows(kind);
        // The types list is checked by its blend flag, the other two by their description, so the
        // text expected after the bar differs as well.
        const char16_t* second = kind.table == "FuelType" ? u"IsBlended" : u"Description";
        const char* blank = kind.table == "FuelType" ? "N" : "";
        // A1 is selected once for both deletes, so the first, unanswered one must also leave the
        // selection in place.
        run({// The question unanswered counts as No: the row stays.
             selectRow(kind.firstColumn, u"A1"), remove(),
             listIs(kind.firstColumn, second, {std::string("[B2]|") + blank, std::string("[A1]|") + blank}),
             answer(AnswerYes), remove(), listIs(kind.firstColumn, second, {std::string("[B2]|") + blank}),
             closeList()},
            kind.open);
        EXPECT_EQ(shown, nothingSelected[i]);
        EXPECT_EQ(activeKeys(kind), std::vector<std::string>{"B2"});
        // Inactive rows are read as well: A1 joins Gone with the flag N, and neither has left the
        // table.
        EXPECT_EQ(rows("SELECT " + kind.keyColumn + ", isactive FROM " + kind.table + " ORDER BY LOWER(" +
                       kind.keyColumn + ")"),
                  (std::vector<std::string>{"A1|N", "B2|Y", "Gone|N"}))
            << "deleting only deactivates";
    }
}

using FuelSetupNumbers = FuelSetupFixture;

// The tank number keeps its leading blank, so " 7" has length 2, while the pump number " 7 " is
// stored as 7 with length 1. The inventory loses its fraction: 1250.75 becomes 1250.
TEST_F(FuelSetupNumbers, TankNumbersAreKeptAsTypedPumpNumbersTrimmedAndInventoryWhole)
{
    const tyxString grade = addGrade(u"Regular");
    struct Case {
        const char* what;
        std::function<void(tyxFrame&)> open;
        std::vector<Step> script;
        // For the tank, comparing the inventory inside the SELECT yields 1 for a match, whatever
        // way the number is written out.
        std::string query;
        std::vector<std::string> stored;
    } cases[] = {
        {"a tank number with a leading blank, an inventory with a fraction",
         [](tyxFrame& main) {
             FuelTanksDialog list;
             list.showModal(&main);
         },
         {add(), tankEntry(u" 7", u"1250.75"), with<FuelTankDialog>([](FuelTankDialog& d) {
              d.getDescriptionField().setText(u" North ");
              d.getTankTypeField().setText(u"Steel");
              // Each measure field gets its own text, from 1 m to 11 m, so two fields saved into
              // each other's columns would show up in the stored row.
              for (int i = 0; i < FuelTankDialog::measureCount; ++i)
                  d.getMeasureField(i).setText(tyxString::fromInt(i + 1) + u" m");
          }),
          ok<FuelTankDialog>(), listIs(u"TankNo", u"Description", {"[ 7]| North "}), closeList()},
         "SELECT TankNo, LENGTH(TankNo), Description, InitialInventory = 1250, TankType, TankVolume, "
         "DealerDailyPercentage, DealerDailyVolume, FederalDailyPercentage, LocalDailyPercentage, LocalDailyVolume, "
         "MaximumWater, OilDailyPercentage, OilDailyVolume, Position, Depth, FederalDailyVolume FROM FuelTank",
         {" 7|2| North |1|Steel|1 m|2 m|3 m|4 m|5 m|6 m|7 m|8 m|9 m|10 m|11 m|"}},
        {"a pump number with blanks",
         [](tyxFrame& main) {
             FuelPumpsDialog list;
             list.showModal(&main);
         },
         {add(), pumpEntry(u" 7 "), with<FuelPumpDialog>([](FuelPumpDialog& d) {
              d.getDescriptionField().setText(u"Island 1");
              d.getLocationField().setText(u"East");
          }),
          ok<FuelPumpDialog>(), listIs(u"PumpNo", u"Description", {"[7]|Island 1"}), closeList()},
         "SELECT PumpNo, LENGTH(PumpNo), Description, Location FROM FuelPump", {"7|1|Island 1|East"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(std::move(c.script), c.open);
        EXPECT_TRUE(shown.empty()) << shown.front();
        EXPECT_EQ(rows(c.query), c.stored);
    }
    // The script never names a grade: tankEntry() took the first in the combo, and its key has to
    // be what is stored.
    EXPECT_EQ(single("SELECT FuelTypeID FROM FuelTank"), utf8(grade));
}

TEST_F(FuelSetupNumbers, AnEditShowsTheInventoryWholeAndKeepsTheFederalDailyVolume)
{
    const tyxString grade = addGrade(u"Regular");
    const tyxString premium = addGrade(u"Premium");
    const tyxString tank = addTank(u"T1", grade);
    // Set by SQL to give the tank a fractional inventory and a value in FederalDailyVolume, a
    // column that stays empty when the measure fields are filled in the test above.
    exec("UPDATE FuelTank SET InitialInventory = 1000.75, FederalDailyVolume = '55', Position = 'Row 2' "
         "WHERE tyxuid = '" + utf8(tank) + "'");
    runList<FuelTanksDialog>(
        {selectRow(u"TankNo", u"T1"), edit(), with<FuelTankDialog>([](FuelTankDialog& d) {
             EXPECT_EQ(utf8(d.getTitle()), "Fuel Tank");
             // Cut, not rounded: 1000.75 would round to 1001.
             EXPECT_EQ(utf8(d.getInitialInventoryField().getText()), "1000");
             EXPECT_EQ(utf8(d.getFuelTypeCombo().getSelectedText()), "Regular");
             EXPECT_EQ(utf8(d.getMeasureField(9).getText()), "Row 2");
             EXPECT_EQ(comboItems(d.getFuelTypeCombo()), (std::vector<std::string>{"Premium", "Regular"}));
             d.getFuelTypeCombo().setSelectedText(u"Premium");
             d.getDescriptionField().setText(u"South");
         }),
         snapshot("fuel-tank"), ok<FuelTankDialog>(), listIs(u"TankNo", u"Description", {"[T1]|South"}), closeList()});
    EXPECT_TRUE(shown.empty()) << shown.front();
    // The inventory was not touched in the dialog, yet OK stores the whole 1000 it showed. The 55
    // and Row 2 come through the edit unchanged.
    EXPECT_EQ(rows("SELECT TankNo, Description, FuelTypeID, InitialInventory = 1000, FederalDailyVolume, Position "
                   "FROM FuelTank"),
              std::vector<std::string>{"T1|South|" + utf8(premium) + "|1|55|Row 2"});
}

using FuelSetupEntries = FuelSetupFixture;

// Without a grade, Add opens no entry, so the script closes the list at once. With one, the number
// is checked before the grade: an empty number, then blanks, then T9 without a grade give the
// three boxes in turn.
TEST_F(FuelSetupEntries, MissingValuesAreSaidAndATankNeedsAGrade)
{
    struct Case {
        const char* what;
        bool withGrade;
        std::function<void(tyxFrame&)> open;
        std::vector<Step> script;
        std::vector<std::string> boxes;
    } cases[] = {
        {"a tank while no grade is set up", false,
         [](tyxFrame& main) {
             FuelTanksDialog list;
             list.showModal(&main);
         },
         {add(), closeList()},
         {": You have not setup the fuel types yet, please do so before attempting to setup the fuel tanks"}},
        {"a tank without number, with blanks, without grade", true,
         [](tyxFrame& main) {
             FuelTanksDialog list;
             list.showModal(&main);
         },
         {add(), ok<FuelTankDialog>(),
          with<FuelTankDialog>([](FuelTankDialog& d) { d.getTankNoField().setText(u"  "); }),
          ok<FuelTankDialog>(), with<FuelTankDialog>([](FuelTankDialog& d) { d.getTankNoField().setText(u"T9"); }),
          ok<FuelTankDialog>(), cancel<FuelTankDialog>(), closeList()},
         {": Please enter the tank number", ": Please enter the tank number",
          ": Please select the fuel type for this tank"}},
        {"a pump without number", false,
         [](tyxFrame& main) {
             FuelPumpsDialog list;
             list.showModal(&main);
         },
         {add(), pumpEntry(u"   "), ok<FuelPumpDialog>(), cancel<FuelPumpDialog>(), closeList()},
         {": Please enter the pump number"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        // The grade stays for the cases that follow, so the case that needs an empty FuelType
        // table has to be the first.
        if (c.withGrade)
            addGrade(u"Regular");
        run(std::move(c.script), c.open);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(single("SELECT (SELECT COUNT(*) FROM FuelTank) + (SELECT COUNT(*) FROM FuelPump)"), "0");
    }
}

// Escape first leaves the entry and then the list. Enter does the OK of the entry: the empty
// number is refused and the dialog stays, P1 is then accepted, and a third Enter closes the list.
TEST_F(FuelSetupEntries, EnterChecksAndConfirmsEscapeCancels)
{
    struct Case {
        const char* what;
        std::vector<Step> script;
        std::vector<std::string> boxes;
        std::string stored;
    } cases[] = {
        {"Escape in the entry, then Escape on the list",
         {add(), pumpEntry(u"P1"), pressKey(native::vk::escape), pressKey(native::vk::escape)}, {}, "0"},
        {"Enter checks the entry, then confirms it; Enter closes the list",
         {add(), pressKey(native::vk::returnKey), pumpEntry(u"P1"), pressKey(native::vk::returnKey),
          listIs(u"PumpNo", u"Description", {"[P1]|"}), pressKey(native::vk::returnKey)},
         {": Please enter the pump number"},
         "1"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        runList<FuelPumpsDialog>(std::move(c.script));
        EXPECT_EQ(shown, c.boxes);
        // Rows are not removed between the cases, so the case that stores nothing comes first; the
        // 1 then belongs to the second case.
        EXPECT_EQ(single("SELECT COUNT(*) FROM FuelPump"), c.stored);
    }
}

} // namespace
