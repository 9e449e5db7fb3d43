/*
 * Keeps statement shapes in one map, keyed by kind, table and field names but not by field values.
 * A write asks find first and, on null, makes the shape and hands it to keep.
 */
#include "framework/database/WriteStatementTexts.h"

#include <utility>

// The 0 after each name keeps lists apart: without it, fields "ab", "c" and "a", "bc" would share
// a key.
void WriteStatementTexts::makeKey(Kind kind, const tyxString& table, const std::vector<tyxStringPair>& fields)
{
    m_key.clear();
    m_key += static_cast<char16_t>(kind);
    m_key.append(table.c_str(), static_cast<std::size_t>(table.length()));
    m_key += u'\0';
    for (const tyxStringPair& field : fields) {
        m_key.append(field.name.c_str(), static_cast<std::size_t>(field.name.length()));
        m_key += u'\0';
    }
}

const WriteStatementTexts::Shape* WriteStatementTexts::find(Kind kind, const tyxString& table,
                                                            const std::vector<tyxStringPair>& fields)
{
    makeKey(kind, table, fields);
    const auto found = m_shapes.find(m_key);
    return found == m_shapes.end() ? nullptr : &found->second;
}

const WriteStatementTexts::Shape& WriteStatementTexts::keep(Kind kind, const tyxString& table,
                                                            const std::vector<tyxStringPair>& fields, Shape shape)
{
    makeKey(kind, table, fields);
    // Clearing comes before the insert so the new shape survives; it invalidates every pointer and
    // reference returned earlier.
    if (m_shapes.size() >= capacity)
        m_shapes.clear();
    return m_shapes.insert_or_assign(m_key, std::move(shape)).first->second;
}
