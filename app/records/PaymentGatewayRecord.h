#pragma once
#include "app/records/RecordTable.h"

// The card gateway account (a row of "PaymentGateway"). The login id and the
// transaction key are stored enciphered and held plain only in memory.
class PaymentGatewayRecord : public RecordTable<PaymentGatewayRecord> {
public:
    PaymentGatewayRecord() { clear(); }
    static const Schema& schema();

    // The active row updated last; 0 and a cleared record when there is none.
    using RecordTable::loadActive;
    // Code is written only when the row is inserted.
    int save(tyxString& error);

    // Which gateway: "Authorize.Net".
    tyxString Code;
    tyxString AccessTokenId;
    tyxString AccessPassword;
    int IsDefault = 0;
    // 1: the gateway's test endpoint.
    int IsTestAccount = 0;
};
