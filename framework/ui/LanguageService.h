#pragma once
#include "framework/core/tyxPoint.h"
#include "framework/core/tyxString.h"

class IDatabase;
class tyxComponent;
class tyxDictionary;
class tyxLanguageDictionary;

// The language service: what text the user sees in place of each built-in caption.
//
// Captions are written in English in the code and pass through translate, which looks
// them up in the process-wide language dictionary. The dictionary is filled from the
// table language_dictionary; the current language and its right-to-left flag come from
// the first row of language_settings. Both are read on the first call of any entry point
// made while the application has a database, and never again (the dictionary is refilled
// only by loadLanguageDictionary). Without a database every entry point still answers
// (captions show as themselves, trimmed) and tries to load again on its next call.
// Everything here runs on the user-interface thread; nothing is ever shown to the user
// on failure.

// The eleven languages, in the order of the table's columns and the dialog's fields.
constexpr int languageCount = 11;
extern const char16_t* const languageKeys[languageCount];

// The label's translation, trimmed; the label itself, trimmed, when the dictionary has no
// text for it (so the result is empty only for a label of blanks).
tyxString translate(const tyxString& label);

// A count that moves whenever the shown text of any caption may have changed (the
// dictionary loaded again, a translation stored, the service shut down); loads the
// settings first, as the other entry points do. TranslatedCaption keeps a translation
// until it moves.
unsigned languageChanges();

// True when the current language reads right to left (is_right_to_left "Y").
bool isRightToLeft();

// Offers "Change Text" and "Reset To Default Text" at the screen point, over the
// component's window (straight to the change without the menu), and runs the chosen edit
// of the caption's stored translations; 1 when the caption's text changed and the caller
// must repaint, else 0.
int editLabelTranslation(tyxComponent* component, const tyxPoint& point, const tyxString& label, bool withMenu);

// 0 without a database (nothing changes). Otherwise reads the settings (defaults when the
// table is missing or empty), marks them loaded and returns loadLanguageDictionary().
int loadLanguageSettings();
// Refills the dictionary from language_dictionary; 0 without a database or when no
// recordset could be made, else the result of closing the recordset.
int loadLanguageDictionary();

// Stores one label's shown text in the table (a new row when the label has none) and in
// the dictionary. Nothing without a database or for a translation that is only blanks.
void setTranslation(const tyxString& label, const tyxString& translation);
// Fills values with the label's eleven language texts, keyed by languageKeys; always 0.
int loadLabelTranslations(const tyxString& label, tyxDictionary& values);
// Writes the label's row from values: english always (the normalised label when empty),
// the other languages only where values has a text; the translation column and the
// dictionary get the current language's text. The result of the row update; 0 when
// nothing could be written.
int saveLabelTranslations(const tyxString& label, tyxDictionary& values);

// Creates language_settings and language_dictionary with the standard columns when they
// are missing; 1 when both exist afterwards. Part of the schema of a new database.
int createLanguageTables(IDatabase& database);

// The process-wide dictionary, built on first use.
tyxLanguageDictionary& theLanguageDictionary();
// The current language name as read from the settings (empty when none).
tyxString currentLanguageName();
// Drops the dictionary and the settings; the next entry point starts unloaded. Called
// once at shut-down (and by test fixtures).
void shutDownLanguageService();
