// Column descriptions: the numeric test shared by table listings and cursors.
#include "framework/database/ColumnInfo.h"

bool isNumericTypeName(const tyxString& typeName)
{
    static constexpr const char16_t* numericParts[] = {u"int", u"double", u"numeric", u"decimal"};
    for (const char16_t* part : numericParts)
        if (typeName.contains(part, 0))
            return true;
    return false;
}
