#pragma once
#include <cstddef>

// SQLite's own text of a REAL value (what sqlite3_column_text gives: "%!.15g", so 2.0
// reads "2.0" and 1e20 "1.0e+20"), written into out (at least realTextCapacity bytes,
// no terminating 0); returns the length. Most stored prices and amounts are made
// without SQLite's printf; every other value is left to it, so the text is always the one
// SQLite itself would make.
constexpr std::size_t realTextCapacity = 40;
std::size_t sqliteRealText(double value, char* out);
