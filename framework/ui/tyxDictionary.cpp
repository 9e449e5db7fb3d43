#include "framework/ui/tyxDictionary.h"

#include <vector>

tyxDictionary::tyxDictionary() = default;
tyxDictionary::~tyxDictionary() = default;

bool tyxDictionary::contains(const tyxString& key) const
{
    return !key.isEmpty() && entries.contains(key);
}

tyxString tyxDictionary::getValue(const tyxString& key) const
{
    if (key.isEmpty())
        return tyxString();
    std::vector<tyxString> values;
    if (!entries.get(key, values) || values.empty())
        return tyxString();
    return values.front();
}

void tyxDictionary::setValue(const tyxString& key, const tyxString& value)
{
    if (key.isEmpty())
        return;
    // The map refuses an empty list, not an empty text: a list of one empty value is
    // how an empty translation is kept.
    entries.put(key, std::vector<tyxString>{value});
}

void tyxDictionary::clear() { entries.clear(); }

int tyxDictionary::count() const { return entries.count(); }
