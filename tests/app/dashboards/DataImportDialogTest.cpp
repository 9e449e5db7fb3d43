// The data import dialog: the choice of type and file, the mapping, the preview read from
// real text files and workbooks, the screenshots of both cards.
#include "DataImportFixture.h"

#include "app/dashboards/ImportTargetColumn.h"
#include "app/shell/AdminScreens.h"
#include "framework/database/ScratchDatabase.h"
#include "framework/database/tyxDatabaseCache.h"
#include "framework/platform/VirtualKey.h"

namespace {

using DataImportDialogTest = DataImportFixture;

// Walks one dialog through several types and notes the mapping after each change, so a caption,
// row list or type left over from the previous choice would show up in seen.
TEST_F(DataImportDialogTest, OpensOnTheSelectFileCardAndEachTypeFillsTheMapping)
{
    ASSERT_TRUE(hasAdminScreenOpener(AdminScreen::ImportData));
    std::vector<std::string> seen;
    // Notes "caption:target columns:type". Before a type is chosen the last two are empty, which
    // gives "Column Mappings::".
    auto captions = [&seen](Dialog& d) {
        std::string rows;
        // The comma goes before each row but the first, so the joined text has no trailing one.
        for (std::int64_t row = 0; row < d.getMappingGrid().getRowCount(); ++row)
            rows += (row ? "," : "") + cell(d.getMappingGrid(), row, u"TargetColumnName");
        seen.push_back(d.getMappingGrid().getCaption().toUtf8() + ":" + rows + ":" + d.getImportType().toUtf8());
    };
    run({act([&](Dialog& d) {
             EXPECT_EQ(d.getTitle().toUtf8(), "Data Import");
             EXPECT_EQ(card(d), "SelectFilePanel");
             EXPECT_EQ(d.getWorkbookButton().getText().toUtf8(), "Select Excel File (.XLS/.XLSX/.ODS)");
             EXPECT_EQ(d.getDelimiterLabel().getText().toUtf8(), "|");
             std::string items;
             for (int i = 0; i < static_cast<int>(d.getImportTypeBox().getItemCount()); ++i) {
                 tyxString text, value;
                 d.getImportTypeBox().getItem(i, text, value);
                 // Adds "!" to an item whose value differs from its text. The expected list has
                 // none, so it checks texts and values together.
                 items += (i ? "," : "") + text.toUtf8() + (text == value ? "" : "!");
             }
             EXPECT_EQ(items, "Select...,CUSTOMERS,EMPLOYEES,SUPPLIERS,PRODUCTS,PRODUCTPARTS");
             EXPECT_EQ(d.getImportTypeBox().getSelectedText().toUtf8(), "Select...");
             captions(d);
         }),
         type(u"SUPPLIERS"), act(captions),
         // Numbers typed for one type go with it.
         act([](Dialog& d) { EXPECT_TRUE(d.getMappingGrid().setCellText(2, u"SourceColumnNo", u"2")); }),
         type(u"PRODUCTPARTS"), act(captions),
         act([](Dialog& d) { EXPECT_EQ(cell(d.getMappingGrid(), 2, u"SourceColumnNo"), ""); }),
         // "Select..." leaves the previous type in place.
         type(u"Select..."), act(captions), pressKey(native::vk::escape)},
        [](tyxFrame& main) { openAdminScreen(AdminScreen::ImportData, &main); });
    // Four entries for four calls of captions. The last two are equal because choosing "Select..."
    // changes neither the rows nor the type.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Column Mappings::",
                        "Import Suppliers:SUPPLIER NAME,CONTACT NAME,ADDRESS LINE 1,ADDRESS LINE 2,TELEPHONE,EMAIL "
                        "ADDRESS,WEBSITE,ACCOUNT NUMBER,PAYMENT TERM:SUPPLIERS",
                        "Import Product Parts:PRODUCT ID,SERIAL NUMBER,AVAILABLE,IS CONSIGNMENT,RENTAL START "
                        "DATE/TIME,RENTAL LAST RETURN DATE/TIME,RENTED BY CUSTOMER ID:PRODUCTPARTS",
                        "Import Product Parts:PRODUCT ID,SERIAL NUMBER,AVAILABLE,IS CONSIGNMENT,RENTAL START "
                        "DATE/TIME,RENTAL LAST RETURN DATE/TIME,RENTED BY CUSTOMER ID:PRODUCTPARTS",
                    }));
    // The streamed text is evaluated when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Each case loads a good file first and then offers a bad one. What counts is the box shown for
// the second file and that the first one does not stay loaded behind it.
TEST_F(DataImportDialogTest, AFileIsRefusedClearlyAndLeavesTheDialogWithoutALoadedFile)
{
    const std::string good = writeFile("good.txt", "Ann|Lee|1 Main St|Springfield\n");
    // Makes a real workbook and keeps the first half of its bytes. An .xlsx file is a zip archive
    // with its directory at the end, so the half has a valid beginning but cannot be opened.
    tyxExcel damagedSource;
    damagedSource.createWorkbook();
    damagedSource.setCellText(u"Sheet1", 0, 0, u"kept");
    const std::string xlsx = folder + "/whole.xlsx";
    ASSERT_TRUE(damagedSource.saveAs(utf8ToWide(xlsx)));
    // Binary mode keeps the bytes unchanged; they are also written whole under another ending
    // below.
    std::ifstream in(xlsx, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string damaged = writeFile("damaged.xlsx", bytes.substr(0, bytes.size() / 2));
    // Readable workbooks whose sheet is called "Data", so it is the missing "Sheet1" that makes
    // them fail.
    const std::vector<std::string> otherSheet = writeWorkbooks("othersheet", {{"a", "b"}}, "Data");
    const std::string notFormatted = "Selected file is not formatted properly, please make sure the delimiter used "
                                     "between the fields is the pipe character |";
    // Expected first in each workbook case that has a type. Without a type the dialog stops
    // earlier, so that case lists no warning.
    const std::string warning = "Warning: Warning: The EXCEL sheet containing the data to be imported MUST be named "
                                "\"Sheet1\", click OK to select the workbook to be imported.";
    // Stands alone when the workbook opens but has no "Sheet1"; when the reader fails, its reason
    // follows after a colon.
    const std::string noColumns = ": Selected file does not contain any columns/data";
    struct Case {
        const char* what;
        bool typeChosen;
        bool workbook;
        std::string path;
        std::vector<std::string> boxes;
    };
    // The ending is judged apart from the content: "book.xlsm" holds the bytes of an intact
    // workbook and is still refused, whereas "damaged.xlsx" and "fake.xls" pass that check and
    // fail in the reader.
    const Case cases[] = {
        {"no type yet", false, false, good, {": Please select the import type first!"}},
        {"no type yet, workbook", false, true, good, {": Please select the import type first!"}},
        {"one field per line", true, false, writeFile("one.txt", "Ann\nBob\n"), {": " + notFormatted}},
        {"commas, no pipe", true, false, writeFile("commas.csv", "Ann,Lee,1 Main St\n"), {": " + notFormatted}},
        {"empty file", true, false, writeFile("empty.txt", ""), {": " + notFormatted}},
        {"a text file as a workbook", true, true, good,
         {warning, ": This program can only import .xls, .xlsx and .ods workbooks"}},
        {"a macro workbook's ending", true, true, writeFile("book.xlsm", bytes),
         {warning, ": This program can only import .xls, .xlsx and .ods workbooks"}},
        // The reader's reason is shown.
        {"damaged", true, true, damaged, {warning, noColumns + ": damaged archive"}},
        {"not a workbook", true, true, writeFile("fake.xls", "not a workbook"), {warning, noColumns + ": not a workbook"}},
        {"no Sheet1 (.xls)", true, true, otherSheet[0], {warning, noColumns}},
        {"no Sheet1 (.ods)", true, true, otherSheet[1], {warning, noColumns}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        // Starts as true so that the final check fails if the step that reads the dialog's state
        // never runs.
        bool loaded = true;
        std::vector<Step> script;
        if (c.typeChosen)
            script.push_back(type(u"CUSTOMERS"));
        // A good file first: the refused one replaces it.
        script.push_back(chooseText(good));
        // With a type chosen there are target columns and the good file loads; without one there
        // are none and it is refused. One comparison covers both.
        script.push_back(act([](Dialog& d) { EXPECT_EQ(d.isFileLoaded(), !d.getTargetColumns().empty()); }));
        // Drops the boxes of the good file, which is itself refused when no type is chosen, so
        // that c.boxes describes the second file alone.
        script.push_back(act([this](Dialog&) { shown.clear(); }));
        script.push_back(c.workbook ? chooseWorkbook(c.path) : chooseText(c.path));
        script.push_back(act([&loaded](Dialog& d) { loaded = d.isFileLoaded(); }));
        // Closes the dialog, which lets runDialog() return and the next case start with a new one.
        script.push_back(pressKey(native::vk::escape));
        runDialog(script);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_FALSE(loaded);
        // Empties the list so that no path of this case carries over into the next.
        chosenPaths.clear();
    }
}

// chooseText() supplies a path for the first press of the button. The second press has none, which
// the chooser reports as a cancel, and the dialog must then keep its file.
TEST_F(DataImportDialogTest, TheChoiceOfFileAsksForAnExistingFileAndACancelKeepsTheFileChosenBefore)
{
    const std::string file = writeFile("customers.txt", "First|Last|Street|Town\nAnn|Lee|1 Main St|Springfield\n");
    std::string kept;
    runDialog({type(u"CUSTOMERS"), chooseText(file), press(&Dialog::getTextFileButton),
               act([&kept](Dialog& d) {
                   // Path, loaded flag and column count in one text: "|1|4" at the end means
                   // loaded, with the four fields of the first line.
                   kept = d.getFilePath().toUtf8() + "|" + std::to_string(d.isFileLoaded()) + "|"
                          + std::to_string(d.getSourceColumnCount());
               }),
               pressKey(native::vk::escape)});
    EXPECT_EQ(kept, file + "|1|4");
    // Two requests show that the second press did open the chooser, so the file was kept after a
    // cancel and not because the press did nothing.
    EXPECT_EQ(chooserRequests, (std::vector<std::string>{"csv|must exist", "csv|must exist"}));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Types numbers into the FIRST NAME row and reads the value shown beside them. The file has three
// fields per line, so 1 to 3 are valid.
TEST_F(DataImportDialogTest, TheColumnValueShowsTheFirstRowsFieldOrTheRange)
{
    const std::string file = writeFile("three.txt", "Ann|Lee|1 Main St\n");
    std::vector<std::string> values;
    // Row 1 is FIRST NAME in the CUSTOMERS mapping, the row that the steps below edit.
    auto value = [&values](Dialog& d) { values.push_back(cell(d.getMappingGrid(), 1, u"SourceColumnValue")); };
    runDialog({type(u"CUSTOMERS"),
               // No file yet: the box, and the typed text stays.
               mapping({{u"FIRST NAME", u"2"}}),
               act([](Dialog& d) { EXPECT_EQ(cell(d.getMappingGrid(), 1, u"SourceColumnNo"), "2"); }),
               chooseText(file), mapping({{u"FIRST NAME", u"3"}}), act(value), mapping({{u"FIRST NAME", u"0"}}),
               act(value), mapping({{u"FIRST NAME", u"-1"}}), act(value), mapping({{u"FIRST NAME", u"x"}}),
               act(value), mapping({{u"FIRST NAME", u"4"}}), act(value), mapping({{u"FIRST NAME", u""}}),
               act(value), pressKey(native::vk::escape)});
    // One entry per number typed after the file was chosen: 3 shows the third field, then 0, -1,
    // "x" and 4 show the range, and an emptied cell shows nothing.
    EXPECT_EQ(values, (std::vector<std::string>{"1 Main St", "Column# must be in the range 1-3",
                                                "Column# must be in the range 1-3", "Column# must be in the range 1-3",
                                                "Column# must be in the range 1-3", ""}));
    // The single box comes from the number typed before there was a file. Numbers out of range are
    // answered in the grid, without a box.
    EXPECT_EQ(shown, (std::vector<std::string>{"No file selected: You have not selected the file to be imported yet, "
                                               "please do so before setting the column numbers"}));
}

// Each case must end on the select-file card with no rows read, whether the preview is stopped by
// a missing file, a bad mapping or the answer to the question.
TEST_F(DataImportDialogTest, ThePreviewRefusesAMappingThatCannotBeImported)
{
    const std::string file = writeFile("rows.txt", "Ann|Lee|1 Main St|Springfield|note\n");
    const std::string notMapped = "Required Column Not Mapped: Column [";
    struct Case {
        const char* what;
        const char16_t* type;
        bool choose;
        std::vector<std::pair<tyxString, tyxString>> numbers;
        std::vector<std::string> boxes;
    };
    // Where several required columns are missing, the box names one: PRODUCTS with just PRODUCT ID
    // mapped reports SKU, although CATEGORY and PRODUCT NAME are unmapped too. A source number of
    // 0 counts as not mapped. In "source 3 twice" all the required customer columns have numbers,
    // so the repeated 3 is the one thing to refuse.
    const Case cases[] = {
        {"no file", u"CUSTOMERS", false, {}, {"No file selected: Please select the file you wish to import"}},
        {"nothing mapped", u"CUSTOMERS", true, {},
         {"No Source Column numbers have been specified: You must map each target column to the matching column "
          "position in the source file. Hint: Leave the Source Column# blank for target columns that have no "
          "corresponding column in the source file."}},
        {"source 3 twice", u"CUSTOMERS", true,
         {{u"FIRST NAME", u"1"}, {u"LAST NAME", u"3"}, {u"ADDRESS LINE 1", u"3"}},
         {": You have mapped more than one column to the same target column: 3"}},
        {"a customer's required column", u"CUSTOMERS", true, {{u"FIRST NAME", u"1"}, {u"LAST NAME", u"2"}},
         {notMapped + "ADDRESS LINE 1] was not mapped"}},
        {"a required column as 0", u"CUSTOMERS", true,
         {{u"FIRST NAME", u"0"}, {u"LAST NAME", u"2"}, {u"ADDRESS LINE 1", u"3"}, {u"ADDRESS LINE 2", u"4"}},
         {notMapped + "FIRST NAME] was not mapped"}},
        {"a product's", u"PRODUCTS", true, {{u"PRODUCT ID", u"1"}}, {notMapped + "SKU] was not been mapped"}},
        {"an employee's", u"EMPLOYEES", true, {{u"FIRST NAME", u"1"}}, {notMapped + "LAST NAME] was not mapped"}},
        {"a supplier's", u"SUPPLIERS", true, {{u"ADDRESS LINE 1", u"3"}},
         {notMapped + "SUPPLIER NAME] was not mapped"}},
        {"a part's", u"PRODUCTPARTS", true, {{u"PRODUCT ID", u"1"}}, {notMapped + "SERIAL NUMBER] was not mapped"}},
        // Every required column mapped: the question, answered No, stops before reading.
        {"products asked", u"PRODUCTS", true,
         {{u"PRODUCT ID", u"1"}, {u"SKU", u"2"}, {u"CATEGORY", u"3"}, {u"PRODUCT NAME", u"4"}},
         {"Confirm Import: Are you sure you want to import the selected file?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        std::vector<std::string> after;
        std::vector<Step> script;
        if (c.type)
            script.push_back(type(c.type));
        if (c.choose)
            script.push_back(chooseText(file));
        // An empty list types nothing, which leaves the mapping as the type filled it in.
        script.push_back(mapping(c.numbers));
        script.push_back(press(&Dialog::getPreviewButton));
        // Collects the state while the dialog is still open; it is gone once runDialog() returns.
        script.push_back(act([&after](Dialog& d) {
            after = dataRows(d);
            after.push_back(card(d));
        }));
        script.push_back(pressKey(native::vk::escape));
        runDialog(script);
        EXPECT_EQ(shown, c.boxes);
        // Never a row, and the select-file card stays.
        ASSERT_FALSE(after.empty());
        // Two entries are the heading line from dataRows() and the card name, so there is no data
        // row. The emptiness check comes first because back() needs an element.
        EXPECT_EQ(after.size(), 2u) << after[1];
        EXPECT_EQ(after.back(), "SelectFilePanel");
    }
}

// The title row counts as data like any other line. The line with just spaces around a pipe is
// dropped, the pipe inside quotes does not split its field, and a short line leaves its missing
// columns empty. TELEPHONE is mapped to 9, past the six fields, and the preview still runs with
// that column blank.
TEST_F(DataImportDialogTest, ThePreviewShowsEveryNonBlankRowInTheMappedColumns)
{
    // A title row, a blank line, a line shorter than a mapped number, a quoted field.
    const std::string file = writeFile("customers.txt", "First|Last|Street|Town|Note|Remark\n"
                                                        "Ann|Lee|1 Main St|Springfield|calls late|VIP\n"
                                                        " | \n"
                                                        "Bob|Ray|\"2 Elm | Rear\"|Shelby\n");
    std::vector<std::string> preview;
    runDialog({type(u"CUSTOMERS"), chooseText(file), mapCustomerNames(),
               mapping({{u"CUSTOMER NOTE", u"5"}, {u"NOTE", u"6"}, {u"TELEPHONE", u"9"}}),
               act([](Dialog& d) { EXPECT_EQ(cell(d.getMappingGrid(), 1, u"SourceColumnValue"), "First"); }),
               press(&Dialog::getPreviewButton), act([&preview](Dialog& d) {
                   preview = dataRows(d);
                   preview.push_back(card(d));
                   std::vector<std::string> names;
                   // Skips hidden columns, so the list matches what the user sees and not the
                   // whole table behind the grid.
                   for (int c = 0; c < d.getDataGrid().getColumnCount(); ++c)
                       if (d.getDataGrid().getColumn(c)->visible)
                           names.push_back(d.getDataGrid().getColumn(c)->name.toUtf8());
                   // CUSTOMER NOTE and NOTE are separate targets, and their columns need different
                   // names; the second one appears as "Note_26".
                   EXPECT_EQ(names, (std::vector<std::string>{"FirstName", "LastName", "AddressLine1", "AddressLine2",
                                                              "Telephone", "Note", "Note_26"}));
                   // It opens at its first row, not at the last one added.
                   EXPECT_EQ(d.getDataGrid().getSelectedRow(), 0);
               }),
               pressKey(native::vk::escape)});
    // Four lines of file give three rows. Bob's line has four fields, so its last three columns
    // are empty, which leaves the three pipes at the end.
    EXPECT_EQ(preview, (std::vector<std::string>{
                           "FIRST NAME|LAST NAME|ADDRESS LINE 1|ADDRESS LINE 2|TELEPHONE|CUSTOMER NOTE|NOTE",
                           "First|Last|Street|Town||Note|Remark",
                           "Ann|Lee|1 Main St|Springfield||calls late|VIP",
                           "Bob|Ray|2 Elm | Rear|Shelby|||",
                           "CommitDataPanel",
                       }));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Runs the same script on each workbook kind and expects identical rows, so a difference between
// the readers fails under the path named by the trace.
TEST_F(DataImportDialogTest, EachWorkbookKindPreviewsTheSameRows)
{
    // The second row is all empty and must not reach the preview; the accented names check that
    // text survives each format's encoding.
    const std::vector<std::vector<std::string>> rows = {
        {"Ann", "Lee", "1 Main St", "Springfield"}, {"", "", "", ""}, {"Café", "Crème", "3 Rue", "Paris"}};
    std::vector<std::string> paths = writeWorkbooks("customers", rows);
    // The program's own export ending in capitals.
    std::filesystem::copy_file(paths[0], folder + "/SHOUTED.XLSX");
    // Checks that the ending is compared without regard to case.
    paths.push_back(folder + "/SHOUTED.XLSX");
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // Each path must produce the sheet warning once, so the boxes of the previous path are
        // dropped.
        shown.clear();
        std::vector<std::string> preview;
        std::vector<std::string> firstRow;
        // The first row is read straight after the choice, before any mapping or preview, so it
        // checks the reading done when the workbook is chosen.
        runDialog({type(u"CUSTOMERS"), chooseWorkbook(path), act([&firstRow](Dialog& d) {
                       for (const tyxString& value : d.getFirstRowValues())
                           firstRow.push_back(value.toUtf8());
                       EXPECT_EQ(d.getSourceKind(), Dialog::SourceKind::Workbook);
                   }),
                   mapCustomerNames(), press(&Dialog::getPreviewButton), act([&preview](Dialog& d) {
                       preview = dataRows(d);
                       preview.push_back(card(d));
                   }),
                   pressKey(native::vk::escape)});
        EXPECT_EQ(firstRow, rows[0]);
        EXPECT_EQ(preview, (std::vector<std::string>{"FIRST NAME|LAST NAME|ADDRESS LINE 1|ADDRESS LINE 2",
                                                     "Ann|Lee|1 Main St|Springfield", "Café|Crème|3 Rue|Paris",
                                                     "CommitDataPanel"}));
        EXPECT_EQ(shown, (std::vector<std::string>{
                             "Warning: Warning: The EXCEL sheet containing the data to be imported MUST be named "
                             "\"Sheet1\", click OK to select the workbook to be imported."}));
    }
}

// Previews one file, goes back, previews another. Going back keeps the old rows in the grid, and
// the second preview must replace them instead of adding to them.
TEST_F(DataImportDialogTest, ANewFileAndPreviewReplaceEveryRowAndCancelKeepsThemUntilThen)
{
    const std::string first = writeFile("first.txt", "Ann|Lee|1 Main St|Springfield\nBob|Ray|2 Elm|Shelby\n");
    const std::string second = writeFile("second.txt", "Cy|Day|3 Oak|Salem\n");
    std::vector<std::string> seen;
    // Notes "card:row count:last row". dataRows() starts with the heading line, hence the minus
    // one.
    auto look = [&seen](Dialog& d) {
        const std::vector<std::string> rows = dataRows(d);
        seen.push_back(card(d) + ":" + std::to_string(rows.size() - 1) + ":" + rows.back());
    };
    // The mapping is typed once; the second file is previewed with the numbers entered for the
    // first. The commit card's cancel returns to the select-file card, and the cancel there closes
    // the dialog.
    runDialog({type(u"CUSTOMERS"), chooseText(first), mapCustomerNames(), press(&Dialog::getPreviewButton), act(look),
               press(&Dialog::getCommitCancelButton), act(look), chooseText(second),
               press(&Dialog::getPreviewButton), act(look), press(&Dialog::getCommitCancelButton),
               press(&Dialog::getCancelButton)});
    // The second entry shows the select-file card with both old rows still held. The third has a
    // count of 1, where appending would have given 3.
    EXPECT_EQ(seen, (std::vector<std::string>{"CommitDataPanel:2:Bob|Ray|2 Elm|Shelby",
                                              "SelectFilePanel:2:Bob|Ray|2 Elm|Shelby",
                                              "CommitDataPanel:1:Cy|Day|3 Oak|Salem"}));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Refuses the second row it is handed in the scratch database itself, as a full disk would.
class RefusingDialog : public DataImportDialog {
public:
    // Counts the rows on their way to the real import. The first goes in normally, so by the time
    // the second fails there is already a row that has to be taken away again.
    bool importRowAt(std::int64_t fileRow, std::vector<tyxString> cells, std::vector<bool> withoutResult) override
    {
        // Tests for exactly 2 so that the trigger is created once; creating it again under the
        // same name would be an error. It is in place before the base call below inserts this row,
        // and its ABORT makes that insert fail with the given text.
        if (++rows == 2) {
            const tyxString table = getDataGrid().getCacheTableName();
            EXPECT_TRUE(theScratchDatabase().executeSql(u"CREATE TRIGGER refuse_rows BEFORE INSERT ON \"" + table
                                                        + u"\" BEGIN SELECT RAISE(ABORT, 'database or disk is full'); "
                                                          u"END"));
        }
        return DataImportDialog::importRowAt(fileRow, std::move(cells), std::move(withoutResult));
    }
    // Counts per dialog, so a new dialog starts again with an accepted first row.
    int rows = 0;
};

// Covers two failures after a successful choice: the file vanishes before the preview, and the
// scratch database refuses a row halfway. Both must leave the select-file card and an empty grid.
TEST_F(DataImportDialogTest, AFileThatCannotBeReadWholeShowsWhyAndLeavesNoPreview)
{
    const std::string lines = "Ann|Lee|1 Main St|Springfield\nBob|Ray|2 Elm|Shelby\nCy|Day|3 Oak|Salem\n";
    const std::string gone = writeFile("gone.txt", lines);
    std::vector<std::string> seen;
    auto look = [&seen](Dialog& d) {
        // Counts the grid's own rows, without a heading, so 0 means that nothing is left.
        seen.push_back(card(d) + ":" + std::to_string(d.getDataGrid().getRowCount()));
    };
    // The file is deleted between choice and preview. That makes the preview fail because it reads
    // the file again and does not work from what was loaded at the choice.
    runDialog({type(u"CUSTOMERS"), chooseText(gone), mapCustomerNames(),
               act([&gone](Dialog&) { std::filesystem::remove(gone); }), press(&Dialog::getPreviewButton), act(look),
               pressKey(native::vk::escape)});
    const std::string refused = writeFile("refused.txt", lines);
    // Uses run() with its own opener because the dialog must be the refusing subclass. It lives on
    // the stack, and showModal() returns once Escape has closed it.
    run({type(u"CUSTOMERS"), chooseText(refused), mapCustomerNames(), press(&Dialog::getPreviewButton), act(look),
         pressKey(native::vk::escape)},
        [](tyxFrame& main) {
            RefusingDialog dialog;
            dialog.showModal(&main);
        });
    EXPECT_EQ(seen, (std::vector<std::string>{"SelectFilePanel:0", "SelectFilePanel:0"}));
    // Each box carries the underlying reason: the system's text for the missing file, and the
    // trigger's text for the refused row.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         ": Unable to read the selected file: the file could not be read: No such file or directory",
                         ": Unable to read the selected file: database or disk is full"}));
}

// Besides taking the two pictures, checks that a number typed through the window itself reaches
// the mapping and shows its value.
TEST_F(DataImportDialogTest, ScreenshotsOfTheMappingWithAFileAndOfThePreview)
{
    const std::string file = writeFile("products.txt", "P-100|100-200|Café crème 250 g|4.50|12\n"
                                                       "P-101|100-201|Darjeeling loose leaf|7.25|30\n"
                                                       "P-102|100-202|Stoneware mug, blue|9.00|8\n");
    // Finds the cell by its painted area, so the grid must have been painted before this step
    // runs. Row 1 is SKU and column 1 is the source number.
    const Step typeNumber = [](tyxWindow& w, native::WindowHandle h) {
        auto* d = dynamic_cast<Dialog*>(&w);
        ASSERT_NE(d, nullptr);
        // The "Source Column#" cell of the SKU row, clicked and typed into as a user would.
        for (const tyxGridCellArea& area : d->getMappingGrid().getCellAreas())
            if (area.row == 1 && area.column == 1) {
                // The click selects the cell; the character posted after it then goes to that
                // cell.
                clickAt(h, area.rect);
                native::postInput(h, character(u'2'));
                return;
            }
        // Reached when no area matched, since the loop returns after typing; without it the test
        // would go on with SKU unmapped.
        ADD_FAILURE() << "the SKU row was not painted";
    };
    std::string typed;
    // Previewing PRODUCTS asks for confirmation first. This answer is queued beforehand so that
    // the preview goes ahead, as the card check further down confirms.
    native::pushModalAnswer({1, ""});
    // SKU is left out of the list because typeNumber enters it. CATEGORY is required but has no
    // field in this five-field file, so it gets 6: that satisfies the mapping check and leaves the
    // column empty.
    runDialog({type(u"PRODUCTS"), chooseText(file),
               mapping({{u"PRODUCT ID", u"1"}, {u"PRODUCT NAME", u"3"}, {u"PRICE", u"4"}, {u"QUANTITY", u"5"},
                        {u"CATEGORY", u"6"}}),
               typeNumber, act([&typed](Dialog& d) { typed = cell(d.getMappingGrid(), 1, u"SourceColumnValue"); }),
               snapshot("data-import-mapping"), press(&Dialog::getPreviewButton),
               act([](Dialog& d) { EXPECT_EQ(card(d), "CommitDataPanel"); }), snapshot("data-import-preview"),
               press(&Dialog::getCommitCancelButton), press(&Dialog::getCancelButton)});
    // Field 2 of the first line, which shows that the typed digit was taken over as the SKU's
    // source number.
    EXPECT_EQ(typed, "100-200");
    EXPECT_TRUE(shown.empty()) << shown.front();
}

} // namespace
