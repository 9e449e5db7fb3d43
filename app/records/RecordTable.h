#pragma once
#include "app/records/RecordSchema.h"
#include "app/records/RecordTransaction.h"
#include "app/records/RecordsetHandle.h"
#include "app/records/TableRecord.h"
#include "framework/core/FieldCipher.h"
#include "framework/database/IDatabase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

// The record pattern shared by every record class R, which derives from RecordTable<R>
// and declares its table once, in `static const RecordSchema<R>& schema()`. From that list
// come the table creation, load, and the column values of insert and update, so no class
// repeats the plumbing. R may hide `int clear()` (calling clearColumns, then setting its
// own defaults), supplies its validations in `save`, and may hide `afterLoad()` for rules
// that run after the columns are read. Finders, loadActive, remove and deactivate are
// protected here: a class makes public (with a using-declaration) only those its table
// has.
//
// Saves that move a balance or stock, and removeTakingBack, run in a RecordTransaction,
// which joins one already open: composite records wrap several saves in one of their own.
template <class R>
class RecordTable : public TableRecord {
public:
    using Column = RecordColumn<R>;
    using Schema = RecordSchema<R>;

    static tyxString getTableName() { return tyxString(R::schema().table); }
    // Creates the table, appends the columns it lacks and the indexes. No result is
    // looked at, so it runs safely on a database that has the table; returns 1.
    static int createTable(IDatabase* db) { return createTable(db, R::schema()); }
    // The same for another table whose rows R holds (the same columns under another name).
    static int createTable(IDatabase* db, const Schema& schema);
    // Keys and every column member empty, 0, false or black; returns 1. A class whose
    // table names other defaults hides it with its own (which calls clearColumns first).
    int clear()
    {
        clearColumns();
        return 1;
    }
    // Fills the record from the current row of an open recordset; the handle stays open
    // on that row. A column the table does not have leaves its member at the clear value.
    int load(int handle);
    // Rounds every amount member to what its column stores (two decimals, halves away
    // from zero), so what a save prices, sums or moves is what a later read of the row
    // gives back.
    void roundToStoredAmounts();
    // The columns a load reads, in order: tyxuid, NativeID, then the schema's read columns.
    static const std::vector<tyxString>& loadColumnNames();
    // The columns an update writes, in the order of changedColumnValues' stored texts.
    static const std::vector<tyxString>& updateColumnNames();
    // The columns an update would write whose value differs from the stored row's, with the
    // values to write: stored holds the row's texts as a read gives them, in the order of
    // updateColumnNames. An amount stored as another spelling of the same number ("2" for
    // "2.00") is the same; a missing or unreadable one differs, as does any other text that
    // is not the very same. False when a value cannot be had, as writeColumnValues.
    bool changedColumnValues(const std::vector<tyxString>& stored, std::vector<tyxStringPair>& out,
                             tyxString& error) const;

protected:
    struct Filter {
        const char16_t* column;
        tyxString value;
        const char16_t* operatorText = u"=";
    };

    // --- Column declarations for schema() ------------------------------------------------
    static Column text(const char16_t* name, int length, tyxString R::*member)
    {
        return Column{name, ColumnKind::Text, length, member};
    }
    static Column flag(const char16_t* name, int length, bool R::*member)
    {
        return Column{name, ColumnKind::Flag, length, member};
    }
    static Column flagNumber(const char16_t* name, int length, int R::*member)
    {
        return Column{name, ColumnKind::FlagNumber, length, member};
    }
    static Column amount(const char16_t* name, double R::*member, ColumnWrite write = ColumnWrite::Always)
    {
        return Column{name, ColumnKind::Amount, 0, member, write};
    }
    // An amount written unrounded with six decimals (1250.5 as 1250.500000).
    static Column preciseAmount(const char16_t* name, double R::*member)
    {
        return Column{name, ColumnKind::PreciseAmount, 0, member};
    }
    // Columns bound to one element of an array member, element giving it for a record.
    static Column textElement(const char16_t* name, int length, std::function<tyxString&(R&)> element)
    {
        Column column{name, ColumnKind::Text, length, std::monostate{}};
        column.textElement = std::move(element);
        return column;
    }
    static Column amountElement(const char16_t* name, std::function<double&(R&)> element)
    {
        Column column{name, ColumnKind::Amount, 0, std::monostate{}};
        column.amountElement = std::move(element);
        return column;
    }
    static Column whole(const char16_t* name, int R::*member, ColumnWrite write = ColumnWrite::Always)
    {
        return Column{name, ColumnKind::Whole, 0, member, write};
    }
    static Column color(const char16_t* name, int length, tyxColor R::*member)
    {
        return Column{name, ColumnKind::Color, length, member};
    }
    static Column enciphered(const char16_t* name, int length, tyxString R::*member)
    {
        return Column{name, ColumnKind::Enciphered, length, member};
    }
    // A text column that is created with the table and otherwise left alone.
    static Column declared(const char16_t* name, int length)
    {
        return Column{name, ColumnKind::Text, length, std::monostate{}, ColumnWrite::Declared};
    }

    // --- Operations the record classes build on ------------------------------------------
    // Clears the record, then loads the first active row matching every filter (text
    // columns compare ignoring case) in the default order, newest update first, with one
    // statement that reads that row alone. count, when given, receives the number of
    // matching rows (0 when none is found), at the cost of a count.
    int findWhere(std::initializer_list<Filter> filters, std::int64_t* count = nullptr);
    // findWhere that also reads the row's updatedatetime into stamp, in the same statement
    // (empty when NULL); stamp is left as it was when no row is found.
    int findWhereWithStamp(std::initializer_list<Filter> filters, tyxString& stamp);
    int findByUid(const tyxString& uid) { return findWhere({{u"tyxuid", uid}}); }
    int loadActive() { return findWhere({{u"isActive", u"N", u"<>"}}); }
    // Inserts when tyxuid is empty, else updates the active row with that key. error is
    // written only on failure, with the database's text when the write is refused; left
    // as it was when no handle is had or the row to update is gone.
    int saveRow(tyxString& error);
    static int remove(const tyxString& key) { return removeRow(getTableName(), key); }
    static int deactivate(const tyxString& key) { return deactivateRow(getTableName(), key); }
    // remove in a transaction (its own, or joining one open) that also gives takeBack the
    // record loaded from the row, when an active row had the key, after the delete: for
    // the moves the row made. takeBack returns false when a move was refused, which
    // fails the removal. 1 also when no row has the key.
    template <class TakeBack>
    static int removeTakingBack(const tyxString& key, TakeBack takeBack);
    // True when an active row has every column equal to its value, by the database's plain
    // equality (the duplicate rule of new rows).
    static bool activeRowExists(std::initializer_list<std::pair<const char16_t*, tyxString>> columns);
    // The duplicate rule of new rows: a record not yet stored that equals an active row in
    // every given column is refused with "Record Already Exists". An update is not tested.
    bool isDuplicateOfActiveRow(std::initializer_list<std::pair<const char16_t*, tyxString>> columns,
                                tyxString& error) const;
    // The rule of the tables of people (customers, staff), over R's FirstName, LastName,
    // AddressLine1 and AddressLine2: both names are required ("First name is not set",
    // "Last name is not set"), and a new person equal to an active one in all four is a
    // duplicate.
    bool checkPersonNames(tyxString& error) const;
    // Every active row matching the filters, loaded in the order of orderColumn ascending
    // (empty: the one updated last first). False when the rows cannot be read; out then
    // holds what was read before.
    static bool listWhere(std::initializer_list<Filter> filters, std::vector<R>& out,
                          const tyxString& orderColumn = tyxString());
    // Loads the one active row matching the filters, read straight into the record by one
    // statement in no order: 1 when exactly one matches. 0 when none or several do (the
    // record then cleared) or the rows cannot be read (the record left as it was unless
    // rows came before the failure). matches, when given, receives how many matched (0
    // when unread).
    int findOnlyWhere(std::initializer_list<Filter> filters, int* matches = nullptr);
    // Sets the columns an insert (or an update) writes on the current row of handle. False
    // when a value cannot be had (an enciphered column without a key), with error set and
    // nothing written.
    bool writeColumnValues(IDatabase* db, int handle, bool inserting, tyxString& error) const;

    // A copy whose amounts are rounded to cents, as a save writes them: what follows from
    // the row (a credit, a charge) is then what a later take-back reads from it.
    R roundedAsStored() const;

    // Keys empty, every column member empty, 0, false or black.
    void clearColumns();
    void afterLoad() {}

private:
    R& self() { return static_cast<R&>(*this); }
    void readColumn(IDatabase* db, int handle, const Column& column);
    // Sets the column's member from its stored text.
    void applyColumnText(const Column& column, tyxString&& value);
    // The same from a text that ends with a 0 after length characters; a text member
    // keeps its room.
    void applyColumnText(const Column& column, const char16_t* text, std::size_t length);
    // Sets tyxuid (0), NativeID (1) or a read column (2 on) in the order of loadColumnNames.
    void applyLoadedValue(std::size_t index, const char16_t* text, std::size_t length);
    static std::vector<RecordsetFilter> conditionsOf(std::initializer_list<Filter> filters);
    // The text a save writes; false when an enciphered value cannot be enciphered.
    bool columnText(const Column& column, tyxString& out, tyxString& error) const;
    // The column texts an insert (or an update) writes, in the column order.
    bool columnValues(bool inserting, std::vector<std::pair<const tyxString*, tyxString>>& out,
                      tyxString& error) const;
    // The schema's column names as texts, in the schema's order, made once: a write hands
    // them to the database without making a text of each name for each row.
    static const std::vector<tyxString>& columnNameTexts();
};

template <class R>
int RecordTable<R>::createTable(IDatabase* db, const Schema& schema)
{
    std::vector<ColumnDeclaration> columns;
    for (const Column& column : schema.columns)
        columns.push_back({column.name, column.isDecimal() ? u"decimal" : u"varchar", column.length});
    createTableWithColumns(db, schema.table, columns, schema.indexes);
    // Made when missing, so a database from before gains them too.
    if (db) {
        db->createCaseIgnoringIndex(schema.table, u"tyxuid");
        for (const char16_t* column : schema.caseIgnoringIndexes)
            db->createCaseIgnoringIndex(schema.table, column);
        for (const std::vector<const char16_t*>& index : schema.multiColumnIndexes)
            db->createIndexOnColumns(schema.table, std::vector<tyxString>(index.begin(), index.end()));
    }
    return 1;
}

template <class R>
const std::vector<tyxString>& RecordTable<R>::loadColumnNames()
{
    static const std::vector<tyxString> names = [] {
        std::vector<tyxString> list{tyxString(u"tyxuid"), tyxString(u"NativeID")};
        for (const Column& column : R::schema().columns)
            if (column.isRead())
                list.emplace_back(column.name);
        return list;
    }();
    return names;
}

template <class R>
std::vector<RecordsetFilter> RecordTable<R>::conditionsOf(std::initializer_list<Filter> filters)
{
    std::vector<RecordsetFilter> conditions;
    conditions.reserve(filters.size());
    for (const Filter& filter : filters)
        conditions.emplace_back(filter.column, filter.operatorText, filter.value, 0, 0);
    return conditions;
}

template <class R>
int RecordTable<R>::load(int handle)
{
    R& record = self();
    record.clear();
    IDatabase* db = database();
    if (!db)
        return 1;
    db->RecordsetGetFieldValue(handle, u"tyxuid", tyxuid);
    db->RecordsetGetFieldValue(handle, u"NativeID", NativeID);
    for (const Column& column : R::schema().columns)
        if (column.isRead())
            readColumn(db, handle, column);
    record.afterLoad();
    return 1;
}

template <class R>
void RecordTable<R>::readColumn(IDatabase* db, int handle, const Column& column)
{
    tyxString value;
    if (db->RecordsetGetFieldValue(handle, column.name, value))
        applyColumnText(column, std::move(value));
}

template <class R>
void RecordTable<R>::applyColumnText(const Column& column, tyxString&& value)
{
    R& record = self();
    if (column.textElement) {
        column.textElement(record) = std::move(value);
        return;
    }
    if (column.amountElement) {
        column.amountElement(record) = amountFromText(value);
        return;
    }
    switch (column.kind) {
    case ColumnKind::Text:
        record.*std::get<tyxString R::*>(column.member) = std::move(value);
        break;
    case ColumnKind::Flag:
        record.*std::get<bool R::*>(column.member) = value.equalsIgnoreCase(u"Y");
        break;
    case ColumnKind::FlagNumber:
        record.*std::get<int R::*>(column.member) = value.equalsIgnoreCase(u"Y") ? 1 : 0;
        break;
    case ColumnKind::Amount:
    case ColumnKind::PreciseAmount:
        record.*std::get<double R::*>(column.member) = amountFromText(value);
        break;
    case ColumnKind::Whole:
        record.*std::get<int R::*>(column.member) = static_cast<int>(value.toLong());
        break;
    case ColumnKind::Color:
        parseColor(value, record.*std::get<tyxColor R::*>(column.member));
        break;
    case ColumnKind::Enciphered:
        // A value typed in by hand before the column was enciphered stays as it is.
        record.*std::get<tyxString R::*>(column.member) = decryptIfEnciphered(value);
        break;
    }
}

template <class R>
void RecordTable<R>::applyColumnText(const Column& column, const char16_t* text, std::size_t length)
{
    R& record = self();
    const std::u16string_view value(text, length);
    if (column.isElement()) {
        applyColumnText(column, tyxString(value));
        return;
    }
    const bool isYes = length == 1 && (text[0] == u'Y' || text[0] == u'y');
    if (column.textElement || column.amountElement) {
        applyColumnText(column, tyxString(value));
        return;
    }
    switch (column.kind) {
    case ColumnKind::Text: {
        tyxString& member = record.*std::get<tyxString R::*>(column.member);
        // A text holding a 0 of its own is copied whole.
        if (std::char_traits<char16_t>::length(text) == length)
            member = text;
        else
            member = tyxString(value);
        break;
    }
    case ColumnKind::Flag:
        record.*std::get<bool R::*>(column.member) = isYes;
        break;
    case ColumnKind::FlagNumber:
        record.*std::get<int R::*>(column.member) = isYes ? 1 : 0;
        break;
    case ColumnKind::Amount:
    case ColumnKind::PreciseAmount:
        record.*std::get<double R::*>(column.member) = amountFromText(value);
        break;
    default:
        applyColumnText(column, tyxString(value));
        break;
    }
}

template <class R>
void RecordTable<R>::applyLoadedValue(std::size_t index, const char16_t* text, std::size_t length)
{
    // The read columns by their place in loadColumnNames, found once.
    static const std::vector<const Column*> readColumns = [] {
        std::vector<const Column*> list;
        for (const Column& column : R::schema().columns)
            if (column.isRead())
                list.push_back(&column);
        return list;
    }();
    if (index < 2) {
        tyxString& key = index == 0 ? tyxuid : NativeID;
        if (std::char_traits<char16_t>::length(text) == length)
            key = text;
        else
            key = tyxString(std::u16string_view(text, length));
    } else if (index - 2 < readColumns.size()) {
        applyColumnText(*readColumns[index - 2], text, length);
    }
}

template <class R>
int RecordTable<R>::findWhere(std::initializer_list<Filter> filters, std::int64_t* count)
{
    R& record = self();
    record.clear();
    if (count)
        *count = 0;
    IDatabase* db = database();
    if (!db)
        return 0;
    // A refused filter fails the read: it never widens the search to rows it was meant
    // to exclude. The values go straight into the cleared record.
    const std::vector<RecordsetFilter> conditions = conditionsOf(filters);
    std::vector<std::uint8_t> present;
    bool found = false;
    const int read = db->visitRows(getTableName(), conditions, loadColumnNames(), tyxString(), 0, 1, present,
                                   [&](std::size_t, std::size_t column, const char16_t* text, std::size_t length) {
                                       found = true;
                                       applyLoadedValue(column, text, length);
                                   });
    if (read != 1 || !found) {
        if (found)
            record.clear();
        return 0;
    }
    record.afterLoad();
    if (count)
        db->countRows(getTableName(), conditions, *count);
    return 1;
}

template <class R>
int RecordTable<R>::findWhereWithStamp(std::initializer_list<Filter> filters, tyxString& stamp)
{
    static const std::vector<tyxString> columns = [] {
        std::vector<tyxString> list = loadColumnNames();
        list.emplace_back(u"updatedatetime");
        return list;
    }();
    const std::size_t stampIndex = columns.size() - 1;
    R& record = self();
    record.clear();
    IDatabase* db = database();
    if (!db)
        return 0;
    std::vector<std::uint8_t> present;
    bool found = false;
    tyxString readStamp;
    const int read = db->visitRows(getTableName(), conditionsOf(filters), columns, tyxString(), 0, 1, present,
                                   [&](std::size_t, std::size_t column, const char16_t* text, std::size_t length) {
                                       found = true;
                                       if (column == stampIndex)
                                           readStamp = tyxString(std::u16string_view(text, length));
                                       else
                                           applyLoadedValue(column, text, length);
                                   });
    if (read != 1 || !found) {
        if (found)
            record.clear();
        return 0;
    }
    record.afterLoad();
    stamp = std::move(readStamp);
    return 1;
}

template <class R>
bool RecordTable<R>::columnText(const Column& column, tyxString& out, tyxString& error) const
{
    const R& record = static_cast<const R&>(*this);
    // The element accessors take the record as it is; nothing is changed through them here.
    if (column.textElement) {
        out = column.textElement(const_cast<R&>(record));
        return true;
    }
    if (column.amountElement) {
        out = tyxString::fromDouble(column.amountElement(const_cast<R&>(record)), 2);
        return true;
    }
    switch (column.kind) {
    case ColumnKind::Text:
        out = record.*std::get<tyxString R::*>(column.member);
        return true;
    case ColumnKind::Flag:
        out = (record.*std::get<bool R::*>(column.member)) ? u"Y" : u"N";
        return true;
    case ColumnKind::FlagNumber:
        out = (record.*std::get<int R::*>(column.member)) != 0 ? u"Y" : u"N";
        return true;
    case ColumnKind::Amount:
        out = tyxString::fromDouble(record.*std::get<double R::*>(column.member), 2);
        return true;
    case ColumnKind::PreciseAmount:
        out = tyxString::fromDouble(record.*std::get<double R::*>(column.member), 6);
        return true;
    case ColumnKind::Whole:
        out = tyxString::fromLong(record.*std::get<int R::*>(column.member));
        return true;
    case ColumnKind::Color:
        out = (record.*std::get<tyxColor R::*>(column.member)).toString();
        return true;
    case ColumnKind::Enciphered: {
        const tyxString& plain = record.*std::get<tyxString R::*>(column.member);
        encryptString(out, plain);
        // Without a key the cipher gives nothing; storing that would lose the value.
        if (!plain.isEmpty() && out.isEmpty()) {
            error = fieldCipherError();
            return false;
        }
        return true;
    }
    }
    return false;
}

template <class R>
const std::vector<tyxString>& RecordTable<R>::columnNameTexts()
{
    static const std::vector<tyxString> names = [] {
        std::vector<tyxString> list;
        for (const Column& column : R::schema().columns)
            list.emplace_back(column.name);
        return list;
    }();
    return names;
}

template <class R>
bool RecordTable<R>::columnValues(bool inserting, std::vector<std::pair<const tyxString*, tyxString>>& out,
                                  tyxString& error) const
{
    out.clear();
    const std::vector<tyxString>& names = columnNameTexts();
    const std::vector<Column>& columns = R::schema().columns;
    out.reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!columns[i].isWritten(inserting))
            continue;
        tyxString value;
        if (!columnText(columns[i], value, error))
            return false;
        out.emplace_back(&names[i], std::move(value));
    }
    return true;
}

template <class R>
bool RecordTable<R>::writeColumnValues(IDatabase* db, int handle, bool inserting, tyxString& error) const
{
    std::vector<std::pair<const tyxString*, tyxString>> values;
    if (!db || !columnValues(inserting, values, error))
        return false;
    for (auto& [column, value] : values)
        db->RecordsetSetFieldValue(handle, *column, std::move(value));
    return true;
}

template <class R>
const std::vector<tyxString>& RecordTable<R>::updateColumnNames()
{
    static const std::vector<tyxString> names = [] {
        std::vector<tyxString> list;
        for (const Column& column : R::schema().columns)
            if (column.isWritten(false))
                list.emplace_back(column.name);
        return list;
    }();
    return names;
}

template <class R>
bool RecordTable<R>::changedColumnValues(const std::vector<tyxString>& stored, std::vector<tyxStringPair>& out,
                                         tyxString& error) const
{
    out.clear();
    const R& record = static_cast<const R&>(*this);
    std::size_t index = 0;
    for (const Column& column : R::schema().columns) {
        if (!column.isWritten(false))
            continue;
        const tyxString* storedText = index < stored.size() ? &stored[index] : nullptr;
        ++index;
        // Amounts and plain texts are compared without making the text a write would.
        if (storedText && !column.isElement()) {
            if (column.kind == ColumnKind::Amount || column.kind == ColumnKind::PreciseAmount) {
                const double amount = record.*std::get<double R::*>(column.member);
                if (sameStoredAmount(*storedText, amount, column.kind == ColumnKind::Amount ? 2 : 6))
                    continue;
            } else if (column.kind == ColumnKind::Text) {
                if (*storedText == record.*std::get<tyxString R::*>(column.member))
                    continue;
            }
        }
        tyxString value;
        if (!columnText(column, value, error))
            return false;
        const bool isAmount = column.amountElement || column.kind == ColumnKind::Amount ||
                              column.kind == ColumnKind::PreciseAmount;
        const bool same = storedText && (isAmount ? sameStoredNumber(*storedText, value) : *storedText == value);
        if (!same)
            out.push_back({tyxString(column.name), std::move(value)});
    }
    return true;
}

template <class R>
int RecordTable<R>::saveRow(tyxString& error)
{
    IDatabase* db = database();
    const bool inserting = tyxuid.isEmpty();
    const Schema& schema = R::schema();
    // Every value is had before anything is opened, so a value that cannot be written
    // leaves the database untouched.
    std::vector<std::pair<const tyxString*, tyxString>> values;
    if (!columnValues(inserting, values, error))
        return 0;

    RecordsetHandle recordset(db);
    if (!recordset.isValid())
        return 0;
    const int handle = recordset.get();
    if (inserting) {
        if (db->RecordsetOpenNew(handle, schema.table) != 1 || db->RecordsetAddNew(handle) != 1)
            return 0;
    } else {
        if (db->RecordsetAddFilterColumn(handle, u"tyxuid", u"=", tyxuid, 0, 0) != 1 ||
            db->RecordsetOpen(handle, schema.table, u"", 1) != 1 || db->RecordsetMoveFirst(handle) != 1)
            return 0;
    }
    for (auto& [column, value] : values)
        db->RecordsetSetFieldValue(handle, *column, std::move(value));
    tyxString key;
    tyxString number;
    if (db->RecordsetUpdate(handle, key, number) != 1) {
        db->getLastError(error);
        return 0;
    }
    if (inserting)
        tyxuid = key;
    NativeID = number;
    return 1;
}

template <class R>
bool RecordTable<R>::isDuplicateOfActiveRow(std::initializer_list<std::pair<const char16_t*, tyxString>> columns,
                                            tyxString& error) const
{
    if (!tyxuid.isEmpty() || !activeRowExists(columns))
        return false;
    error = u"Record Already Exists";
    return true;
}

template <class R>
bool RecordTable<R>::checkPersonNames(tyxString& error) const
{
    const R& person = static_cast<const R&>(*this);
    if (!requireText(person.FirstName, u"First name is not set", error) ||
        !requireText(person.LastName, u"Last name is not set", error))
        return false;
    return !isDuplicateOfActiveRow({{u"FirstName", person.FirstName},
                                    {u"LastName", person.LastName},
                                    {u"AddressLine1", person.AddressLine1},
                                    {u"AddressLine2", person.AddressLine2}},
                                   error);
}

template <class R>
bool RecordTable<R>::listWhere(std::initializer_list<Filter> filters, std::vector<R>& out,
                               const tyxString& orderColumn)
{
    IDatabase* db = database();
    if (!db)
        return false;
    const std::size_t first = out.size();
    std::vector<std::uint8_t> present;
    const int read = db->visitRows(getTableName(), conditionsOf(filters), loadColumnNames(), orderColumn, 1, 0, present,
                                   [&](std::size_t row, std::size_t column, const char16_t* text, std::size_t length) {
                                       // A new record is cleared by its construction.
                                       while (out.size() <= first + row)
                                           out.emplace_back();
                                       out[first + row].applyLoadedValue(column, text, length);
                                   });
    if (read != 1) {
        out.resize(first);
        return false;
    }
    for (std::size_t i = first; i < out.size(); ++i)
        out[i].afterLoad();
    return true;
}

template <class R>
int RecordTable<R>::findOnlyWhere(std::initializer_list<Filter> filters, int* matches)
{
    R& record = self();
    if (matches)
        *matches = 0;
    IDatabase* db = database();
    if (!db)
        return 0;
    std::vector<std::uint8_t> present;
    std::size_t rows = 0;
    // Which row comes first does not matter: it is kept only when it is the only one.
    const int read = db->visitRows(getTableName(), conditionsOf(filters), loadColumnNames(), tyxString(),
                                   IDatabase::unordered, 0, present,
                                   [&](std::size_t row, std::size_t column, const char16_t* text, std::size_t length) {
                                       if (row >= rows) {
                                           rows = row + 1;
                                           if (row == 0)
                                               record.clear();
                                       }
                                       if (row == 0)
                                           applyLoadedValue(column, text, length);
                                   });
    if (read != 1 || rows != 1) {
        if (rows > 0 || read == 1)
            record.clear();
        if (matches && read == 1)
            *matches = static_cast<int>(rows);
        return 0;
    }
    if (matches)
        *matches = 1;
    record.afterLoad();
    return 1;
}

template <class R>
bool RecordTable<R>::activeRowExists(std::initializer_list<std::pair<const char16_t*, tyxString>> columns)
{
    IDatabase* db = database();
    if (!db)
        return false;
    std::vector<tyxString> names;
    std::vector<tyxString> values;
    for (const auto& [name, value] : columns) {
        names.emplace_back(name);
        values.push_back(value);
    }
    return db->selectActive(getTableName(), names, values) == 1;
}

template <class R>
template <class TakeBack>
int RecordTable<R>::removeTakingBack(const tyxString& key, TakeBack takeBack)
{
    RecordTransaction transaction(database());
    if (!transaction.isOpen())
        return 0;
    R stored;
    const bool found = stored.findByUid(key) == 1;
    if (!remove(key))
        return 0;
    if (found && !takeBack(static_cast<const R&>(stored)))
        return 0;
    tyxString error;
    return transaction.commit(error) ? 1 : 0;
}

template <class R>
void RecordTable<R>::roundToStoredAmounts()
{
    R& record = self();
    for (const Column& column : R::schema().columns) {
        if (const auto* member = std::get_if<double R::*>(&column.member); member && column.kind == ColumnKind::Amount)
            record.**member = roundToDecimals(record.**member, 2);
        if (column.amountElement)
            column.amountElement(record) = roundToDecimals(column.amountElement(record), 2);
    }
}

template <class R>
R RecordTable<R>::roundedAsStored() const
{
    R copy = static_cast<const R&>(*this);
    copy.roundToStoredAmounts();
    return copy;
}

template <class R>
void RecordTable<R>::clearColumns()
{
    clearKeys();
    R& record = self();
    for (const Column& column : R::schema().columns) {
        if (column.textElement)
            column.textElement(record) = tyxString();
        if (column.amountElement)
            column.amountElement(record) = 0;
        std::visit(
            [&record](auto member) {
                using Pointer = decltype(member);
                if constexpr (std::is_same_v<Pointer, tyxString R::*>) {
                    // Emptied in place: a new empty text would allocate its room.
                    record.*member = u"";
                } else if constexpr (!std::is_same_v<Pointer, std::monostate>) {
                    using Value = std::remove_reference_t<decltype(record.*member)>;
                    record.*member = Value();
                }
            },
            column.member);
    }
}
