#include "app/records/CurrencyTypeRecord.h"

const CurrencyTypeRecord::Schema& CurrencyTypeRecord::schema()
{
    static const Schema table{u"CurrencyType",
                              {
                                  text(u"Name", 40, &CurrencyTypeRecord::Name),
                                  text(u"Description", 80, &CurrencyTypeRecord::Description),
                              },
                              {u"Name"},
                              {u"Name"}};
    return table;
}

bool CurrencyTypeRecord::listActive(std::vector<CurrencyTypeRecord>& out)
{
    out.clear();
    return listWhere({}, out);
}
