#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDictionary.h"

// The translations of user-interface captions: keys are normalised caption texts,
// values the texts shown in their place. Every key is the output of normalizeKey and at
// most maxLength characters; so is every value. The process-wide instance is
// theLanguageDictionary() (LanguageService.h).
class tyxLanguageDictionary : public tyxDictionary {
public:
    static constexpr int maxLength = 99;

    tyxLanguageDictionary();
    ~tyxLanguageDictionary() override;

    // The key form of a caption. ASCII letters, digits and ! # $ % & ( ) * + , - . / : ;
    // < = > ? @ [ \ ] _ { | } ~ ` are kept; every run of other characters (blanks, quotes,
    // the apostrophe, the caret, control characters, anything outside ASCII) becomes one
    // blank; the result is trimmed and loses one trailing ':'. Unlike the core's
    // normalizeDictionaryKey the ampersand is kept, so "Tax & Fees" and "Tax Fees" are
    // two captions.
    static tyxString normalizeKey(const tyxString& text);

    // The text to show for a caption: the entry's text, trimmed, with the caption's
    // trailing ':' carried over; the caption itself, untouched, when there is no entry;
    // the empty text for a caption that normalises to nothing.
    tyxString lookup(const tyxString& text) const;
    // Normalises and cuts the key, cuts the value, and stores the pair unless the stored
    // value already equals it ignoring case. An empty value is stored as an empty entry.
    void storeTranslation(const tyxString& key, const tyxString& value);
};
