/*
 * Names a table whose one column is declared without a member to hold its value.
 */
#include "app/records/DatabaseVersionRecord.h"

const DatabaseVersionRecord::Schema& DatabaseVersionRecord::schema()
{
    static const Schema table{u"DatabaseVersion", {declared(u"VersionNo", 20)}, {}};
    return table;
}
