/*
 * Maps list entries onto the GenericType table and saves them once they name their list.
 */
#include "app/records/GenericTypeRecord.h"

const GenericTypeRecord::Schema& GenericTypeRecord::schema()
{
    static const Schema table{u"GenericType",
                              {
                                  text(u"TypeName", 40, &GenericTypeRecord::TypeName),
                                  text(u"TypeText", 255, &GenericTypeRecord::TypeText),
                              },
                              {u"TypeName"}};
    return table;
}

int GenericTypeRecord::save(tyxString& error)
{
    // Lists are read by TypeName, so an entry without one would belong to no list. TypeText is not
    // checked.
    if (!requireText(TypeName, u"TypeName cannot be null", error))
        return 0;
    return saveRow(error);
}
