#pragma once
#include "framework/core/tyxString.h"
#include "framework/database/tyxStringPair.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The INSERT and UPDATE texts of row writes by their shape (the kind of write, the table and
// the names of the fields set, in order), made once per shape instead of on every write. The
// prepared statements themselves stay with the connection, kept by these texts. The texts
// depend on the table's columns only through their names and number types, so a schema
// change drops them all (forget).
class WriteStatementTexts {
public:
    enum class Kind : char16_t { Insert = u'I', Update = u'U' };

    struct Shape {
        // The fields, by their index in the write, that the text binds after its own leading
        // values, and whether each binds as a number.
        std::vector<std::size_t> written;
        std::vector<std::uint8_t> numeric;
        tyxString sql;
        std::string sqlUtf8;
    };

    // The shape kept for this write, or null when it was not made yet.
    const Shape* find(Kind kind, const tyxString& table, const std::vector<tyxStringPair>& fields);
    // Keeps a made shape for the write that find did not know; returns the kept one.
    const Shape& keep(Kind kind, const tyxString& table, const std::vector<tyxStringPair>& fields, Shape shape);
    void forget() { m_shapes.clear(); }
    std::size_t size() const { return m_shapes.size(); }

private:
    // kind, table and the field names, each ended by a 0: one lookup, no list compare.
    void makeKey(Kind kind, const tyxString& table, const std::vector<tyxStringPair>& fields);

    // Shapes kept at most; past that they are all dropped and made again as they come
    // (a program writes a few dozen shapes, a long import of varying ones must not grow).
    static constexpr std::size_t capacity = 512;

    std::unordered_map<std::u16string, Shape> m_shapes;
    // The key of the latest lookup, built in place to keep its room.
    std::u16string m_key;
};
