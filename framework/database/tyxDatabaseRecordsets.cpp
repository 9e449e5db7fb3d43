// tyxDatabase: the back end of the recordset API - opening, paging and the condition text.
//
// Guarantees:
// - every filter value is a bound parameter; a filter, order or distinct column must be a
//   column of the table (ignoring case), an operator one of a fixed list, and an
//   expression filter may only name another column of the table; anything else fails
//   with a clear last error before any statement runs;
// - a case-ignoring equality on a value without letters compares the bare column, so a
//   look-up by key or number uses the column's index; on SQLite one with letters, and a
//   pattern, compares the bare column with NOCASE (an index declared so serves it);
// - pages follow one total order (the asked order, then NativeID), so consecutive windows
//   neither repeat nor skip rows that tie on the order column.
#include "framework/database/tyxDatabase.h"

#include "framework/database/ReadOnlyCursor.h"
#include "framework/database/SqlQuoting.h"

#include <sqlite3.h>

#include <algorithm>
#include <functional>

namespace {

bool hasAsciiLetter(const tyxString& text)
{
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            return true;
    }
    return false;
}

// Every character sorts before 'A' (digits, dates, keys): an order comparison of UPPER(c)
// with such a text gives what one of c gives, since a letter of either case sorts after
// each of its characters, and so the bare column can use its index.
bool sortsBeforeLetters(const tyxString& text)
{
    for (int i = 0; i < text.length(); ++i)
        if (text.charAt(i) >= u'A')
            return false;
    return true;
}

// A letter of any script: its case may differ between two texts.
bool hasCaseLetter(const tyxString& text)
{
    for (int i = 0; i < text.length(); ++i)
        if (text.charAt(i) >= 0x80)
            return true;
    return hasAsciiLetter(text);
}

const ColumnInfo* findColumn(const std::vector<ColumnInfo>& columns, const tyxString& name)
{
    for (const ColumnInfo& column : columns)
        if (column.name.equalsIgnoreCase(name))
            return &column;
    return nullptr;
}

tyxString invalidTableError(const tyxString& table)
{
    return tyxString(u"Table ") + table + u" does not contain any columns - Invalid table";
}

} // namespace

bool tyxDatabase::buildWhereClause(const std::vector<RecordsetFilter>& filters, const std::vector<ColumnInfo>& columns,
                                   tyxString& conditionText, SqlParameters& parameters, tyxString& error,
                                   bool foldWithCollation, std::vector<std::uint8_t>* forms, bool escapeBracket,
                                   const char16_t* serverCollation)
{
    conditionText = tyxString();
    parameters.clear();
    if (forms)
        forms->clear();
    for (const RecordsetFilter& filter : filters) {
        const ColumnInfo* info = findColumn(columns, filter.column);
        if (!info) {
            error = tyxString(u"The filter column ") + filter.column + u" is not a column of the table";
            return false;
        }
        if (!RecordsetFilter::isKnownOperator(filter.operatorText)) {
            error = tyxString(u"The filter operator ") + filter.operatorText + u" is not a known comparison";
            return false;
        }
        if (filter.expression && !findColumn(columns, filter.value)) {
            error = tyxString(u"The filter on ") + filter.column + u" compares with " + filter.value
                    + u", which is not a column of the table";
            return false;
        }
        // UPPER makes a number text, and texts compare by character ("9.5" > "100"): a
        // number column is compared as it is.
        const bool ignoresCase = !filter.column.equalsIgnoreCase(u"NativeID") && !info->numeric;
        tyxString value = filter.value;
        const bool isEquality = filter.operatorText == u"=" || filter.operatorText == u"<>";
        // SQLite's upper() and its NOCASE collation both fold ASCII letters only, so an
        // equality or a pattern on SQLite compares the bare column with NOCASE, which an
        // index declared COLLATE NOCASE serves (LIKE ignores ASCII case by itself). The
        // order comparisons keep UPPER: NOCASE folds to lower case, which would sort
        // "_" and its neighbours differently.
        // MariaDB's form (serverCollation) is the same with a case-insensitive collation,
        // which its LIKE needs as well: the database's own collation is binary.
        const bool collate = ignoresCase && (foldWithCollation || serverCollation)
                             && (isEquality || filter.isPatternOperator());
        if (ignoresCase && !collate && !filter.expression)
            value.toUpperCase();
        // Without letters, UPPER changes neither side of an equality, and with only
        // characters before 'A' it changes no order comparison: the bare column can use
        // its plain index (a date range, a key).
        const bool isOrderComparison = !isEquality && !filter.isPatternOperator();
        const bool wrapColumn = ignoresCase && !collate
                                && (filter.expression || !(isEquality || isOrderComparison)
                                    || (isEquality ? hasAsciiLetter(value) : !sortsBeforeLetters(value)));
        // A value without letters compares the same either way, and the bare column can use
        // its own index (a key, a number text).
        const bool addCollation =
            collate && (filter.expression ||
                        (serverCollation ? hasCaseLetter(value) : isEquality && hasAsciiLetter(value)));
        const tyxString columnForm = wrapColumn ? tyxString(u"UPPER(") + filter.column + u")" : filter.column;
        tyxString otherSide = filter.expression
                                  ? (wrapColumn ? tyxString(u"UPPER(") + filter.value + u")" : filter.value)
                                  : tyxString(u"?");
        if (addCollation)
            otherSide += serverCollation ? tyxString(u" COLLATE ") + serverCollation : tyxString(u" COLLATE NOCASE");

        tyxString condition;
        std::uint8_t form = ignoresCase && !collate ? 1 : 0;
        if (filter.isPatternOperator()) {
            condition = columnForm + u" LIKE " + otherSide;
            if (!filter.expression) {
                // What the user typed matches literally: its "%" and "_" are no wildcards.
                condition += u" ESCAPE '!'";
                value = escapedLikeValue(value, escapeBracket);
                if (escapeBracket)
                    form |= 1 << 3;
                if (filter.operatorText.equalsIgnoreCase(u"contains")) {
                    value = tyxString(u"%") + value + u"%";
                    form |= 1 << 1;
                } else if (filter.operatorText.equalsIgnoreCase(u"endsWith")) {
                    value = tyxString(u"%") + value;
                    form |= 2 << 1;
                } else {
                    value += u"%";
                    form |= 3 << 1;
                }
            }
        } else {
            condition = columnForm + filter.operatorText + otherSide;
            if (filter.operatorText == u"<>")
                condition = tyxString(u"(") + condition + u" or " + filter.column + u" IS NULL " + u" )";
        }
        if (!filter.expression) {
            parameters.emplace_back(value);
            if (forms)
                forms->push_back(form);
        }
        if (!conditionText.isEmpty())
            conditionText += u" and ";
        conditionText += condition;
    }
    return true;
}

void tyxDatabase::reportMissingTable(const tyxString& table)
{
    // A listing that could not be read ("database is locked") says so; only a table that
    // is really missing is called invalid.
    if (!m_listingFailed)
        m_lastError = invalidTableError(table);
}

bool tyxDatabase::checkColumnList(const tyxString& list, const std::vector<ColumnInfo>& columns, const tyxString& what)
{
    std::vector<tyxString> names;
    list.split(names, tyxString(u","));
    for (tyxString& name : names) {
        name.trim();
        if (name.isEmpty() || !findColumn(columns, name)) {
            m_lastError = tyxString(u"The ") + what + u" column list \"" + list + u"\" names a column that the table does not have";
            return false;
        }
    }
    return true;
}

const char16_t* tyxDatabase::caseIgnoringCollation() const
{
    return m_databaseType == typeMariaDb ? mariaDbCaseIgnoringCollation : nullptr;
}

tyxString tyxDatabase::pagingClause(std::int64_t firstRow, std::int64_t rowCount) const
{
    if (m_databaseType == typeOdbc && m_dialect == 1)
        return tyxString(u" OFFSET ") + tyxString::fromInt64(firstRow) + u" ROWS FETCH NEXT "
               + tyxString::fromInt64(rowCount) + u" ROWS ONLY";
    return tyxString(u" LIMIT ") + tyxString::fromInt64(rowCount) + u" OFFSET " + tyxString::fromInt64(firstRow);
}

std::vector<tyxDatabase::OrderKey> tyxDatabase::orderKeys(const tyxString& orderColumn, int ascending,
                                                          const std::vector<ColumnInfo>& declared)
{
    std::vector<OrderKey> keys;
    bool unique = false;
    if (orderColumn.isEmpty()) {
        // Newest update first: the day, then the time of day, then the row's number.
        for (const char16_t* name : {u"lastupdatedate", u"lastupdatetime"})
            if (const ColumnInfo* info = findColumn(declared, name))
                keys.push_back({info->name, true});
        if (keys.empty())
            keys.push_back({tyxString(u"lastupdatetime"), true});
    } else {
        // "a, b" with a direction orders a ascending and b in that direction, as the SQL
        // text "ORDER BY a, b DESC" does.
        std::vector<tyxString> names;
        orderColumn.split(names, tyxString(u","));
        for (std::size_t i = 0; i < names.size(); ++i) {
            tyxString name = names[i];
            name.trim();
            const bool last = i + 1 == names.size();
            keys.push_back({name, last ? ascending == 0 : false});
            unique = unique || name.equalsIgnoreCase(u"NativeID");
        }
    }
    if (!unique && findColumn(declared, u"NativeID"))
        keys.push_back({tyxString(u"NativeID"), orderColumn.isEmpty() ? true : ascending == 0});
    return keys;
}

tyxString tyxDatabase::orderClause(const tyxString& orderColumn, int ascending, const std::vector<ColumnInfo>& declared,
                                   bool unindexed)
{
    // A unary "+" keeps the order and its collation but lets no index serve it.
    const tyxString plus = unindexed ? tyxString(u"+") : tyxString();
    if (!orderColumn.isEmpty()) {
        const tyxString direction = ascending ? tyxString(u" ASC") : tyxString(u" DESC");
        tyxString columnsText;
        if (unindexed) {
            std::vector<tyxString> names;
            orderColumn.split(names, tyxString(u","));
            for (std::size_t i = 0; i < names.size(); ++i) {
                tyxString name = names[i];
                name.trim();
                columnsText += (i > 0 ? tyxString(u", ") : tyxString()) + plus + name;
            }
        } else {
            columnsText = orderColumn;
        }
        tyxString order = tyxString(u" ORDER BY ") + columnsText + direction;
        if (!orderColumn.equalsIgnoreCase(u"NativeID") && findColumn(declared, u"NativeID"))
            order += tyxString(u", ") + plus + u"NativeID" + direction;
        return order;
    }
    tyxString order(u" ORDER BY ");
    const std::vector<OrderKey> keys = orderKeys(orderColumn, ascending, declared);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            order += u", ";
        order += plus + keys[i].column + (keys[i].descending ? u" DESC" : u" ASC");
    }
    return order;
}

bool tyxDatabase::prepareRead(const tyxString& table, const std::vector<RecordsetFilter>& filters,
                              const tyxString& orderColumn, int attempt,
                              std::shared_ptr<const std::vector<ColumnInfo>>& declared, tyxString& wherePart,
                              SqlParameters& parameters, bool& unchecked, std::vector<std::uint8_t>* forms)
{
    declared.reset();
    if (attempt == 0 && m_databaseType == typeSqlite && m_schemaVersion >= 0) {
        auto kept = m_columnCache.find(table);
        if (kept != m_columnCache.end())
            declared = kept->second;
    }
    unchecked = declared != nullptr;
    if (!declared)
        declared = tableColumns(table);
    if (declared->empty()) {
        reportMissingTable(table);
        return false;
    }
    std::vector<RecordsetFilter> conditions = filters;
    bool namesIsActive = false;
    for (const RecordsetFilter& filter : conditions)
        namesIsActive = namesIsActive || filter.column.equalsIgnoreCase(u"isActive");
    if (!namesIsActive)
        conditions.emplace_back(u"isActive", u"<>", u"N");
    tyxString condition;
    tyxString error;
    if ((!orderColumn.isEmpty() && !checkColumnList(orderColumn, *declared, u"order"))
        || !buildWhereClause(conditions, *declared, condition, parameters, error, m_databaseType == typeSqlite, forms,
                             m_dialect == 1, caseIgnoringCollation())) {
        if (!error.isEmpty())
            m_lastError = error;
        return false;
    }
    wherePart = condition.isEmpty() ? tyxString() : tyxString(u" WHERE ") + condition;
    return true;
}

namespace {

// The parameter of a filter value in the form buildWhereClause gave it.
SqlParameter valueInForm(const tyxString& value, std::uint8_t form)
{
    tyxString text = value;
    if (form & 1)
        text.toUpperCase();
    if ((form >> 1) & 3)
        text = escapedLikeValue(text, (form & (1 << 3)) != 0);
    switch ((form >> 1) & 3) {
    case 1:
        return SqlParameter(tyxString(u"%") + text + u"%");
    case 2:
        return SqlParameter(tyxString(u"%") + text);
    case 3:
        text += u"%";
        return SqlParameter(text);
    default:
        return SqlParameter(text);
    }
}

// A column of the current row as a cursor reads it (trimmed of blanks, NULL as empty),
// straight from SQLite's UTF-8, into buffer (which ends with a 0).
void columnText(sqlite3_stmt* statement, int column, std::u16string& buffer)
{
    buffer.clear();
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!bytes)
        return;
    std::size_t end = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    std::size_t start = 0;
    while (start < end && bytes[start] == ' ')
        ++start;
    while (end > start && bytes[end - 1] == ' ')
        --end;
    buffer.resize(end - start);
    for (std::size_t i = start; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x80) {
            buffer.assign(utf8ToWide(std::string_view(bytes + start, end - start)).view());
            return;
        }
        buffer[i - start] = byte;
    }
}

void appendKeyPart(std::u16string& key, const tyxString& text)
{
    key += text.view();
    key += u'\x1';
}

} // namespace

int tyxDatabase::selectRows(const tyxString& table, const std::vector<RecordsetFilter>& filters,
                            const std::vector<tyxString>& columns, const tyxString& orderColumn, int ascending,
                            std::int64_t rowLimit, std::vector<std::vector<tyxString>>& rows,
                            std::vector<std::uint8_t>* present)
{
    rows.clear();
    std::vector<std::uint8_t> read;
    const int result = visitRows(table, filters, columns, orderColumn, ascending, rowLimit, read,
                                 [&](std::size_t row, std::size_t column, const char16_t* text, std::size_t length) {
                                     while (rows.size() <= row) {
                                         std::vector<tyxString>& values = rows.emplace_back();
                                         values.reserve(columns.size());
                                         for (std::size_t i = 0; i < columns.size(); ++i)
                                             values.emplace_back(std::u16string_view());
                                     }
                                     rows[row][column] = tyxString(std::u16string_view(text, length));
                                 });
    if (!result)
        rows.clear();
    if (present)
        present->swap(read);
    return result;
}

int tyxDatabase::visitRows(const tyxString& table, const std::vector<RecordsetFilter>& filters,
                           const std::vector<tyxString>& columns, const tyxString& orderColumn, int ascending,
                           std::int64_t rowLimit, std::vector<std::uint8_t>& present, const RowVisitor& visit)
{
    if (!m_connected || (m_databaseType != typeSqlite && !isServerType(m_databaseType))) {
        m_lastError = u"The database is not connected";
        return 0;
    }
    tyxString order = orderColumn;
    order.trim();
    // Reads of one shape (table, filter columns and operators, which values hold letters,
    // columns, order, limit) come again and again: the statement text of a shape is kept
    // with the listing it was checked against, and made anew once that listing is gone.
    // Room for the usual key: a request of a kilobyte or more would have the allocator
    // sweep its small free blocks together on every read.
    std::u16string key;
    key.reserve(160);
    appendKeyPart(key, table);
    for (const RecordsetFilter& filter : filters) {
        appendKeyPart(key, filter.column);
        appendKeyPart(key, filter.operatorText);
        key += filter.expression                     ? u'E'
               : hasAsciiLetter(filter.value)         ? u'L'
               : sortsBeforeLetters(filter.value) ? u'B'
                                                      : u'D';
    }
    // The columns themselves are compared with the kept shape's, which costs less than
    // making them part of the key.
    key += u'\x2';
    key += tyxString::fromInt64(static_cast<std::int64_t>(columns.size())).view();
    key += u'\x1';
    appendKeyPart(key, order);
    key += ascending == unordered ? u'N' : ascending ? u'A' : u'D';
    key += tyxString::fromInt64(rowLimit).view();

    // The first try may use the kept listing: a statement that fails on it, or a column
    // missing from it (another connection may have added it), sends the read once more
    // over a fresh listing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const ReadShape* shape = nullptr;
        if (attempt == 0 && m_databaseType == typeSqlite) {
            auto found = m_readShapes.find(key);
            auto kept = found != m_readShapes.end() ? m_columnCache.find(table) : m_columnCache.end();
            // A shape that lacks a column is checked afresh each time: another connection
            // may have added it meanwhile.
            if (kept != m_columnCache.end() && kept->second == found->second.listing && found->second.complete
                && found->second.columns == columns)
                shape = &found->second;
        }
        const bool reused = shape != nullptr;
        SqlParameters parameters;
        bool unchecked = false;
        if (reused) {
            // The values in the forms the checked text gave them.
            bool namesIsActive = false;
            std::size_t form = 0;
            for (const RecordsetFilter& filter : filters) {
                namesIsActive = namesIsActive || filter.column.equalsIgnoreCase(u"isActive");
                if (!filter.expression && form < shape->valueForms.size())
                    parameters.push_back(valueInForm(filter.value, shape->valueForms[form++]));
            }
            if (!namesIsActive && form < shape->valueForms.size())
                parameters.push_back(valueInForm(u"N", shape->valueForms[form]));
        } else {
            std::shared_ptr<const std::vector<ColumnInfo>> declared;
            tyxString wherePart;
            std::vector<std::uint8_t> forms;
            if (!prepareRead(table, filters, order, attempt, declared, wherePart, parameters, unchecked, &forms)) {
                if (unchecked) {
                    m_columnCache.clear();
                    m_schemaVersion = -1;
                    continue;
                }
                return 0;
            }
            ReadShape made;
            made.listing = declared;
            made.columns = columns;
            made.valueForms = std::move(forms);
            made.read.assign(columns.size(), 0);
            tyxString sql(u"SELECT ");
            int selected = 0;
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const ColumnInfo* info = findColumn(*declared, columns[i]);
                if (!info)
                    continue;
                made.read[i] = 1;
                if (selected++ > 0)
                    sql += u',';
                sql += info->name;
            }
            if (unchecked && selected != static_cast<int>(columns.size())) {
                m_columnCache.clear();
                m_schemaVersion = -1;
                continue;
            }
            made.complete = selected == static_cast<int>(columns.size());
            if (selected == 0)
                sql += u"1";
            // One-row finders keep newest-by-time: their case-ignoring indexes carry
            // lastupdatetime, which serves this order and not the recordset's by date first.
            sql += tyxString(u" FROM ") + table + wherePart;
            // A read whose rows count only as a set saves SQLite the sort of them.
            if (ascending != unordered)
                sql += order.isEmpty() && findColumn(*declared, u"NativeID")
                           ? tyxString(u" ORDER BY lastupdatetime DESC, NativeID DESC")
                           : orderClause(order, ascending, *declared);
            if (rowLimit > 0)
                sql += pagingClause(0, rowLimit);
            made.sql = sql;
            made.sqlUtf8 = sql.toUtf8();
            if (m_readShapes.size() >= 256)
                m_readShapes.clear();
            shape = &(m_readShapes[key] = std::move(made));
        }

        present = shape->read;
        const std::vector<std::uint8_t>& read = present;
        bool failed = false;
        tyxString error;
        std::size_t rowIndex = 0;
        if (m_databaseType == typeSqlite) {
            // Straight on the kept statement: values by column index, no description.
            sqlite3_stmt* statement = m_native.acquireStatement(shape->sqlUtf8, error);
            failed = !statement || !m_native.bindParameters(statement, parameters);
            if (statement && failed && error.isEmpty())
                error = m_native.sqliteMessage();
            int rc = SQLITE_DONE;
            std::u16string buffer;
            while (!failed && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
                int index = 0;
                for (std::size_t i = 0; i < columns.size(); ++i) {
                    if (!read[i])
                        continue;
                    columnText(statement, index++, buffer);
                    visit(rowIndex, i, buffer.c_str(), buffer.size());
                }
                ++rowIndex;
            }
            if (!failed && rc != SQLITE_DONE) {
                failed = true;
                error = m_native.sqliteMessage();
            }
            m_native.releaseStatement(statement);
        } else {
            ReadOnlyCursor cursor;
            failed = !cursor.execute(&m_native, m_databaseType, shape->sql, parameters);
            while (!failed && cursor.next()) {
                int index = 0;
                for (std::size_t i = 0; i < columns.size(); ++i) {
                    if (!read[i])
                        continue;
                    const tyxString value = cursor.takeFieldValueAt(index++);
                    visit(rowIndex, i, value.view().data(), value.view().size());
                }
                ++rowIndex;
            }
            failed = failed || cursor.hasFailed();
            error = cursor.getLastError();
        }
        if (failed) {
            m_lastError = error;
            // Rows handed over already belong to the caller, who drops them on a failure.
            if (rowIndex > 0)
                return 0;
            if (reused || unchecked) {
                m_readShapes.erase(key);
                m_columnCache.clear();
                m_schemaVersion = -1;
                continue;
            }
            return 0;
        }
        return 1;
    }
    return 0;
}

int tyxDatabase::countRows(const tyxString& table, const std::vector<RecordsetFilter>& filters, std::int64_t& count)
{
    count = 0;
    if (!m_connected || (m_databaseType != typeSqlite && !isServerType(m_databaseType))) {
        m_lastError = u"The database is not connected";
        return 0;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::shared_ptr<const std::vector<ColumnInfo>> declared;
        tyxString wherePart;
        SqlParameters parameters;
        bool unchecked = false;
        if (prepareRead(table, filters, tyxString(), attempt, declared, wherePart, parameters, unchecked, nullptr)) {
            ReadOnlyCursor cursor;
            if (cursor.execute(&m_native, m_databaseType, tyxString(u"SELECT count(*) FROM ") + table + wherePart,
                               parameters)
                && cursor.next()) {
                count = cursor.getFieldValueAt(0).toInt64();
                return 1;
            }
            m_lastError = cursor.getLastError();
        }
        if (!unchecked)
            return 0;
        m_columnCache.clear();
        m_schemaVersion = -1;
    }
    return 0;
}

int tyxDatabase::openRecordset(int handle, const tyxString& table, const std::vector<RecordsetFilter>& conditions,
                               const tyxString&, int, std::int64_t firstRow, std::int64_t rowCount)
{
    // The first try uses the kept column listing unchecked and lets the first window read
    // the schema version on the side: a listing that has gone stale (the version moved,
    // or a statement fails) is dropped and the open runs once more on a fresh one. So an
    // open costs no statement of its own for the listing.
    const bool onSqlite = m_databaseType == typeSqlite;
    for (int attempt = 0; attempt < 2; ++attempt) {
        RecordsetEntry* entry = findRecordset(handle);
        if (!entry)
            return 0;
        std::shared_ptr<const std::vector<ColumnInfo>> declared;
        if (attempt == 0 && onSqlite && m_schemaVersion >= 0) {
            auto kept = m_columnCache.find(table);
            if (kept != m_columnCache.end())
                declared = kept->second;
        }
        const bool unchecked = declared != nullptr;
        if (!declared)
            declared = tableColumns(table);
        const std::int64_t expectedVersion = m_schemaVersion;
        auto retryWithFreshListing = [&] {
            m_columnCache.clear();
            m_schemaVersion = -1;
        };

        const std::vector<ColumnInfo>& tableList = *declared;
        if (tableList.empty()) {
            reportMissingTable(table);
            return 0;
        }
        tyxString condition;
        SqlParameters parameters;
        tyxString error;
        const bool checked = (entry->orderColumn.isEmpty() || checkColumnList(entry->orderColumn, tableList, u"order"))
                             && (entry->distinct.isEmpty() || checkColumnList(entry->distinct, tableList, u"distinct"))
                             && buildWhereClause(conditions, tableList, condition, parameters, error, onSqlite, nullptr,
                                                 m_dialect == 1, caseIgnoringCollation());
        if (!checked) {
            if (!error.isEmpty())
                m_lastError = error;
            if (unchecked) {
                retryWithFreshListing();
                continue;
            }
            return 0;
        }

        const tyxString columnPart = selectColumnsText(*entry, tableList);
        tyxString fromPart = tyxString(u" FROM ") + table;
        if (!condition.isEmpty())
            fromPart += tyxString(u" WHERE ") + condition;

        entry->selectText = columnPart + fromPart;
        entry->fromText = fromPart;
        entry->selectHasWhere = condition.isEmpty() ? 0 : 1;
        entry->selectParameters = parameters;
        entry->tableColumns = std::move(declared);
        entry->rowCount = 0;

        // The first window comes first: when it comes back short, its rows are the whole
        // set and no count scan is needed (a "contains" search costs one scan, not two).
        // An unchecked listing has the window carry SQLite's schema version beside it.
        // A value that may occur anywhere ("contains", "endsWith") is found by a scan of
        // the rows whatever the order. Walking the order column's index for the first
        // window reads the rows one by one out of order until 50 match: cheap for a
        // common value, ten scans' worth for a rare one. So on SQLite such a set is
        // counted first (one scan), and the first window walks the index only when more
        // than rareMatches rows match; otherwise it is one more scan and a sort of the few
        // matches. Later windows seek from their edge row through the index as always.
        bool leadingWildcard = false;
        for (const RecordsetFilter& filter : conditions)
            leadingWildcard = leadingWildcard
                              || (!filter.expression
                                  && (filter.operatorText.equalsIgnoreCase(u"contains")
                                      || filter.operatorText.equalsIgnoreCase(u"endsWith")));
        const bool countFirst = onSqlite && leadingWildcard && entry->distinct.isEmpty() && firstRow == 0;
        constexpr std::int64_t rareMatches = 500;
        tyxString countQuery(u"SELECT count(*) as TotalMatchingRecordCount");
        // Whichever statement runs first carries SQLite's schema version for an unchecked
        // listing.
        if (onSqlite && unchecked && countFirst)
            countQuery += u", (SELECT schema_version FROM pragma_schema_version) as SchemaVersion";
        // count(DISTINCT a, b) is not SQL and count(DISTINCT a) skips NULL, which SELECT
        // DISTINCT lists: count the distinct rows themselves.
        if (entry->distinct.isEmpty())
            countQuery += fromPart;
        else
            countQuery += tyxString(u" FROM (") + columnPart + fromPart + u") foo";
        auto readCount = [&](std::int64_t& count, std::int64_t* version) {
            ReadOnlyCursor cursor;
            if (!cursor.execute(&m_native, m_databaseType, countQuery, parameters) || !cursor.next()) {
                m_lastError = cursor.getLastError();
                if (m_lastError.isEmpty())
                    m_lastError = tyxString(u"The row count of ") + table + u" could not be read";
                return false;
            }
            count = cursor.getFieldValueAt(0).toInt64();
            if (version)
                *version = cursor.getFieldValueAt(1).toInt64();
            return true;
        };
        std::int64_t counted = -1;
        if (countFirst) {
            std::int64_t version = -1;
            if (!readCount(counted, unchecked ? &version : nullptr)) {
                if (unchecked) {
                    retryWithFreshListing();
                    continue;
                }
                return 0;
            }
            if (unchecked && version != expectedVersion) {
                retryWithFreshListing();
                continue;
            }
        }
        const bool carriesVersion = onSqlite && unchecked && !countFirst;
        const tyxString order = !entry->distinct.isEmpty()
                                    ? tyxString(u" ORDER BY ") + entry->distinct + u" DESC"
                                    : orderClause(entry->orderColumn, entry->ascending, entry->declaredColumns(),
                                                  countFirst && counted <= rareMatches);
        const bool paged = firstRow >= 0 && rowCount > 0;
        tyxString windowQuery = columnPart;
        if (carriesVersion)
            windowQuery += u", (SELECT schema_version FROM pragma_schema_version) as SchemaVersion";
        windowQuery += fromPart + order + (paged ? pagingClause(firstRow, rowCount) : tyxString());
        std::vector<CachedRow> rows;
        if (!readWindowRows(*entry, windowQuery, parameters, rows)) {
            entry->open = 0;
            if (unchecked) {
                retryWithFreshListing();
                continue;
            }
            return 0;
        }
        if (carriesVersion) {
            std::int64_t version = -1;
            if (!rows.empty()) {
                version = rows.front().values.back().toInt64();
                for (CachedRow& row : rows) {
                    row.values.pop_back();
                    row.valueChanged.pop_back();
                }
            } else {
                ReadOnlyCursor probe;
                if (probe.execute(&m_native, m_databaseType, u"SELECT schema_version FROM pragma_schema_version")
                    && probe.next())
                    version = probe.getFieldValueAt(0).toInt64();
            }
            if (!entry->columns.empty())
                entry->columns.pop_back();
            if (version != expectedVersion) {
                entry->open = 0;
                retryWithFreshListing();
                continue;
            }
        }
        const auto got = static_cast<std::int64_t>(rows.size());
        if (counted >= 0) {
            entry->rowCount = counted;
        } else if (firstRow == 0 && (!paged || got < rowCount)) {
            // A short first window is the whole set.
            entry->rowCount = got;
        } else if (!readCount(entry->rowCount, nullptr)) {
            entry->open = 0;
            return 0;
        }
        entry->windowStart = firstRow > 0 ? firstRow : 0;
        for (CachedRow& row : rows)
            entry->window.push_back(std::move(row));
        return 1;
    }
    return 0;
}

tyxString tyxDatabase::selectColumnsText(const RecordsetEntry& entry, const std::vector<ColumnInfo>& declared)
{
    if (!entry.distinct.isEmpty())
        return tyxString(u"SELECT DISTINCT ") + entry.distinct;
    tyxString text(u"SELECT ");
    // Without NativeID the window could not be completed by key: every column is read.
    if (entry.readColumns.empty() || !findColumn(declared, u"NativeID")) {
        for (std::size_t i = 0; i < declared.size(); ++i) {
            if (i > 0)
                text += u',';
            text += declared[i].name;
        }
        return text;
    }
    // NativeID finds a window's rows, tyxuid writes and deletes them, the order's columns
    // tell a seek where its edge row stands; each once, in the table's spelling.
    std::vector<const ColumnInfo*> chosen;
    auto choose = [&](const tyxString& name) {
        const ColumnInfo* info = findColumn(declared, name);
        if (info && std::find(chosen.begin(), chosen.end(), info) == chosen.end())
            chosen.push_back(info);
    };
    choose(u"NativeID");
    choose(u"tyxuid");
    for (const OrderKey& key : orderKeys(entry.orderColumn, entry.ascending, declared))
        choose(key.column);
    for (const tyxString& name : entry.readColumns)
        choose(name);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (i > 0)
            text += u',';
        text += chosen[i]->name;
    }
    return text;
}

void tyxDatabase::reselectColumns(int handle)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry || !entry->open || entry->readColumns.empty() || !entry->distinct.isEmpty()
        || entry->isOpenedForNewRows() || entry->fromText.isEmpty())
        return;
    // The new order's columns join the read columns, so a later order change keeps them.
    for (const OrderKey& key : orderKeys(entry->orderColumn, entry->ascending, entry->declaredColumns())) {
        bool listed = false;
        for (const tyxString& name : entry->readColumns)
            listed = listed || name.equalsIgnoreCase(key.column);
        if (!listed && findColumn(entry->declaredColumns(), key.column))
            entry->readColumns.push_back(key.column);
    }
    entry->selectText = selectColumnsText(*entry, entry->declaredColumns()) + entry->fromText;
}

int tyxDatabase::addReadColumn(int handle, const tyxString& column)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry || !entry->open || entry->readColumns.empty() || !entry->distinct.isEmpty()
        || entry->isOpenedForNewRows() || entry->fromText.isEmpty())
        return -1;
    const ColumnInfo* info = findColumn(entry->declaredColumns(), column);
    const int idIndex = entry->columnIndex(u"NativeID");
    if (!info || idIndex < 0)
        return -1;
    // The loaded rows get the column by their NativeID, in one statement; a row gone
    // meanwhile reads it as empty.
    std::vector<tyxString> values(entry->window.size());
    if (!entry->window.empty()) {
        tyxString sql = tyxString(u"SELECT NativeID,") + info->name + u" FROM " + entry->table + u" WHERE NativeID IN (";
        SqlParameters parameters;
        parameters.reserve(entry->window.size());
        for (std::size_t i = 0; i < entry->window.size(); ++i) {
            sql += i > 0 ? u",?" : u"?";
            parameters.push_back(SqlParameter::borrowed(entry->window[i].values[static_cast<std::size_t>(idIndex)]));
        }
        sql += u")";
        ReadOnlyCursor cursor;
        if (!cursor.execute(&m_native, m_databaseType, sql, parameters)) {
            m_lastError = cursor.getLastError();
            return -1;
        }
        while (cursor.next()) {
            const tyxString id = cursor.getFieldValueAt(0);
            for (std::size_t i = 0; i < entry->window.size(); ++i)
                if (entry->window[i].values[static_cast<std::size_t>(idIndex)] == id)
                    values[i] = cursor.getFieldValueAt(1);
        }
        if (cursor.hasFailed()) {
            m_lastError = cursor.getLastError();
            return -1;
        }
    }
    entry->readColumns.push_back(info->name);
    // The column goes last in the select, as it goes last in the window's rows.
    entry->selectText = selectColumnsText(*entry, entry->declaredColumns()) + entry->fromText;
    ColumnInfo added;
    added.name = info->name;
    added.size = info->size;
    added.numeric = info->numeric;
    entry->columns.push_back(std::move(added));
    ++entry->columnsVersion;
    for (std::size_t i = 0; i < entry->window.size(); ++i) {
        entry->window[i].values.push_back(std::move(values[i]));
        entry->window[i].valueChanged.push_back(0);
    }
    return static_cast<int>(entry->columns.size()) - 1;
}

int tyxDatabase::fetchPage(int handle, std::int64_t firstRow, std::int64_t rowCount)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry)
        return 0;
    if (entry->isOpenedForNewRows())
        return 1;

    // The first window's text is kept per order (a header sort goes back and forth);
    // other windows are far jumps, rare enough to be made each time.
    const bool first = firstRow == 0 && rowCount == RecordsetEntry::windowSize;
    const RecordsetEntry::FirstWindowText* kept = nullptr;
    for (const RecordsetEntry::FirstWindowText& text : entry->firstWindowTexts)
        if (first && text.ascending == entry->ascending && text.order == entry->orderColumn
            && text.select == entry->selectText)
            kept = &text;
    tyxString made;
    if (!kept) {
        const tyxString order = !entry->distinct.isEmpty()
                                    ? tyxString(u" ORDER BY ") + entry->distinct + u" DESC"
                                    : orderClause(entry->orderColumn, entry->ascending, entry->declaredColumns());
        const tyxString paging = firstRow >= 0 && rowCount > 0 ? pagingClause(firstRow, rowCount) : tyxString();
        made = entry->selectText + order + paging;
        if (first) {
            if (entry->firstWindowTexts.size() >= 4)
                entry->firstWindowTexts.erase(entry->firstWindowTexts.begin());
            entry->firstWindowTexts.push_back({entry->orderColumn, entry->ascending, entry->selectText, made});
            kept = &entry->firstWindowTexts.back();
        }
    }

    std::vector<CachedRow> rows;
    if (!readWindowRows(*entry, kept ? kept->text : made, entry->selectParameters, rows))
        return 0;
    for (CachedRow& row : rows)
        entry->window.push_back(std::move(row));
    return 1;
}

bool tyxDatabase::readWindowRows(RecordsetEntry& entry, const tyxString& sql, const SqlParameters& parameters,
                                 std::vector<CachedRow>& rows)
{
    ReadOnlyCursor cursor;
    if (!cursor.execute(&m_native, m_databaseType, sql, parameters)) {
        m_lastError = cursor.getLastError();
        return false;
    }
    entry.open = 1;
    int keyIndex = -1;
    // Windows of one select have the same columns: the list is made again only when the
    // statement's columns differ from it.
    const std::vector<ColumnInfo>& resultColumns = cursor.getColumns();
    bool same = resultColumns.size() == entry.columns.size();
    for (std::size_t i = 0; same && i < resultColumns.size(); ++i) {
        same = resultColumns[i].name == entry.columns[i].name;
        if (same && keyIndex < 0 && resultColumns[i].name.equalsIgnoreCase(u"tyxuid"))
            keyIndex = static_cast<int>(i);
    }
    if (!same) {
        keyIndex = -1;
        entry.columns.clear();
        ++entry.columnsVersion;
    }
    for (std::size_t at = same ? resultColumns.size() : 0; at < resultColumns.size(); ++at) {
        const ColumnInfo& described = resultColumns[at];
        ColumnInfo column;
        column.name = described.name;
        column.size = described.size;
        column.numeric = described.numeric;
        // The cursor cannot tell SQLite's number columns; the table can.
        if (const ColumnInfo* declared = findColumn(entry.declaredColumns(), described.name))
            column.numeric = declared->numeric;
        if (keyIndex < 0 && column.name.equalsIgnoreCase(u"tyxuid"))
            keyIndex = static_cast<int>(entry.columns.size());
        entry.columns.push_back(std::move(column));
    }
    const int count = cursor.getColumnCount();
    const auto width = static_cast<std::size_t>(count < 0 ? 0 : count);
    // The rows of windows dropped earlier are filled again: their texts keep their
    // storage, so a window read allocates next to nothing once the set has been paged.
    while (cursor.next()) {
        CachedRow row = entry.takeSpareRow();
        row.values.resize(width);
        for (std::size_t i = 0; i < width; ++i)
            cursor.swapFieldValueAt(static_cast<int>(i), row.values[i]);
        if (keyIndex >= 0)
            row.key = row.values[static_cast<std::size_t>(keyIndex)];
        else
            row.key = u"";
        row.valueChanged.assign(width, 0);
        rows.push_back(std::move(row));
    }
    if (cursor.hasFailed()) {
        m_lastError = cursor.getLastError();
        entry.recycleRows(rows);
        return false;
    }
    return true;
}

namespace {

// The statement texts of one seek shape: the rows after (or before) an edge row whose
// order keys are NULL where shape.nullMask says, the edge's values read by subqueries on
// its NativeID (exactly as stored, never a trimmed copy).
template <class OrderKey>
void buildSeekShape(const RecordsetEntry& entry, const std::vector<OrderKey>& keys,
                    const tyxString& idName, const tyxString& order, const tyxString& fullPaging,
                    RecordsetEntry::SeekShape& shape)
{
    struct Segment {
        tyxString condition;
        int parameters = 0;
    };
    std::vector<Segment> segments;
    if (shape.direction == IDatabase::seekLast) {
        segments.push_back({});
    } else {
        auto isNull = [&](std::size_t i) { return ((shape.nullMask >> i) & 1U) != 0; };
        const tyxString& table = entry.table;
        auto edgeValue = [&](std::size_t i, int& parameters) {
            ++parameters;
            return tyxString(u"(SELECT ") + keys[i].column + u" FROM " + table + u" WHERE " + idName + u"=?)";
        };
        // Rows after the edge on keys from..end, given equality on the keys before.
        std::function<tyxString(std::size_t, int&)> after = [&](std::size_t i, int& parameters) {
            const OrderKey& key = keys[i];
            const bool last = i + 1 == keys.size();
            tyxString greater;
            if (isNull(i))
                greater = key.descending ? tyxString(u"1=0") : key.column + u" IS NOT NULL";
            else if (key.descending)
                greater = tyxString(u"(") + key.column + u" < " + edgeValue(i, parameters) + u" OR " + key.column
                          + u" IS NULL)";
            else
                greater = key.column + u" > " + edgeValue(i, parameters);
            if (last)
                return greater;
            tyxString equal = isNull(i) ? key.column + u" IS NULL" : key.column + u" = " + edgeValue(i, parameters);
            return tyxString(u"(") + greater + u" OR (" + equal + u" AND " + after(i + 1, parameters) + u"))";
        };
        const OrderKey& lead = keys.front();
        if (keys.size() == 1) {
            Segment only;
            only.condition = after(0, only.parameters);
            segments.push_back(std::move(only));
        } else if (!isNull(0)) {
            // The leading bound lets the index start at the edge instead of the set's start.
            Segment values;
            const tyxString bound = edgeValue(0, values.parameters);
            tyxString equalPart = lead.column + u" = " + edgeValue(0, values.parameters);
            tyxString strict = lead.column + (lead.descending ? u" < " : u" > ") + edgeValue(0, values.parameters);
            tyxString rest = after(1, values.parameters);
            values.condition = lead.column + (lead.descending ? u" <= " : u" >= ") + bound + u" AND (" + strict
                               + u" OR (" + equalPart + u" AND " + rest + u"))";
            segments.push_back(std::move(values));
            if (lead.descending)
                segments.push_back({lead.column + u" IS NULL", 0});
        } else {
            Segment nulls;
            nulls.condition = lead.column + u" IS NULL AND " + after(1, nulls.parameters);
            segments.push_back(std::move(nulls));
            if (!lead.descending)
                segments.push_back({lead.column + u" IS NOT NULL", 0});
        }
    }
    for (Segment& segment : segments) {
        RecordsetEntry::SeekSegment made;
        made.text = entry.selectText;
        if (!segment.condition.isEmpty())
            made.text += (entry.selectHasWhere ? tyxString(u" AND (") : tyxString(u" WHERE (")) + segment.condition
                         + u")";
        made.text += order;
        made.fullText = made.text + fullPaging;
        made.edgeParameters = static_cast<std::size_t>(segment.parameters);
        shape.segments.push_back(std::move(made));
    }
}

} // namespace

int tyxDatabase::fetchSeekPage(int handle, int direction)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry || !entry->open || !entry->distinct.isEmpty() || entry->isOpenedForNewRows()
        || !entry->tableColumns)
        return 0;
    const std::vector<ColumnInfo>& declared = entry->declaredColumns();
    const ColumnInfo* nativeId = findColumn(declared, u"NativeID");
    if (!nativeId)
        return 0;
    std::vector<OrderKey> keys = orderKeys(entry->orderColumn, entry->ascending, declared);
    for (OrderKey& key : keys) {
        const ColumnInfo* info = findColumn(declared, key.column);
        if (!info)
            return 0;
        // The table's own spelling goes into the statement.
        key.column = info->name;
    }
    const bool reversed = direction != seekAfter;
    if (reversed)
        for (OrderKey& key : keys)
            key.descending = !key.descending;
    tyxString order(u" ORDER BY ");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            order += u", ";
        order += keys[i].column + (keys[i].descending ? u" DESC" : u" ASC");
    }

    // The segments run in order until the window is full: where the order puts NULLs
    // apart from the values, each part gets a query of its own that an index serves.
    // Every parameter of a segment's condition is the edge row's NativeID, so a shape
    // (direction and which edge keys are NULL) keeps its texts and only the count of
    // edge parameters; the set's own parameters come first.
    tyxString edgeId;
    std::uint32_t nullMask = 0;
    if (direction != seekLast) {
        if (entry->window.empty())
            return 0;
        const CachedRow& edge = direction == seekAfter ? entry->window.back() : entry->window.front();
        const int idIndex = entry->columnIndex(u"NativeID");
        if (idIndex < 0 || static_cast<std::size_t>(idIndex) >= edge.values.size())
            return 0;
        edgeId = edge.values[static_cast<std::size_t>(idIndex)];
        if (edgeId.isEmpty())
            return 0;
        // Which order values of the edge row are NULL. A value read with any character
        // is not; only an empty one (NULL, empty or blank), or a row with values set
        // and not yet written, asks the row itself.
        bool unsure = keys.size() > 32 || edge.changed != 0;
        for (std::size_t i = 0; i < keys.size() && !unsure; ++i) {
            const int at = entry->columnIndex(keys[i].column);
            unsure = at < 0 || static_cast<std::size_t>(at) >= edge.values.size()
                     || edge.values[static_cast<std::size_t>(at)].isEmpty();
        }
        if (unsure) {
            if (keys.size() > 32)
                return 0;
            tyxString probe(u"SELECT ");
            for (std::size_t i = 0; i < keys.size(); ++i) {
                if (i > 0)
                    probe += u',';
                probe += tyxString(u"CASE WHEN ") + keys[i].column + u" IS NULL THEN 1 ELSE 0 END";
            }
            probe += tyxString(u" FROM ") + entry->table + u" WHERE " + nativeId->name + u"=?";
            ReadOnlyCursor cursor;
            if (!cursor.execute(&m_native, m_databaseType, probe, {edgeId}) || !cursor.next())
                return 0;
            for (std::size_t i = 0; i < keys.size(); ++i)
                if (cursor.getFieldValueAt(static_cast<int>(i)).toInt() == 1)
                    nullMask |= std::uint32_t{1} << i;
        }
    }
    if (entry->seekShapesOrder != entry->orderColumn || entry->seekShapesAscending != entry->ascending
        || entry->seekShapesSelect != entry->selectText) {
        entry->seekShapes.clear();
        entry->seekShapesOrder = entry->orderColumn;
        entry->seekShapesAscending = entry->ascending;
        entry->seekShapesSelect = entry->selectText;
    }
    const RecordsetEntry::SeekShape* shape = nullptr;
    for (const RecordsetEntry::SeekShape& kept : entry->seekShapes)
        if (kept.direction == direction && kept.nullMask == nullMask)
            shape = &kept;
    if (!shape) {
        RecordsetEntry::SeekShape made;
        made.direction = direction;
        made.nullMask = nullMask;
        buildSeekShape(*entry, keys, nativeId->name, order, pagingClause(0, RecordsetEntry::windowSize), made);
        entry->seekShapes.push_back(std::move(made));
        shape = &entry->seekShapes.back();
    }

    // The loaded window is dropped whatever the seek finds (a failed seek reads by
    // OFFSET next), so its rows take the new values.
    const std::int64_t loadedEnd = entry->windowStart + static_cast<std::int64_t>(entry->window.size());
    const std::int64_t loadedStart = entry->windowStart;
    entry->clearWindow();
    std::vector<CachedRow> rows;
    const std::int64_t size = RecordsetEntry::windowSize;
    for (const RecordsetEntry::SeekSegment& segment : shape->segments) {
        const std::int64_t wanted = size - static_cast<std::int64_t>(rows.size());
        if (wanted <= 0)
            break;
        SqlParameters parameters = entry->selectParameters;
        parameters.insert(parameters.end(), segment.edgeParameters, SqlParameter::borrowed(edgeId));
        std::vector<CachedRow> part;
        if (!readWindowRows(*entry, wanted == size ? segment.fullText : segment.text + pagingClause(0, wanted),
                            parameters, part))
            return 0;
        for (CachedRow& row : part)
            rows.push_back(std::move(row));
    }
    if (reversed)
        std::reverse(rows.begin(), rows.end());
    const auto got = static_cast<std::int64_t>(rows.size());
    std::int64_t start = 0;
    if (direction == seekAfter)
        start = loadedEnd;
    else if (direction == seekBefore)
        start = loadedStart - got;
    else
        start = entry->rowCount - got;
    if (start < 0 || got == 0) {
        entry->recycleRows(rows);
        return 0;
    }
    std::swap(entry->window, rows);
    entry->windowStart = start;
    return 1;
}

void tyxDatabase::appendWindowRow(RecordsetEntry& entry, const tyxString& key, std::vector<tyxString>&& values)
{
    CachedRow row;
    row.key = key;
    row.valueChanged.assign(values.size(), 0);
    row.values = std::move(values);
    entry.window.push_back(std::move(row));
}

int tyxDatabase::openNewRecordset(int handle, const tyxString& table)
{
    RecordsetEntry* entry = findRecordset(handle);
    if (!entry || entry->open)
        return 0;
    entry->table = table;
    entry->rowCount = 0;
    entry->position = 0;
    entry->columns.clear();
    ++entry->columnsVersion;
    std::shared_ptr<const std::vector<ColumnInfo>> declared = tableColumns(table);
    if (declared->empty()) {
        reportMissingTable(table);
        return 0;
    }
    entry->open = 1;
    entry->readOnly = 0;
    entry->distinct = tyxString();
    entry->selectText = u"NEWRECORDSET";
    entry->selectParameters.clear();
    for (const ColumnInfo& tableColumn : *declared) {
        ColumnInfo column;
        column.name = tableColumn.name;
        column.size = tableColumn.size;
        column.numeric = tableColumn.numeric;
        entry->addColumn(column);
    }
    entry->tableColumns = std::move(declared);
    return 1;
}
