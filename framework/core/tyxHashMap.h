#pragma once
#include "framework/core/tyxString.h"

#include <map>
#include <vector>

// An ordered map from text keys to lists of texts, in which the language dictionaries keep
// their entries. Keys are ordered and matched ignoring the case of A-Z, so "Name" and
// "NAME" are one key. A list is stored as one text joined with "~|~"; an empty list is
// never stored.
class tyxHashMap {
public:
    tyxHashMap();
    virtual ~tyxHashMap();

    // False and no change for an empty list. Otherwise replaces any entry with the same
    // key (the new key's spelling is kept) and returns true.
    bool put(const tyxString& key, const std::vector<tyxString>& values);
    // False when the key is absent (values is then left as it was). Otherwise values gets
    // the stored list, split at "~|~", and the result is whether it came out non-empty.
    bool get(const tyxString& key, std::vector<tyxString>& values) const;
    bool contains(const tyxString& key) const;
    void clear();
    int count() const;

    static constexpr const char16_t* separator = u"~|~";

private:
    std::map<tyxString, tyxString, tyxStringLessIgnoreCase> m_entries;
};
