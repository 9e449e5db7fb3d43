#pragma once
#include "framework/core/tyxString.h"

#include <vector>

class IDatabase;

// The common shape of every record class: the row's key and its number come first, then
// one member per own column (declared by the class's RecordTable schema). A record is a
// plain value: it holds no database pointer, no handle and no state beyond its members;
// each operation asks the application object for the database and gives back every
// recordset handle it opened before it returns.
class TableRecord {
public:
    tyxString getUid() const { return tyxuid; }
    tyxString getNativeId() const { return NativeID; }

    // The row key (at most 40 characters); empty until the record is stored or loaded.
    tyxString tyxuid;
    // The row's auto-number as decimal text, the number users see on documents.
    tyxString NativeID;

    // The application's database, or null before start-up has made one (every record
    // operation then fails with 0).
    static IDatabase* database();

    // Two keys name the same row (keys compare ignoring letter case); an empty key is a
    // record not yet stored and names no row.
    static bool sameRow(const tyxString& key, const tyxString& otherKey);

    // One statement on the rows of table whose tyxuid is key: a hard delete, or isactive
    // set to "N" with nothing else changed. The statement's result (1 also when no row
    // matched).
    static int removeRow(const tyxString& table, const tyxString& key);
    static int deactivateRow(const tyxString& table, const tyxString& key);

    // The rule for a percent read from a row: one outside 0 to 100 is taken as 0.
    static void keepPercent(double& rate);
    // A stored amount as tyxString::toDouble reads it; a plain decimal of at most 15
    // digits ("-12.50") is worked out directly (one exact division, so the very same
    // number), anything else goes through toDouble.
    static double amountFromText(std::u16string_view text);
    static double amountFromText(const tyxString& text) { return amountFromText(text.view()); }
    // A stored text that is a number ("2", "2.5", "-1.25e+3") equal to the written amount:
    // an engine may give the number back in another spelling. Empty or other text is not.
    static bool sameStoredNumber(const tyxString& stored, const tyxString& written);
    // The same against the text tyxString::fromDouble(value, decimals) would write.
    static bool sameStoredAmount(const tyxString& stored, double value, int decimals);

    // One own column as the database layer creates it.
    struct ColumnDeclaration {
        const char16_t* name;
        // "varchar" or "decimal".
        const char16_t* type;
        // The varchar length; 0 for decimal.
        int length;
    };
    // The table with the standard columns, then each column it lacks, then a plain index
    // per entry of indexes. No result is looked at, so it runs safely on a database that
    // has the table (existing rows and columns stay). Returns 1.
    static int createTableWithColumns(IDatabase* db, const tyxString& table,
                                      const std::vector<ColumnDeclaration>& columns,
                                      const std::vector<const char16_t*>& indexes);

protected:
    TableRecord() = default;
    void clearKeys();
    // The validation of a required text: false with message in error when value is empty.
    static bool requireText(const tyxString& value, const char16_t* message, tyxString& error);
};
