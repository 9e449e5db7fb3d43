// Column descriptions: the numeric test and the driver form, shared by table listings and
// cursors.
#include "framework/database/ColumnInfo.h"

#include "framework/database/ODBCColumnInfo.h"

bool isNumericTypeName(const tyxString& typeName)
{
    static constexpr const char16_t* numericParts[] = {u"int", u"double", u"numeric", u"decimal"};
    for (const char16_t* part : numericParts)
        if (typeName.contains(part, 0))
            return true;
    return false;
}

ColumnInfo columnInfoFrom(const ODBCColumnInfo& described)
{
    ColumnInfo column;
    column.name = described.name;
    column.typeName = described.typeName;
    column.size = described.size;
    column.numeric = isNumericTypeName(described.typeName) ? 1 : 0;
    return column;
}
