/*
 * Maps the gateway account to its table and guards its save. The two credentials go through
 * enciphered columns, the rest are plain text and number flags.
 */
#include "app/records/PaymentGatewayRecord.h"

const PaymentGatewayRecord::Schema& PaymentGatewayRecord::schema()
{
    using Record = PaymentGatewayRecord;
    static const Schema table{u"PaymentGateway",
                              {
                                  Column{u"Code", ColumnKind::Text, 80, &Record::Code, ColumnWrite::OnInsert},
                                  enciphered(u"AccessTokenId", 255, &Record::AccessTokenId),
                                  enciphered(u"AccessPassword", 255, &Record::AccessPassword),
                                  flagNumber(u"IsDefault", 1, &Record::IsDefault),
                                  flagNumber(u"IsTestAccount", 1, &Record::IsTestAccount),
                              },
                              {}};
    return table;
}

int PaymentGatewayRecord::save(tyxString& error)
{
    // Checked before anything is written: Code goes out only with the insert, so a later save
    // could not fill in one left empty.
    if (!requireText(Code, u"Payment gateway code is not set", error))
        return 0;
    return saveRow(error);
}
