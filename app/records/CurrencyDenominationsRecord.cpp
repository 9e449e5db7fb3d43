#include "app/records/CurrencyDenominationsRecord.h"

using Record = CurrencyDenominationsRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"CurrencyDenominations",
                              {
                                  text(u"Denomination1", 10, &Record::Denomination1),
                                  text(u"Denomination2", 10, &Record::Denomination2),
                                  text(u"Denomination3", 10, &Record::Denomination3),
                                  text(u"Denomination4", 10, &Record::Denomination4),
                                  text(u"Denomination5", 10, &Record::Denomination5),
                                  text(u"Denomination6", 10, &Record::Denomination6),
                                  text(u"Denomination7", 10, &Record::Denomination7),
                                  text(u"Denomination8", 10, &Record::Denomination8),
                                  text(u"Denomination9", 10, &Record::Denomination9),
                                  text(u"Denomination10", 10, &Record::Denomination10),
                                  text(u"Denomination11", 10, &Record::Denomination11),
                                  text(u"Denomination12", 10, &Record::Denomination12),
                              },
                              {}};
    return table;
}

int Record::clear()
{
    clearColumns();
    Denomination1 = u"0.01";
    Denomination2 = u"0.05";
    Denomination3 = u"0.10";
    Denomination4 = u"0.25";
    Denomination5 = u"0.50";
    Denomination6 = u"1.00";
    Denomination7 = u"2.00";
    Denomination8 = u"5.00";
    Denomination9 = u"10.00";
    Denomination10 = u"20.0";
    Denomination11 = u"50.00";
    Denomination12 = u"100.00";
    return 1;
}
