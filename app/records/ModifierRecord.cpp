/*
 * Maps restaurant modifiers onto their table and saves them once both name and category are given.
 */
#include "app/records/ModifierRecord.h"

#include "app/records/RecordChecks.h"

using Record = ModifierRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"Modifier",
                              {
                                  text(u"CategoryID", 40, &Record::CategoryID),
                                  text(u"Name", 60, &Record::Name),
                                  amount(u"Price", &Record::Price),
                              },
                              {}};
    return table;
}

int Record::save(tyxString& error)
{
    // The name is checked first, so its message is the one shown when both are missing. Price is
    // not checked, so a modifier may cost 0.
    if (!requireTrimmed(Name, u"Modifier Name is not set", error) ||
        !requireTrimmed(CategoryID, u"Category ID is not set", error))
        return 0;
    return saveRow(error);
}
