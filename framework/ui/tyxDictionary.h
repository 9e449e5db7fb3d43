#pragma once
#include "framework/core/tyxHashMap.h"
#include "framework/core/tyxString.h"

// A small text-to-text map. Keys compare ignoring the case of A-Z, so "Save", "SAVE" and
// "save" are one key; an absent or empty key reads as the empty text.
class tyxDictionary {
public:
    tyxDictionary();
    virtual ~tyxDictionary();

    // False for an empty key.
    bool contains(const tyxString& key) const;
    // The stored value; only the text before a "~|~" in it survives the map's list form.
    tyxString getValue(const tyxString& key) const;
    // An empty key is ignored; an entry equal ignoring case is replaced, the new
    // spelling of the key kept.
    void setValue(const tyxString& key, const tyxString& value);
    void clear();
    int count() const;

private:
    tyxHashMap entries;
};
