/*
 * Maps the Department table and guards its saves, so that a name already used by another active
 * department is refused.
 */
#include "app/records/DepartmentRecord.h"

const DepartmentRecord::Schema& DepartmentRecord::schema()
{
    static const Schema table{u"Department",
                              {
                                  text(u"Location", 80, &DepartmentRecord::Location),
                                  text(u"Name", 80, &DepartmentRecord::Name),
                              },
                              {u"Name"},
                              {u"Name"}};
    return table;
}

int DepartmentRecord::save(tyxString& error)
{
    if (!requireText(Name, u"Department name is not set", error))
        return 0;
    // The search loads into a second record, so the values about to be saved are not overwritten.
    DepartmentRecord other;
    // Saving an existing department under its unchanged name finds its own row; the tyxuid
    // comparison lets that pass and refuses only a different row.
    if (other.findByName(Name) && !sameRow(other.tyxuid, tyxuid)) {
        error = u"Another department with the same name already exists";
        return 0;
    }
    return saveRow(error);
}
