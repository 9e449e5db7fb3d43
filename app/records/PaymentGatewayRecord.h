#pragma once
#include "framework/core/tyxString.h"

class IDatabase;

// The card gateway account (a row of "PaymentGateway"). The login id and the
// transaction key are stored enciphered and held plain only in memory.
class PaymentGatewayRecord {
public:
    PaymentGatewayRecord() = default;

    static tyxString getTableName() { return u"PaymentGateway"; }
    static int createTable(IDatabase* database);
    int clear();
    int load(int handle);
    // The active row updated last; 0 and a cleared record when there is none.
    int loadActive();
    // Code is written only when the row is inserted.
    int save(tyxString& error);

    tyxString getUid() const { return tyxuid; }
    tyxString getNativeId() const { return NativeID; }

    tyxString tyxuid;
    tyxString NativeID;
    // Which gateway: "Authorize.Net".
    tyxString Code;
    tyxString AccessTokenId;
    tyxString AccessPassword;
    int IsDefault = 0;
    // 1: the gateway's test endpoint.
    int IsTestAccount = 0;
};
