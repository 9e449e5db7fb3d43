#include "app/records/TableRecord.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"

#include <cmath>

IDatabase* TableRecord::database()
{
    return theApplication().getDatabase();
}

bool TableRecord::sameRow(const tyxString& key, const tyxString& otherKey)
{
    return !key.isEmpty() && key.equalsIgnoreCase(otherKey);
}

int TableRecord::removeRow(const tyxString& table, const tyxString& key)
{
    IDatabase* db = database();
    if (!db)
        return 0;
    return db->executeSql(u"DELETE FROM " + table + u" WHERE tyxuid = ?", {key});
}

int TableRecord::deactivateRow(const tyxString& table, const tyxString& key)
{
    IDatabase* db = database();
    if (!db)
        return 0;
    return db->executeSql(u"UPDATE " + table + u" SET isactive = 'N' WHERE tyxuid = ?", {key});
}

int TableRecord::createTableWithColumns(IDatabase* db, const tyxString& table,
                                        const std::vector<ColumnDeclaration>& columns,
                                        const std::vector<const char16_t*>& indexes)
{
    if (!db)
        return 1;
    std::vector<IDatabase::ColumnSpec> specs;
    for (const ColumnDeclaration& column : columns)
        specs.push_back({column.name, column.type, column.length});
    db->createTableWithColumns(table, specs);
    for (const char16_t* index : indexes)
        db->createIndex(table, index, 0);
    return 1;
}

namespace {

// A number as a stored text gives it: sign, digits with a point, an exponent; nothing else.
bool isNumberText(std::u16string_view text)
{
    std::size_t i = 0;
    const auto digitsFrom = [&text, &i] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    std::size_t digits = digitsFrom();
    if (i < text.size() && text[i] == u'.') {
        ++i;
        digits += digitsFrom();
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            ++i;
        if (digitsFrom() == 0)
            return false;
    }
    return i == text.size();
}

} // namespace

bool TableRecord::sameStoredNumber(const tyxString& stored, const tyxString& written)
{
    return isNumberText(stored.view()) && amountFromText(stored) == amountFromText(written);
}

bool TableRecord::sameStoredAmount(const tyxString& stored, double value, int decimals)
{
    // The written text is the rounded value with that many decimals, which reads back as
    // the rounded value itself while a double holds those digits with room to spare (13 in
    // all: 11 before the point for 2 decimals): no text needs making. Past that, and outside
    // 1 to 6 decimals (where the text rounds otherwise than roundToDecimals), it is made.
    if (decimals < 1 || decimals > 6 || !std::isfinite(value) || std::fabs(value) >= std::pow(10.0, 13 - decimals))
        return sameStoredNumber(stored, tyxString::fromDouble(value, decimals));
    return isNumberText(stored.view()) && amountFromText(stored) == roundToDecimals(value, decimals);
}

double TableRecord::amountFromText(std::u16string_view digits)
{
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const auto slow = [digits] { return tyxString(digits).toDouble(); };
    std::size_t i = 0;
    const bool negative = !digits.empty() && digits[0] == u'-';
    if (negative)
        ++i;
    std::int64_t mantissa = 0;
    int count = 0;
    int decimals = -1;
    for (; i < digits.size(); ++i) {
        const char16_t c = digits[i];
        if (c >= u'0' && c <= u'9') {
            // Past 15 digits the mantissa is no longer exact (and past 18 it would overflow).
            if (++count > 15)
                return slow();
            mantissa = mantissa * 10 + (c - u'0');
            if (decimals >= 0)
                ++decimals;
        } else if (c == u'.' && decimals < 0) {
            decimals = 0;
        } else {
            return slow();
        }
    }
    if (count == 0)
        return slow();
    if (mantissa == 0)
        return 0; // the text reader gives no negative zero
    // Both numbers are exact doubles, so the quotient is the correctly rounded value.
    const double value = static_cast<double>(mantissa) / powers[decimals < 0 ? 0 : decimals];
    return negative ? -value : value;
}

void TableRecord::keepPercent(double& rate)
{
    if (rate < 0 || rate > 100)
        rate = 0;
}

bool TableRecord::requireText(const tyxString& value, const char16_t* message, tyxString& error)
{
    if (!value.isEmpty())
        return true;
    error = message;
    return false;
}

void TableRecord::clearKeys()
{
    tyxuid = u"";
    NativeID = u"";
}
