#include "app/records/CategoryRecord.h"

const CategoryRecord::Schema& CategoryRecord::schema()
{
    static const Schema table{u"Category",
                              {
                                  text(u"CategoryType", 20, &CategoryRecord::CategoryType),
                                  text(u"Name", 80, &CategoryRecord::Name),
                                  color(u"BackgroundColor", 15, &CategoryRecord::BackgroundColor),
                                  color(u"ForegroundColor", 15, &CategoryRecord::ForegroundColor),
                                  whole(u"SortOrder", &CategoryRecord::SortOrder),
                              },
                              {u"Name", u"SortOrder"},
                              {u"Name"}};
    return table;
}

int CategoryRecord::clear()
{
    clearColumns();
    CategoryType = u"STOCK";
    return 1;
}

int CategoryRecord::findByNameAndType(const tyxString& name, const tyxString& categoryType)
{
    return findWhere({{u"Name", name}, {u"CategoryType", categoryType}});
}

int CategoryRecord::save(tyxString& error)
{
    if (!requireText(Name, u"Category name is not set", error))
        return 0;
    if (CategoryType.isEmpty())
        CategoryType = u"STOCK";
    CategoryRecord other;
    if (other.findByNameAndType(Name, CategoryType) && !sameRow(other.tyxuid, tyxuid)) {
        error = u"Another category with the same name already exists";
        return 0;
    }
    return saveRow(error);
}
