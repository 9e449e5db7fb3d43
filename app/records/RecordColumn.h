#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxString.h"

#include <functional>
#include <variant>

// How a column is held in memory and turned into the text the database stores.
enum class ColumnKind {
    Text,       // tyxString, written and read unchanged
    Flag,       // bool, "Y" / "N"; true when the text equals "Y" ignoring case
    FlagNumber, // int used as a truth value, "Y" when non-zero
    Amount,     // double in a decimal column, written with two decimals
    PreciseAmount, // double in a decimal column, written unrounded with six decimals
    Whole,      // 32-bit integer in a decimal column, written as plain digits
    Color,      // tyxColor, "r,g,b"; a text that does not parse leaves the clear value
    Enciphered  // tyxString plain in memory, stored through the field cipher
};

// Which statements write a column. Most are written by every save; a few move only through
// their own operations (a balance, a stock count, a sort order) and must never be written
// back from a record that may have been loaded before they moved.
enum class ColumnWrite {
    Always,
    OnInsert, // written by the insert of a new row, never by an update
    Never,    // read by load, written only by its own operations
    Declared  // created with the table; the record neither reads nor writes it
};

// One own column of a table: its name, its declared type and length, and the member of the
// record class R that holds it.
template <class R>
struct RecordColumn {
    using Member = std::variant<std::monostate, tyxString R::*, bool R::*, int R::*, double R::*, tyxColor R::*>;

    const char16_t* name;
    ColumnKind kind;
    // The varchar length; 0 for a decimal column.
    int length;
    Member member;
    ColumnWrite write = ColumnWrite::Always;
    // A column bound to one element of an array member (member then holds monostate): the
    // text or the amount of the record it reads and writes.
    std::function<tyxString&(R&)> textElement = {};
    std::function<double&(R&)> amountElement = {};

    bool isDecimal() const
    {
        return kind == ColumnKind::Amount || kind == ColumnKind::PreciseAmount || kind == ColumnKind::Whole;
    }
    bool isElement() const { return textElement || amountElement; }
    bool isRead() const { return write != ColumnWrite::Declared; }
    bool isWritten(bool inserting) const
    {
        return write == ColumnWrite::Always || (inserting && write == ColumnWrite::OnInsert);
    }
};
