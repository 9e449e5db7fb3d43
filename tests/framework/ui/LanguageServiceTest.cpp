/*
 * Tests the language service from database rows to painted captions. The fixture starts each test
 * with the service unloaded and no database, and a test that needs one opens a SQLite file and
 * adds rows before the first lookup, since the service loads on first use. Some tests call the
 * lookup and save functions directly; others go through the popup menu and the translation dialog,
 * with the menu's answer queued in advance. Results are checked in the stored row, in the
 * translated text and in the pixels of a check box.
 */
#include "ControlsFixture.h"

#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxDictionary.h"
#include "framework/ui/tyxLanguageDictionary.h"
#include "framework/ui/tyxLanguageLabelValuesDialog.h"
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxTimer.h"
#include "framework/ui/tyxTimerHandler.h"

#include <string>

namespace {

std::string utf8(const tyxString& text) { return text.toUtf8(); }

class LanguageServiceTables : public ControlsFixture {
protected:
    void setLanguage(const char16_t* name, const char16_t* rightToLeft = u"N")
    {
        addRow(u"language_settings", {{u"language_name", name}, {u"is_right_to_left", rightToLeft}});
    }

    // The popup of editLabelTranslation needs an owner window.
    void showFrame() { frame = std::make_unique<tyxFrame>(); }

    // Not reset in TearDown, so the window lives until the fixture object is destroyed, after the
    // service and the database have been shut down.
    std::unique_ptr<tyxFrame> frame;
};

// Without a database a lookup falls back to the caption itself, trimmed, and both loading and
// saving report 0.
TEST_F(LanguageServiceTables, WithoutADatabaseCaptionsShowTrimmed)
{
    EXPECT_EQ(utf8(translate(u"")), "");
    EXPECT_EQ(utf8(translate(u"  Save  ")), "Save");
    EXPECT_FALSE(isRightToLeft());
    EXPECT_EQ(loadLanguageSettings(), 0);
    setTranslation(u"Save", u"Guardar"); // nowhere to store it: nothing changes
    EXPECT_EQ(utf8(translate(u"Save")), "Save");
    tyxDictionary values;
    EXPECT_EQ(saveLabelTranslations(u"Save", values), 0);
}

// The rows go in before the first query because that query triggers the load. The lower-case "y"
// must count as right to left.
TEST_F(LanguageServiceTables, LoadsTheSettingsAndTheDictionaryOnFirstUse)
{
    openLanguageDatabase();
    setLanguage(u"ARABIC", u"y");
    addRow(u"language_dictionary", {{u"label", u"Customer Name"}, {u"translation", u"Cliente"}});
    addRow(u"language_dictionary", {{u"label", u"Empty"}, {u"translation", u""}});

    EXPECT_TRUE(isRightToLeft());
    EXPECT_EQ(utf8(currentLanguageName()), "ARABIC");
    // The lookup ignores case and the trailing colon, then puts the colon back: "customer name:"
    // finds "Customer Name" and gives "Cliente:".
    EXPECT_EQ(utf8(translate(u"customer name:")), "Cliente:");
    EXPECT_EQ(utf8(translate(u" Empty ")), "Empty"); // an empty translation never blanks a caption

    // Loaded once: later rows are seen only when the dictionary is reloaded.
    addRow(u"language_dictionary", {{u"label", u"Later"}, {u"translation", u"Despues"}});
    EXPECT_EQ(utf8(translate(u"Later")), "Later");
    EXPECT_EQ(loadLanguageDictionary(), 1);
    EXPECT_EQ(utf8(translate(u"Later")), "Despues");
}

// Connects to a database without creating the language tables, so every read and write of the
// service fails while a connection exists. This differs from having no database, where
// setTranslation does not change the caption even in memory.
TEST_F(LanguageServiceTables, MissingTablesLeaveTheDefaults)
{
    database = std::make_unique<tyxDatabase>();
    database->setDatabaseType(IDatabase::typeSqlite);
    ASSERT_EQ(database->connect(utf8ToWide((folder / "bare.db").string()), u"", u"", u"", u"", u"", 0), 1);
    theApplication().setDatabase(database.get(), false);

    EXPECT_FALSE(isRightToLeft());
    EXPECT_EQ(utf8(translate(u" Save ")), "Save");
    // The row cannot be written, but the caption still changes in memory.
    setTranslation(u"Save", u"Guardar");
    EXPECT_EQ(utf8(translate(u"Save")), "Guardar");
    tyxDictionary values;
    EXPECT_EQ(loadLabelTranslations(u"Save", values), 0);
    EXPECT_EQ(saveLabelTranslations(u"Save", values), 0);
}

TEST_F(LanguageServiceTables, SetTranslationWritesTheRowAndTheDictionary)
{
    openLanguageDatabase();
    // The label is normalised before it becomes the key: runs of blanks shrink to one and the
    // colon goes, so "Customer   Name:" is stored under "Customer Name".
    setTranslation(u"Customer   Name:", u" Cliente ");
    EXPECT_EQ(storedColumn(u"Customer Name", u"translation"), "Cliente"); // read back trimmed
    EXPECT_EQ(utf8(translate(u"Customer Name:")), "Cliente:");

    setTranslation(u"Customer Name", u"Comprador"); // the same row again
    EXPECT_EQ(storedColumn(u"Customer Name", u"translation"), "Comprador");

    setTranslation(u"Customer Name", u"   "); // only blanks: nothing changes
    EXPECT_EQ(storedColumn(u"Customer Name", u"translation"), "Comprador");
    EXPECT_EQ(utf8(translate(u"Customer Name")), "Comprador");
}

// The translation column is a copy of the column of the current language, and translate reads that
// copy. With "sPaNiSh" set, "Hola" lands in both spanish and translation and is shown. With no
// language or an unknown one the copy is empty, and the label "Greeting" shows instead.
TEST_F(LanguageServiceTables, SavingALabelFollowsTheCurrentLanguage)
{
    struct Case {
        const char* name;
        const char16_t* language; // nullptr: no settings row
        const char16_t* english;
        const char16_t* spanish;
        const char* storedEnglish;
        const char* storedTranslation;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"no settings: empty translation, own text shown", nullptr, u"Hello", u"Hola", "Hello", "", "Greeting"},
        {"spanish in any case", u"sPaNiSh", u"Hello", u"Hola", "Hello", "Hola", "Hola"},
        {"empty english becomes the label", u"English", u"", u"Hola", "Greeting", "Greeting", "Greeting"},
        {"unknown language selects no column", u"Klingon", u"Hello", u"Hola", "Hello", "", "Greeting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh service and a fresh file, or settings and rows of the case
        // before would carry over. The application does not own the database, so its pointer is
        // cleared before the object is destroyed, and the connection is gone before the file is
        // removed.
        shutDownLanguageService();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        std::filesystem::remove(folder / "language.db");
        openLanguageDatabase();
        // The settings row must exist before the save below, which needs the current language to
        // fill the translation column.
        if (c.language != nullptr)
            setLanguage(c.language);

        tyxDictionary values;
        values.setValue(u"english", c.english);
        values.setValue(u"spanish", c.spanish);
        EXPECT_EQ(saveLabelTranslations(u"Greeting", values), 1);
        EXPECT_EQ(storedColumn(u"Greeting", u"english"), c.storedEnglish);
        EXPECT_EQ(storedColumn(u"Greeting", u"spanish"), "Hola");
        EXPECT_EQ(storedColumn(u"Greeting", u"translation"), c.storedTranslation);
        EXPECT_EQ(utf8(translate(u"Greeting")), c.shown);
    }
}

// Saving skips an empty value where the row already holds text, so clearing a field does not erase
// a stored language. English is the exception on the first save: left out, it is filled with the
// label.
TEST_F(LanguageServiceTables, AnEmptiedLanguageKeepsItsStoredText)
{
    openLanguageDatabase();
    tyxDictionary values;
    values.setValue(u"french", u"Bonjour");
    ASSERT_EQ(saveLabelTranslations(u"Greeting", values), 1);

    tyxDictionary loaded;
    // The label is looked up in another case than it was saved in and must still find the row.
    loadLabelTranslations(u"greeting", loaded);
    EXPECT_EQ(utf8(loaded.getValue(u"french")), "Bonjour");
    EXPECT_EQ(utf8(loaded.getValue(u"english")), "Greeting");
    EXPECT_TRUE(loaded.contains(u"other")); // all eleven are read, empty ones too

    loaded.setValue(u"french", u"");
    ASSERT_EQ(saveLabelTranslations(u"Greeting", loaded), 1);
    EXPECT_EQ(storedColumn(u"Greeting", u"french"), "Bonjour");
}

TEST_F(LanguageServiceTables, ResetFromTheMenuShowsTheNormalisedCaption)
{
    openLanguageDatabase();
    showFrame();
    setTranslation(u"Amount Due", u"Saldo");
    ASSERT_EQ(utf8(translate(u"Amount   Due:")), "Saldo:");

    // The menu is modal, so its answer has to be queued before the call that opens it. 2026 picks
    // the entry that resets the translation.
    native::pushModalAnswer({2026, {}});
    EXPECT_EQ(editLabelTranslation(frame.get(), tyxPoint(10, 10), u"Amount   Due:", true), 1);
    // The reset stores the normalised label as its own translation, so the caption loses its extra
    // blanks but keeps its colon.
    EXPECT_EQ(utf8(translate(u"Amount   Due:")), "Amount Due:");
    EXPECT_EQ(storedColumn(u"Amount Due", u"translation"), "Amount Due");
}

TEST_F(LanguageServiceTables, DismissingOrCancellingChangesNothing)
{
    openLanguageDatabase();
    showFrame();
    setTranslation(u"Amount Due", u"Saldo");
    // No answer is queued yet: an empty caption must return 0 on its own.
    EXPECT_EQ(editLabelTranslation(frame.get(), tyxPoint(0, 0), u"", true), 0);

    native::pushModalAnswer({0, {}}); // the menu dismissed
    EXPECT_EQ(editLabelTranslation(frame.get(), tyxPoint(0, 0), u"Amount Due", true), 0);
    // "Change Text", and the dialog closes without OK.
    native::pushModalAnswer({2025, {}});
    EXPECT_EQ(editLabelTranslation(frame.get(), tyxPoint(0, 0), u"Amount Due", true), 0);
    // With the last argument false no menu answer is queued, as the call does not ask the menu
    // first.
    EXPECT_EQ(editLabelTranslation(frame.get(), tyxPoint(0, 0), u"Amount Due", false), 0);
    EXPECT_EQ(storedColumn(u"Amount Due", u"translation"), "Saldo");
    EXPECT_EQ(utf8(translate(u"Amount Due")), "Saldo");
}

TEST_F(LanguageServiceTables, AStoredTranslationShowsAtTheNextPaint)
{
    openLanguageDatabase();
    tyxCheckBox box;
    box.setText(u"Taxable");
    box.setSize(380, 24); // room for the translation at its full size
    box.paint(&drawable, box.getBounds());
    const native::Color black{0, 0, 0};
    // The same region is counted before and after, so the difference comes from the longer
    // caption.
    const int before = count(black, 20, 0, 380, 24);

    setTranslation(u"Taxable", u"Sujeto a impuestos sobre ventas");
    // Without clearing, the ink of the first paint would stay on the surface and be counted again.
    screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
    box.paint(&drawable, box.getBounds());
    EXPECT_GT(count(black, 20, 0, 380, 24), before + 50); // the longer text has much more ink
    // The control keeps its source caption; the translation is looked up while painting, which is
    // why no setText is needed after a change.
    EXPECT_EQ(utf8(box.getText()), "Taxable");
}

// Runs once, inside whatever loop is running when the main frame's timer ticks.
class OneTick : public tyxTimerHandler {
public:
    void timerFired(std::int64_t) override
    {
        // Stopped before the action runs, so a loop started inside the action cannot make it fire
        // a second time.
        timer.stop();
        if (action)
            action();
    }
    tyxTimer timer;
    std::function<void()> action;
};

// The dialog open at the moment, found through the platform's list of windows.
tyxLanguageLabelValuesDialog* openTranslationDialog()
{
    // User data is stored as a tyxWindow pointer, so it is cast back to that type first. The
    // dynamic_cast then skips other windows, and also those without user data, since a null
    // pointer stays null.
    for (native::WindowHandle handle : native::listWindows())
        if (auto* dialog = dynamic_cast<tyxLanguageLabelValuesDialog*>(
                static_cast<tyxWindow*>(native::getUserData(handle))))
            return dialog;
    return nullptr;
}

TEST_F(LanguageServiceTables, ATranslationTypedIntoTheDialogShowsAtTheNextPaint)
{
    openLanguageDatabase();
    setLanguage(u"Spanish");
    showFrame();
    tyxCheckBox box;
    box.setText(u"Taxable");
    box.setSize(380, 24); // room for the translation at its full size
    box.paint(&drawable, box.getBounds());
    const native::Color black{0, 0, 0};
    const int before = count(black, 20, 0, 380, 24);

    // The dialog is made inside editLabelTranslation: a tick types into it once it runs,
    // clicking the Spanish field, typing, then clicking OK.
    const std::string typed = "Sujeto a impuestos sobre ventas";
    OneTick tick;
    // Captures by reference are fine here because the locals outlive the modal call below. A
    // failed ASSERT leaves just this lambda, not the test.
    tick.action = [&] {
        tyxLanguageLabelValuesDialog* dialog = openTranslationDialog();
        ASSERT_NE(dialog, nullptr);
        // Index 1 is the Spanish field, matching the spanish column checked at the end.
        const tyxRect spanish = dialog->getLanguageField(1)->getBounds();
        click(*dialog, spanish.x + 5, spanish.y + spanish.height / 2);
        for (char c : typed)
            post(*dialog, character(c));
        tyxComponent* ok = dialog->getContentPanel()->findComponentById(dialog->getOkButtonId());
        ASSERT_NE(ok, nullptr);
        const tyxRect okBounds = ok->getBounds();
        click(*dialog, okBounds.x + okBounds.width / 2, okBounds.y + okBounds.height / 2);
    };
    // The timer must be running before the call below, which does not return until the dialog
    // closes.
    ASSERT_EQ(tick.timer.start(&tick, 10, 0), 1);
    native::pushModalAnswer({2025, {}}); // "Change Text"
    EXPECT_EQ(editLabelTranslation(frame.get(), tyxPoint(10, 10), u"Taxable", true), 1);

    EXPECT_EQ(storedColumn(u"Taxable", u"spanish"), typed);
    // Spanish is the current language, so saving from the dialog also fills the translation
    // column, and the check box picks it up.
    EXPECT_EQ(storedColumn(u"Taxable", u"translation"), typed);
    screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
    box.paint(&drawable, box.getBounds());
    EXPECT_GT(count(black, 20, 0, 380, 24), before + 50); // the longer caption has much more ink
}

TEST_F(LanguageServiceTables, CreatingTheTablesTwiceIsHarmless)
{
    openLanguageDatabase();
    EXPECT_EQ(createLanguageTables(*database), 1);
    // Each language key is compared with each column, so the sum matches languageCount when every
    // key has exactly one column; a second creation that added or dropped one would change it.
    int languageColumns = 0;
    for (const ColumnInfo& column : database->getColumnNames(u"language_dictionary"))
        for (const char16_t* key : languageKeys)
            languageColumns += column.name.equalsIgnoreCase(key) ? 1 : 0;
    EXPECT_EQ(languageColumns, languageCount);
}

} // namespace

namespace {

TEST_F(LanguageServiceTables, TheTranslationDialogAcceptsOnlyFromOk)
{
    tyxLanguageLabelValuesDialog dialog;
    EXPECT_EQ(dialog.getTitle().toUtf8(), "Label Translations");
    EXPECT_EQ(dialog.getWidth(), 550);
    dialog.setLabelText(u"Amount Due");
    dialog.setLanguageText(1, u"Saldo");
    // Valid indexes run from 0 to languageCount - 1. Writing one past the end must be ignored, and
    // reading at -1 gives an empty text.
    dialog.setLanguageText(languageCount, u"ignored");
    EXPECT_EQ(dialog.getFieldText().toUtf8(), "Amount Due");
    EXPECT_EQ(dialog.getLanguageText(1).toUtf8(), "Saldo");
    EXPECT_EQ(dialog.getLanguageText(-1).toUtf8(), "");

    ActionEvent stranger;
    // The dialog's own id belongs to neither button, so the event must leave the result at 0.
    stranger.sourceId = dialog.getId();
    dialog.actionPerformed(stranger);
    EXPECT_EQ(dialog.getResult(), 0);
    ActionEvent ok;
    ok.sourceId = dialog.getOkButtonId();
    dialog.actionPerformed(ok);
    EXPECT_EQ(dialog.getResult(), 1);
    // Sent after OK on purpose: cancelling has to take the result back from 1 to 0.
    ActionEvent cancel;
    cancel.sourceId = dialog.getCancelButtonId();
    dialog.actionPerformed(cancel);
    EXPECT_EQ(dialog.getResult(), 0);
}

} // namespace
