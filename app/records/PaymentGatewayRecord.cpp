#include "app/records/PaymentGatewayRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "framework/core/FieldCipher.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

int PaymentGatewayRecord::createTable(IDatabase* database)
{
    return orderrecords::createTable(database, getTableName(),
                                     {{u"Code", u"varchar", 80},
                                      {u"AccessTokenId", u"varchar", 255},
                                      {u"AccessPassword", u"varchar", 255},
                                      {u"IsDefault", u"varchar", 1},
                                      {u"IsTestAccount", u"varchar", 1}},
                                     {});
}

int PaymentGatewayRecord::clear()
{
    *this = PaymentGatewayRecord();
    return 1;
}

int PaymentGatewayRecord::load(int handle)
{
    clear();
    const RowReader row(database(), handle);
    tyxuid = row.text(u"tyxuid");
    NativeID = row.text(u"NativeID");
    Code = row.text(u"Code");
    decryptString(AccessTokenId, row.text(u"AccessTokenId"));
    decryptString(AccessPassword, row.text(u"AccessPassword"));
    IsDefault = row.flag(u"IsDefault") ? 1 : 0;
    IsTestAccount = row.flag(u"IsTestAccount") ? 1 : 0;
    return 1;
}

int PaymentGatewayRecord::loadActive()
{
    clear();
    Recordset row(database());
    if (!row.isValid())
        return 0;
    if (!database()->RecordsetAddFilterColumn(row.handle(), u"isActive", u"<>", u"N", 0, 0))
        return 0;
    if (!row.findWhere(getTableName(), {}))
        return 0;
    return load(row.handle());
}

int PaymentGatewayRecord::save(tyxString& error)
{
    if (Code.isEmpty()) {
        error = u"Payment gateway code is not set";
        return 0;
    }
    tyxString token, password;
    encryptString(token, AccessTokenId);
    encryptString(password, AccessPassword);
    IDatabase* db = database();
    Recordset row(db);
    if (!row.isValid())
        return 0;
    if (tyxuid.isEmpty()) {
        if (!row.openNew(getTableName()) || !db->RecordsetAddNew(row.handle()))
            return 0;
        row.set(u"Code", Code);
    } else if (!row.findWhere(getTableName(), {{u"tyxuid", tyxuid}})) {
        return 0;
    }
    row.set(u"AccessTokenId", token);
    row.set(u"AccessPassword", password);
    row.setFlag(u"IsDefault", IsDefault != 0);
    row.setFlag(u"IsTestAccount", IsTestAccount != 0);
    tyxString key, number;
    if (!db->RecordsetUpdate(row.handle(), key, number)) {
        db->getLastError(error);
        return 0;
    }
    tyxuid = key;
    NativeID = number;
    return 1;
}
