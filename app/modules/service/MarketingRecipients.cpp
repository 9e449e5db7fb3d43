/*
 * Selects the customers a marketing send reaches and checks the texts meant for its mail.
 * marketingFilters turns the list's name texts into filters, and forEachMarketingCustomer turns
 * filters into one query with bound values and hands its rows to a callback. The stored email is
 * passed on unchecked, so isSingleMailAddress has to be applied to it separately.
 */
#include "app/modules/service/MarketingRecipients.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/database/tyxDatabase.h"

bool isSingleMailAddress(const tyxString& text)
{
    const int length = text.length();
    int at = -1;
    for (int i = 0; i < length; ++i) {
        const char16_t c = text.charAt(i);
        // Printable ASCII only: a blank, a control character or a line break could end the
        // address or start a header, and the rest could list a second recipient.
        if (c <= u' ' || c >= 0x7F)
            return false;
        switch (c) {
        case u',':
        case u';':
        case u'<':
        case u'>':
        case u'"':
        case u'(':
        case u')':
        case u'\\':
            return false;
        case u'@':
            // A second "@" is refused, so at holds the position of the only one.
            if (at >= 0)
                return false;
            at = i;
            break;
        default:
            break;
        }
    }
    // at is still -1 when no "@" was found. For "a@b" at is 1 and length 3, so 1 < 2 passes; "a@"
    // fails, as 1 < 1 is false.
    return at > 0 && at < length - 1;
}

tyxString marketingSubject(const tyxString& companyName)
{
    tyxString subject;
    bool inBreak = false;
    for (int i = 0; i < companyName.length(); ++i) {
        const char16_t c = companyName.charAt(i);
        // The last four values lie outside the range below the blank, so each needs a test of its
        // own.
        const bool control = c < u' ' || c == 0x7F || c == 0x85 || c == 0x2028 || c == 0x2029;
        if (control) {
            // Only the first character of a run adds a blank, so CR LF between two words gives one
            // blank, not two.
            if (!inBreak)
                subject += u' ';
            inBreak = true;
            continue;
        }
        inBreak = false;
        subject += c;
    }
    subject.trim();
    return subject;
}

std::vector<RecordsetFilter> marketingFilters(const tyxString& firstName, const tyxString& lastName,
                                              const tyxString& customerName)
{
    std::vector<RecordsetFilter> filters;
    filters.emplace_back(u"IncludeInMarketing", u"<>", u"N");
    const std::pair<const char16_t*, tyxString> names[] = {
        {u"FirstName", firstName}, {u"LastName", lastName}, {u"Name", customerName}};
    for (const auto& [column, text] : names) {
        tyxString trimmed = text;
        trimmed.trim();
        if (!trimmed.isEmpty())
            filters.emplace_back(column, u"contains", trimmed);
    }
    return filters;
}

bool forEachMarketingCustomer(const std::vector<RecordsetFilter>& filters,
                              const std::function<bool(const tyxString& key, const tyxString& email)>& visit,
                              tyxString& error)
{
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr || !db->isConnected()) {
        error = u"There is no open database";
        return false;
    }
    const tyxString table = u"Customer";
    const std::vector<ColumnInfo> columns = db->getColumnNames(table);
    std::vector<RecordsetFilter> conditions = filters;
    bool namesIsActive = false;
    // A caller that filters on isActive itself keeps its own condition; the default below is then
    // left out.
    for (const RecordsetFilter& filter : conditions)
        namesIsActive = namesIsActive || filter.column.equalsIgnoreCase(u"isActive");
    // Deleted customers are never written to, as the list never shows them.
    if (!namesIsActive)
        conditions.emplace_back(u"isActive", u"<>", u"N");
    const int type = db->getDatabaseType();
    tyxString condition;
    SqlParameters parameters;
    if (!tyxDatabase::buildWhereClause(conditions, columns, condition, parameters, error, type == IDatabase::typeSqlite,
                                       nullptr, db->getDialect() == 1,
                                       type == IDatabase::typeMariaDb ? tyxDatabase::mariaDbCaseIgnoringCollation
                                                                      : nullptr))
        return false;
    const tyxString sql = u"SELECT tyxuid, Email FROM " + table +
                          (condition.isEmpty() ? tyxString() : u" WHERE " + condition) +
                          u" ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC";
    ReadOnlyCursor cursor;
    if (cursor.execute(db->getNativeConnection(), type, sql, parameters) != 1) {
        error = cursor.getLastError();
        return false;
    }
    while (cursor.next() == 1) {
        // Taken in a statement of its own, because C++ does not fix the order in which the
        // arguments of a call are evaluated.
        const tyxString key = cursor.takeFieldValueAt(0);
        // A visitor that stops early is a success, not a failed read.
        if (!visit(key, cursor.takeFieldValueAt(1)))
            return true;
    }
    // The loop ends both after the last row and on a failed read, and this tells them apart. Rows
    // visited before a failure stay visited, so false does not mean that nothing was done.
    if (cursor.hasFailed()) {
        error = cursor.getLastError();
        return false;
    }
    return true;
}
