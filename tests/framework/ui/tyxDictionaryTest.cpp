/*
 * Checks a string map whose keys ignore case and the translation dictionary that cleans its keys
 * before storing or looking up. Each test fills a fresh dictionary, then compares results as
 * UTF-8. Captions and stored keys pass through the same normalisation, so differently spaced or
 * cased captions reach one entry.
 */
#include "framework/ui/tyxDictionary.h"
#include "framework/ui/tyxLanguageDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string utf8(const tyxString& text) { return text.toUtf8(); }

TEST(tyxDictionary, KeysIgnoreCaseAndAbsentKeysReadEmpty)
{
    tyxDictionary dictionary;
    dictionary.setValue(u"Total", u"A");
    // Differs from the previous key only in case, so it replaces "A" with "B" and the count stays
    // 1. The empty key stored next is dropped without an error.
    dictionary.setValue(u"TOTAL", u"B");
    dictionary.setValue(u"", u"ignored");
    EXPECT_EQ(dictionary.count(), 1);
    EXPECT_EQ(utf8(dictionary.getValue(u"total")), "B");
    EXPECT_TRUE(dictionary.contains(u"ToTaL"));
    EXPECT_FALSE(dictionary.contains(u""));
    EXPECT_EQ(utf8(dictionary.getValue(u"missing")), "");
    EXPECT_EQ(utf8(dictionary.getValue(u"")), "");

    // The map's list form cuts a value at its first separator; an empty value is kept.
    dictionary.setValue(u"joined", u"first~|~second");
    EXPECT_EQ(utf8(dictionary.getValue(u"joined")), "first");
    dictionary.setValue(u"empty", u"");
    EXPECT_TRUE(dictionary.contains(u"empty"));
    EXPECT_EQ(utf8(dictionary.getValue(u"empty")), "");

    dictionary.clear();
    EXPECT_EQ(dictionary.count(), 0);
}

TEST(tyxLanguageDictionary, NormalizesKeys)
{
    struct Case {
        const char16_t* text;
        const char* key;
    };
    // Characters outside the key set turn into blanks, runs of blanks shrink to one, the ends are
    // trimmed and a single closing colon goes. The accented letter in the café row thus leaves two
    // blanks that merge into one, and "::" keeps its first colon.
    const std::vector<Case> cases = {
        {u"", ""},
        {u" Customer   Name: ", "Customer Name"},
        {u"Price (USD):", "Price (USD)"},
        {u"Tax & Fees:", "Tax & Fees"}, // the ampersand stays a key character here
        {u"Don't", "Don t"},
        {u"::", ":"},
        {u"Caf\u00e9 au lait", "Caf au lait"},
        {u"\"quoted\"^", "quoted"},
        {u"a\tb\r\nc", "a b c"},
        {u"!#$%&()*+,-./:;<=>?@[\\]_{|}~`", "!#$%&()*+,-./:;<=>?@[\\]_{|}~`"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.text)));
        EXPECT_EQ(utf8(tyxLanguageDictionary::normalizeKey(c.text)), c.key);
    }
}

TEST(tyxLanguageDictionary, LookupCarriesTheColonAndFallsBackToTheText)
{
    tyxLanguageDictionary dictionary;
    dictionary.storeTranslation(u"Customer Name", u"  Nombre del cliente ");
    // Stored under "Total", because the key loses its colon, while the value keeps the colon it
    // was given.
    dictionary.storeTranslation(u"Total:", u"Suma:");
    dictionary.storeTranslation(u"Blank", u"");

    struct Case {
        const char16_t* text;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {u"Customer Name:", "Nombre del cliente:"},
        {u"  customer   name  ", "Nombre del cliente"},
        {u"TOTAL:", "Suma:"},                  // no second colon
        {u"Total", "Suma:"},                   // the entry's own colon stays
        {u"  Not there  ", "  Not there  "},   // unchanged, blanks included
        {u"Blank:", ""},                       // an empty entry yields the empty text
        {u"   ", ""},
        {u"\u00e9\u00e8 ''", ""},              // only characters that become blanks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.text)));
        EXPECT_EQ(utf8(dictionary.lookup(c.text)), c.shown);
    }
}

TEST(tyxLanguageDictionary, StoringNormalisesCutsAndKeepsTheSpelling)
{
    tyxLanguageDictionary dictionary;
    dictionary.storeTranslation(u"  ", u"nothing");
    EXPECT_EQ(dictionary.count(), 0);

    dictionary.storeTranslation(u"Save", u"Guardar");
    // The key normalises to the same entry as "Save". A value that differs only in case does not
    // overwrite the first spelling, whereas "Salvar" below does.
    dictionary.storeTranslation(u"SAVE:", u"GUARDAR"); // equal ignoring case: kept
    EXPECT_EQ(dictionary.count(), 1);
    EXPECT_EQ(utf8(dictionary.getValue(u"save")), "Guardar");
    dictionary.storeTranslation(u"save", u"Salvar");
    EXPECT_EQ(utf8(dictionary.getValue(u"Save")), "Salvar");

    const std::u16string longKey(150, u'k');
    const std::u16string longValue(120, u'v');
    dictionary.storeTranslation(tyxString(std::u16string_view(longKey)), tyxString(std::u16string_view(longValue)));
    // Key and value are both cut to 99 characters: 150 and 120 go in, 99 and 99 are kept.
    // contains() takes the key as given, so the full 150 characters miss, while lookup() reaches
    // the cut entry.
    const tyxString cutKey(std::u16string_view(longKey).substr(0, 99));
    ASSERT_TRUE(dictionary.contains(cutKey));
    EXPECT_EQ(dictionary.getValue(cutKey).length(), 99);
    EXPECT_FALSE(dictionary.contains(tyxString(std::u16string_view(longKey))));
    // The long caption itself still finds its translation.
    EXPECT_EQ(dictionary.lookup(tyxString(std::u16string_view(longKey))).length(), 99);
}

} // namespace
