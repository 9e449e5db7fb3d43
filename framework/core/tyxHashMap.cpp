#include "framework/core/tyxHashMap.h"

tyxHashMap::tyxHashMap() = default;
tyxHashMap::~tyxHashMap() = default;

bool tyxHashMap::put(const tyxString& key, const std::vector<tyxString>& values)
{
    if (values.empty())
        return false;
    tyxString joined(values.front());
    for (std::size_t i = 1; i < values.size(); ++i)
        joined.append(separator).append(values[i]);
    m_entries.erase(key);
    m_entries.emplace(key, std::move(joined));
    return true;
}

bool tyxHashMap::get(const tyxString& key, std::vector<tyxString>& values) const
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return false;
    found->second.split(values, tyxString(separator));
    return !values.empty();
}

bool tyxHashMap::contains(const tyxString& key) const { return m_entries.find(key) != m_entries.end(); }

void tyxHashMap::clear() { m_entries.clear(); }

int tyxHashMap::count() const { return static_cast<int>(m_entries.size()); }
