#include "app/records/ProductComboItemRecord.h"

const ProductComboItemRecord::Schema& ProductComboItemRecord::schema()
{
    static const Schema table{u"ProductComboItem",
                              {
                                  declared(u"ProductID", 40),
                                  declared(u"SubProductID", 40),
                                  Column{u"Quantity", ColumnKind::Amount, 0, std::monostate{}, ColumnWrite::Declared},
                              },
                              {}};
    return table;
}
