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

int GenericTypeRecord::clear()
{
    clearColumns();
    return 1;
}

int GenericTypeRecord::save(tyxString& error)
{
    if (TypeName.isEmpty()) {
        error = u"TypeName cannot be null";
        return 0;
    }
    return saveRow(error);
}
