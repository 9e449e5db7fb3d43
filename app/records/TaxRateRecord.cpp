/*
 * Keeps the tax rates as dated rows, of which the open one, with no end date, is in force. Saving
 * compares the record with its stored row, then inserts a new open row and ends the earlier one;
 * loading the current rates scans for the open row with the latest start. Both walk the whole
 * table and test the trimmed end date in code.
 */
#include "app/records/TaxRateRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

namespace {

// Both sides become rounded numbers first, so a stored "8.250" and a typed "8.25" count as the
// same rate and cause no new row.
bool ratesDiffer(const RowReader& row, const TaxRateRecord& record)
{
    const auto differs = [&](const char16_t* column, const tyxString& member) {
        return roundToCents(row.text(column).toDouble()) != roundToCents(member.toDouble());
    };
    return differs(u"Tax1Rate", record.Tax1Rate) || differs(u"Tax2Rate", record.Tax2Rate) ||
           differs(u"Tax3Rate", record.Tax3Rate);
}

} // namespace

int TaxRateRecord::createTable(IDatabase* database)
{
    return createTableWithColumns(database, getTableName(),
                                  {{u"TaxEffectiveDate", u"varchar", 10},
                                   {u"TaxEndDate", u"varchar", 10},
                                   {u"Tax1Rate", u"decimal", 0},
                                   {u"Tax2Rate", u"decimal", 0},
                                   {u"Tax3Rate", u"decimal", 0}},
                                  {});
}

int TaxRateRecord::clear()
{
    *this = TaxRateRecord();
    return 1;
}

int TaxRateRecord::load(int handle)
{
    clear();
    const RowReader row(database(), handle);
    tyxuid = row.text(u"tyxuid");
    NativeID = row.text(u"NativeID");
    TaxEffectiveDate = row.text(u"TaxEffectiveDate");
    TaxEndDate = row.text(u"TaxEndDate");
    Tax1Rate = row.text(u"Tax1Rate");
    Tax2Rate = row.text(u"Tax2Rate");
    Tax3Rate = row.text(u"Tax3Rate");
    return 1;
}

int TaxRateRecord::save(tyxString& error)
{
    IDatabase* db = database();
    // A record without a key skips these checks and goes straight to the insert, even when its
    // rates equal those in force.
    if (!tyxuid.isEmpty()) {
        Recordset stored(db);
        if (!stored.openWhere(getTableName(), {{u"tyxuid", tyxuid}})) {
            if (db)
                db->getLastError(error);
            return 0;
        }
        if (!stored.first()) {
            error = u"The tax rates to change no longer exist";
            return 0;
        }
        const bool changed = ratesDiffer(stored.reader(), *this);
        tyxString endDate = stored.text(u"TaxEndDate");
        if (!endDate.trim().isEmpty()) {
            if (!changed)
                return 1;
            error = u"These tax rates are no longer in force; load the current rates and change those";
            return 0;
        }
        if (!changed)
            return 1;
    }

    Recordset inserted(db);
    // The order matters: db is used directly only after openNew has succeeded.
    if (!inserted.openNew(getTableName()) || !db->RecordsetAddNew(inserted.handle())) {
        if (db)
            db->getLastError(error);
        return 0;
    }
    TaxEffectiveDate = today();
    inserted.set(u"TaxEffectiveDate", TaxEffectiveDate);
    inserted.set(u"Tax1Rate", Tax1Rate);
    inserted.set(u"Tax2Rate", Tax2Rate);
    inserted.set(u"Tax3Rate", Tax3Rate);
    tyxString key, number;
    if (!db->RecordsetUpdate(inserted.handle(), key, number)) {
        db->getLastError(error);
        return 0;
    }
    // The record now stands for the new row, so a second save without edits finds equal rates and
    // returns 1 without writing.
    tyxuid = key;
    NativeID = number;
    TaxEndDate = tyxString();

    Recordset rows(db);
    if (!rows.openWhere(getTableName(), {}))
        return 1;
    for (bool more = rows.first(); more; more = rows.next()) {
        // The new row is open as well, so it has to be passed over by key, or the loop could end
        // the row just stored.
        tyxString endDate = rows.text(u"TaxEndDate");
        if (!endDate.trim().isEmpty() || rows.text(u"tyxuid").equalsIgnoreCase(key))
            continue;
        rows.set(u"TaxEndDate", dayBefore(TaxEffectiveDate));
        tyxString ignoredKey, ignoredNumber;
        if (!db->RecordsetUpdate(rows.handle(), ignoredKey, ignoredNumber)) {
            db->getLastError(error);
            return 0;
        }
        // Stops at the first row ended, which relies on at most one other row being open.
        return 1;
    }
    return 1;
}

int TaxRateRecord::loadCurrent()
{
    clear();
    Recordset rows(database());
    if (!rows.openWhere(getTableName(), {}))
        return 0;
    tyxString best;
    int result = 0;
    for (bool more = rows.first(); more; more = rows.next()) {
        tyxString endDate = rows.text(u"TaxEndDate");
        if (!endDate.trim().isEmpty())
            continue;
        const tyxString effective = rows.text(u"TaxEffectiveDate");
        // Dates are compared as text. Only a strictly later one wins, so of two open rows with the
        // same date the first read is kept, and a row with an empty date is never chosen.
        if (effective.compareIgnoreCase(best) > 0) {
            best = effective;
            load(rows.handle());
            result = 1;
        }
    }
    if (!result)
        clear();
    return result;
}
