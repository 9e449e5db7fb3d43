#include "app/records/OrderRecordSupport.h"

#include "app/records/ProductPartRecord.h"
#include "app/records/TableRecord.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"

#include <cmath>

namespace orderrecords {

IDatabase* database() { return TableRecord::database(); }

tyxString today() { return todayYYYYMMDD(); }

tyxString dayBefore(const tyxString& date)
{
    tyxString day = date;
    previousDay(day);
    return day;
}

tyxString currentEmployeeId() { return theApplication().getCurrentEmployeeId(); }

bool isFulfilmentEnabled() { return App_Software::instance()->isFulfilmentEnabled() != 0; }

tyxString amountText(double value) { return tyxString::fromDouble(value, 2); }

double roundToCents(double value) { return roundToDecimals(value, 2); }

int wholeQuantity(double quantity) { return static_cast<int>(std::trunc(quantity)); }

const char16_t* flagText(bool value) { return value ? u"Y" : u"N"; }

bool isFlagSet(const tyxString& text) { return text.equalsIgnoreCase(u"Y"); }

void ProductFactsTable::read(const std::vector<tyxString>& productIds)
{
    m_entries.clear();
    IDatabase* db = database();
    std::vector<tyxString> wanted;
    for (const tyxString& id : productIds) {
        if (id.isEmpty())
            continue;
        bool seen = false;
        for (const tyxString& other : wanted)
            seen = seen || other.equalsIgnoreCase(id);
        if (!seen)
            wanted.push_back(id);
    }
    if (!db || wanted.empty())
        return;
    // Keys compare ignoring case; a key without letters compares as it is, so the
    // unique index on tyxuid serves.
    tyxString sql = u"SELECT tyxuid, IsSerialized, IsRentalProduct, CommissionRate, ProductCost FROM Product "
                    u"WHERE (isactive IS NULL OR UPPER(isactive) <> 'N') AND (";
    SqlParameters parameters;
    for (size_t i = 0; i < wanted.size(); ++i) {
        tyxString upper = wanted[i];
        upper.toUpperCase();
        bool hasLetters = false;
        for (int c = 0; c < wanted[i].length(); ++c)
            hasLetters = hasLetters || toUpperChar(wanted[i].charAt(c)) != toLowerChar(wanted[i].charAt(c));
        sql += i == 0 ? u"" : u" OR ";
        sql += hasLetters ? u"UPPER(tyxuid) = ?" : u"tyxuid = ?";
        parameters.emplace_back(hasLetters ? upper : wanted[i]);
    }
    sql += u")";
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql, parameters))
        return;
    while (cursor.next()) {
        const tyxString key = cursor.getFieldValue(u"tyxuid");
        bool known = false;
        for (const auto& entry : m_entries)
            known = known || entry.first.equalsIgnoreCase(key);
        if (known)
            continue;
        ProductFacts facts;
        facts.isSerialized = isFlagSet(cursor.getFieldValue(u"IsSerialized"));
        facts.isRental = isFlagSet(cursor.getFieldValue(u"IsRentalProduct"));
        // Read as the product record reads it, so a stored rate out of range pays none.
        facts.commissionRate = cursor.getFieldValue(u"CommissionRate").toDouble();
        TableRecord::keepPercent(facts.commissionRate);
        facts.productCost = cursor.getFieldValue(u"ProductCost").toDouble();
        m_entries.emplace_back(key, facts);
    }
}

const ProductFacts& ProductFactsTable::get(const tyxString& productId) const
{
    for (const auto& [key, facts] : m_entries)
        if (key.equalsIgnoreCase(productId))
            return facts;
    return m_missing;
}

void markUnitSold(const tyxString& productId, const tyxString& serialNumber, bool isRental,
                  const tyxString& rentalStart, const tyxString& customerId)
{
    ProductPartRecord unit;
    if (!unit.findByProductAndSerial(productId, serialNumber))
        return;
    unit.IsInStock = false;
    if (isRental) {
        unit.RentalStartDateTime = rentalStart;
        unit.RentedByCustomerID = customerId;
    }
    tyxString ignored;
    unit.save(ignored);
}

void markUnitReturned(const tyxString& productId, const tyxString& serialNumber)
{
    ProductPartRecord::setInStock(productId, serialNumber, 1);
}

// --- RowReader ---------------------------------------------------------------------------

tyxString RowReader::text(const char16_t* column) const
{
    tyxString value;
    m_database->RecordsetGetFieldValue(m_handle, column, value);
    return value;
}

double RowReader::number(const char16_t* column) const
{
    double value = 0;
    m_database->RecordsetGetFieldValueAsDouble(m_handle, column, value);
    return value;
}

bool RowReader::flag(const char16_t* column) const { return isFlagSet(text(column)); }

// --- Recordset ---------------------------------------------------------------------------

bool Recordset::openWhere(const tyxString& table, const std::vector<std::pair<tyxString, tyxString>>& equalities,
                          const tyxString& orderColumn, int ascending)
{
    if (!isValid())
        return false;
    for (const auto& [column, value] : equalities)
        if (!m_database->RecordsetAddFilterColumn(handle(), column, u"=", value, 0, 0))
            return false;
    return m_database->RecordsetOpen(handle(), table, orderColumn, ascending) == 1;
}

bool Recordset::findWhere(const tyxString& table, const std::vector<std::pair<tyxString, tyxString>>& equalities)
{
    return openWhere(table, equalities) && first();
}

bool Recordset::first() { return isValid() && m_database->RecordsetMoveFirst(handle()) == 1; }

bool Recordset::next() { return isValid() && m_database->RecordsetMoveNext(handle()) == 1; }

bool Recordset::openNew(const tyxString& table)
{
    return isValid() && m_database->RecordsetOpenNew(handle(), table) == 1;
}


void Recordset::set(const char16_t* column, const tyxString& value)
{
    m_database->RecordsetSetFieldValue(handle(), column, value);
}

void Recordset::setAmount(const char16_t* column, double value) { set(column, amountText(value)); }

void Recordset::setFlag(const char16_t* column, bool value) { set(column, flagText(value)); }

} // namespace orderrecords
