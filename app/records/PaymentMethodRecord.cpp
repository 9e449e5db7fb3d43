#include "app/records/PaymentMethodRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

int PaymentMethodRecord::createTable(IDatabase* database)
{
    return orderrecords::createTable(database, getTableName(),
                                     {{u"Code", u"varchar", 80}, {u"Name", u"varchar", 80},
                                      {u"PaymentType", u"varchar", 30}},
                                     {});
}

int PaymentMethodRecord::clear()
{
    *this = PaymentMethodRecord();
    return 1;
}

int PaymentMethodRecord::load(int handle)
{
    clear();
    const RowReader row(database(), handle);
    tyxuid = row.text(u"tyxuid");
    NativeID = row.text(u"NativeID");
    Code = row.text(u"Code");
    Name = row.text(u"Name");
    PaymentType = row.text(u"PaymentType");
    return 1;
}

int PaymentMethodRecord::findByUid(const tyxString& key)
{
    clear();
    Recordset row(database());
    if (!row.findWhere(getTableName(), {{u"tyxuid", key}}))
        return 0;
    return load(row.handle());
}

int PaymentMethodRecord::findActiveByType(const tyxString& type)
{
    clear();
    Recordset row(database());
    if (!row.isValid())
        return 0;
    IDatabase* db = database();
    if (!db->RecordsetAddFilterColumn(row.handle(), u"isActive", u"<>", u"N", 0, 0))
        return 0;
    if (!row.findWhere(getTableName(), {{u"PaymentType", type}}))
        return 0;
    return load(row.handle());
}

int PaymentMethodRecord::save(tyxString& error)
{
    if (Name.isEmpty()) {
        error = u"Payment method name is not set";
        return 0;
    }
    if (PaymentType.isEmpty()) {
        error = u"Payment type must be set";
        return 0;
    }
    PaymentMethodRecord other;
    if (other.findActiveByType(PaymentType) && (tyxuid.isEmpty() || !other.tyxuid.equalsIgnoreCase(tyxuid))) {
        error = u"A payment method for the selected payment type already exists";
        return 0;
    }
    Code = Name;
    Code.replaceAll(u" ", u"");
    Code.toLowerCase();

    IDatabase* db = database();
    Recordset row(db);
    if (!row.isValid())
        return 0;
    if (tyxuid.isEmpty()) {
        if (!row.openNew(getTableName()) || !db->RecordsetAddNew(row.handle()))
            return 0;
    } else if (!row.findWhere(getTableName(), {{u"tyxuid", tyxuid}})) {
        return 0;
    }
    row.set(u"Code", Code);
    row.set(u"Name", Name);
    row.set(u"PaymentType", PaymentType);
    tyxString key, number;
    if (!db->RecordsetUpdate(row.handle(), key, number)) {
        db->getLastError(error);
        return 0;
    }
    tyxuid = key;
    NativeID = number;
    return 1;
}

int PaymentMethodRecord::deactivate(const tyxString& key)
{
    IDatabase* db = database();
    if (!db)
        return 0;
    return db->executeSql(u"UPDATE PaymentMethod SET isactive = 'N' WHERE tyxuid = ?", {key});
}

int PaymentMethodRecord::listPaymentTypes(std::vector<tyxString>& out)
{
    out = {getTypeCash(), getTypeCreditCard(), getTypeCheck(), getTypeGiftCard(), getTypeTransfer(), getTypeOther()};
    return 1;
}

tyxString PaymentMethodRecord::getNameForType(const tyxString& type)
{
    PaymentMethodRecord method;
    if (!method.findActiveByType(type))
        return tyxString();
    return method.Name;
}

int PaymentMethodRecord::listActive(std::vector<PaymentMethodRecord>& out)
{
    out.clear();
    Recordset rows(database());
    if (!rows.openWhere(getTableName(), {}))
        return 1;
    for (bool more = rows.first(); more; more = rows.next()) {
        PaymentMethodRecord method;
        method.load(rows.handle());
        out.push_back(method);
    }
    return 1;
}

int PaymentMethodRecord::findByType(const tyxString& type, PaymentMethodRecord& method)
{
    std::vector<PaymentMethodRecord> methods;
    listActive(methods);
    for (const PaymentMethodRecord& candidate : methods) {
        if (candidate.PaymentType.equalsIgnoreCase(type)) {
            method.tyxuid = candidate.tyxuid;
            method.NativeID = candidate.NativeID;
            method.Code = candidate.Code;
            method.Name = candidate.Name;
            method.PaymentType = candidate.PaymentType;
            return 1;
        }
    }
    return 0;
}
