#include "framework/ui/LanguageService.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxDictionary.h"
#include "framework/ui/tyxLanguageDictionary.h"
#include "framework/ui/tyxLanguageLabelValuesDialog.h"
#include "framework/ui/tyxPopupMenu.h"

#include <memory>
#include <vector>

const char16_t* const languageKeys[languageCount] = {u"english", u"spanish", u"french",  u"italian",
                                                     u"german",  u"arabic",  u"persian", u"turkish",
                                                     u"chinese", u"russian", u"other"};

namespace {

constexpr const char16_t* settingsTable = u"language_settings";
constexpr const char16_t* dictionaryTable = u"language_dictionary";
constexpr int changeTextCommand = 2025;
constexpr int resetTextCommand = 2026;

// The language settings of the process (the service's own global state).
struct LanguageSettings {
    tyxString languageName;
    tyxString rightToLeft = u"N";
    tyxString dateFormat = u"MM/DD/YYYY"; // read and kept; nothing uses it
    bool loaded = false;
    // Moves on every change of what a caption shows, so kept translations know when to
    // look again.
    unsigned changes = 0;
};

LanguageSettings& settings()
{
    static LanguageSettings state;
    return state;
}

std::unique_ptr<tyxLanguageDictionary>& dictionarySlot()
{
    static std::unique_ptr<tyxLanguageDictionary> slot;
    return slot;
}

IDatabase* database() { return theApplication().getDatabase(); }

void loadSettingsIfNeeded()
{
    if (!settings().loaded)
        loadLanguageSettings();
}

// The column of the current language; empty when the name matches none of the eleven.
tyxString currentLanguageColumn()
{
    for (const char16_t* key : languageKeys)
        if (settings().languageName.equalsIgnoreCase(key))
            return tyxString(key);
    return tyxString();
}

// A recordset handle closed on every path out of the scope that made it.
class ScopedRecordset {
public:
    explicit ScopedRecordset(IDatabase& db) : target(db) { created = target.RecordsetCreate(handle) == 1; }
    ~ScopedRecordset() { close(); }
    ScopedRecordset(const ScopedRecordset&) = delete;
    ScopedRecordset& operator=(const ScopedRecordset&) = delete;

    bool isCreated() const { return created; }
    int id() const { return handle; }
    // The dictionary row of one label (label is the table's key, so at most one).
    bool openLabelRow(const tyxString& label)
    {
        return created && target.RecordsetAddFilterColumn(handle, u"label", u"=", label) == 1 &&
               target.RecordsetOpen(handle, dictionaryTable, tyxString(), 1) == 1;
    }
    bool hasRows()
    {
        std::int64_t count = 0;
        return target.RecordsetGetRecordCount(handle, count) == 1 && count > 0;
    }
    tyxString field(const char16_t* column)
    {
        tyxString value;
        target.RecordsetGetFieldValue(handle, column, value);
        return value;
    }
    int close()
    {
        if (!created)
            return 0;
        created = false;
        return target.RecordsetClose(handle);
    }

private:
    IDatabase& target;
    int handle = 0;
    bool created = false;
};

} // namespace

tyxLanguageDictionary& theLanguageDictionary()
{
    std::unique_ptr<tyxLanguageDictionary>& slot = dictionarySlot();
    if (!slot)
        slot = std::make_unique<tyxLanguageDictionary>();
    return *slot;
}

tyxString currentLanguageName() { return settings().languageName; }

void shutDownLanguageService()
{
    dictionarySlot().reset();
    const unsigned changes = settings().changes;
    settings() = LanguageSettings();
    settings().changes = changes + 1;
}

unsigned languageChanges()
{
    loadSettingsIfNeeded();
    return settings().changes;
}

int loadLanguageSettings()
{
    IDatabase* db = database();
    if (db == nullptr)
        return 0;
    LanguageSettings& state = settings();
    state.rightToLeft = u"N";
    state.dateFormat = u"MM/DD/YYYY";
    {
        ScopedRecordset set(*db);
        if (set.isCreated() && db->RecordsetOpen(set.id(), settingsTable, tyxString(), 1) == 1 && set.hasRows()) {
            state.languageName = set.field(u"language_name");
            state.rightToLeft = set.field(u"is_right_to_left");
            state.dateFormat = set.field(u"date_format");
        }
    }
    // Marked before the dictionary loads, which asks for the settings itself.
    state.loaded = true;
    return loadLanguageDictionary();
}

int loadLanguageDictionary()
{
    IDatabase* db = database();
    if (db == nullptr)
        return 0;
    loadSettingsIfNeeded();
    tyxLanguageDictionary& dictionary = theLanguageDictionary();
    dictionary.clear();
    ++settings().changes;
    ScopedRecordset set(*db);
    if (!set.isCreated())
        return 0;
    if (db->RecordsetOpen(set.id(), dictionaryTable, tyxString(), 1) == 1 && set.hasRows()) {
        do {
            dictionary.storeTranslation(set.field(u"label"), set.field(u"translation"));
        } while (db->RecordsetMoveNext(set.id()) == 1);
    }
    return set.close();
}

bool isRightToLeft()
{
    loadSettingsIfNeeded();
    return settings().rightToLeft.equalsIgnoreCase(u"Y");
}

tyxString translate(const tyxString& label)
{
    if (label.isEmpty())
        return tyxString();
    loadSettingsIfNeeded();
    tyxString shown = theLanguageDictionary().lookup(label);
    shown.trim();
    if (!shown.isEmpty())
        return shown;
    // An empty translation never blanks a caption; the caption shows trimmed, as an
    // untranslated one does.
    shown = label;
    shown.trim();
    return shown;
}

void setTranslation(const tyxString& label, const tyxString& translation)
{
    IDatabase* db = database();
    if (db == nullptr)
        return;
    loadSettingsIfNeeded();
    tyxString trimmed(translation);
    trimmed.trim();
    if (trimmed.isEmpty())
        return;
    const tyxString key = tyxLanguageDictionary::normalizeKey(label);
    {
        ScopedRecordset set(*db);
        if (set.openLabelRow(key)) {
            bool writable = true;
            if (set.hasRows()) {
                db->RecordsetSetFieldValue(set.id(), u"translation", translation);
            } else if (db->RecordsetAddNew(set.id()) == 1) {
                db->RecordsetSetFieldValue(set.id(), u"label", key);
                db->RecordsetSetFieldValue(set.id(), u"translation", translation);
            } else {
                writable = false;
            }
            if (writable) {
                tyxString rowKey, nativeId;
                db->RecordsetUpdate(set.id(), rowKey, nativeId);
            }
        }
    }
    theLanguageDictionary().storeTranslation(key, trimmed);
    ++settings().changes;
}

int loadLabelTranslations(const tyxString& label, tyxDictionary& values)
{
    IDatabase* db = database();
    if (db == nullptr)
        return 0;
    loadSettingsIfNeeded();
    values.clear();
    ScopedRecordset set(*db);
    if (set.openLabelRow(label) && set.hasRows()) {
        for (const char16_t* key : languageKeys)
            values.setValue(key, set.field(key));
    }
    return 0;
}

int saveLabelTranslations(const tyxString& label, tyxDictionary& values)
{
    IDatabase* db = database();
    if (db == nullptr)
        return 0;
    loadSettingsIfNeeded();
    ScopedRecordset set(*db);
    if (!set.openLabelRow(label))
        return 0;
    if (!set.hasRows()) {
        if (db->RecordsetAddNew(set.id()) != 1)
            return 0;
        db->RecordsetSetFieldValue(set.id(), u"label", label);
    }

    const tyxString currentColumn = currentLanguageColumn();
    tyxString shown;
    tyxString english = values.getValue(u"english");
    if (english.isEmpty())
        english = tyxLanguageDictionary::normalizeKey(label);
    db->RecordsetSetFieldValue(set.id(), u"english", english);
    if (currentColumn.equalsIgnoreCase(u"english"))
        shown = english;
    for (int i = 1; i < languageCount; ++i) {
        const tyxString text = values.getValue(languageKeys[i]);
        if (!text.isEmpty())
            db->RecordsetSetFieldValue(set.id(), languageKeys[i], text);
        if (currentColumn.equalsIgnoreCase(languageKeys[i]))
            shown = text;
    }
    db->RecordsetSetFieldValue(set.id(), u"translation", shown);
    theLanguageDictionary().storeTranslation(label, shown);
    ++settings().changes;

    tyxString rowKey, nativeId;
    return db->RecordsetUpdate(set.id(), rowKey, nativeId);
}

int editLabelTranslation(tyxComponent* component, const tyxPoint& point, const tyxString& label, bool withMenu)
{
    if (label.isEmpty())
        return 0;
    loadSettingsIfNeeded();
    const tyxString key = tyxLanguageDictionary::normalizeKey(label);
    tyxDictionary values;
    loadLabelTranslations(key, values);

    if (withMenu) {
        tyxPopupMenu menu;
        menu.addItem(u"Change Text", changeTextCommand, true);
        menu.addItem(u"Reset To Default Text", resetTextCommand, true);
        const int chosen = menu.show(point.x, point.y, component != nullptr ? component->getWindow() : nullptr);
        if (chosen == resetTextCommand) {
            setTranslation(key, key);
            return 1;
        }
        if (chosen != changeTextCommand)
            return 0;
    }

    tyxLanguageLabelValuesDialog dialog;
    dialog.setLabelText(key);
    for (int i = 0; i < languageCount; ++i)
        dialog.setLanguageText(i, values.getValue(languageKeys[i]));
    dialog.showModal(component);
    if (dialog.getResult() != 1)
        return 0;
    for (int i = 0; i < languageCount; ++i)
        values.setValue(languageKeys[i], dialog.getLanguageText(i));
    return saveLabelTranslations(dialog.getFieldText(), values);
}

int createLanguageTables(IDatabase& db)
{
    struct Column {
        const char16_t* name;
        int length;
    };
    auto exists = [&db](const char16_t* table) {
        for (const tyxString& name : db.getTableNames())
            if (name.equalsIgnoreCase(table))
                return true;
        return false;
    };
    auto create = [&db, &exists](const char16_t* table, const std::vector<Column>& columns) {
        if (exists(table))
            return true;
        if (db.createTable(table) != 1)
            return false;
        for (const Column& column : columns)
            if (db.addColumn(table, column.name, u"varchar", 80, column.length) != 1)
                return false;
        return true;
    };
    std::vector<Column> dictionaryColumns{{u"label", 100}, {u"translation", 255}};
    for (const char16_t* key : languageKeys)
        dictionaryColumns.push_back({key, 255});
    const bool made = create(settingsTable, {{u"language_name", 50}, {u"is_right_to_left", 1}, {u"date_format", 20}}) &&
                      create(dictionaryTable, dictionaryColumns);
    return made ? 1 : 0;
}
