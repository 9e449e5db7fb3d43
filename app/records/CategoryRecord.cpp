#include "app/records/CategoryRecord.h"

#include "app/records/RecordTransaction.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"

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

const char16_t* CategoryRecord::productsNotMovedMessage()
{
    return u"An error occurred while updating the products with the replacement category";
}

bool CategoryRecord::hasActiveProducts(const tyxString& key)
{
    IDatabase* db = database();
    return db && db->selectActive(u"Product", {u"CategoryID"}, {key}) == 1;
}

bool CategoryRecord::listProducts(const tyxString& key, std::vector<Item>& out)
{
    out.clear();
    IDatabase* db = database();
    if (!db)
        return false;
    std::vector<RecordsetFilter> filters;
    if (!key.isEmpty())
        filters.emplace_back(u"CategoryID", u"=", key, 0, 0);
    std::vector<std::vector<tyxString>> rows;
    if (db->selectRows(u"Product", filters, {u"tyxuid", u"Name"}, u"SortOrder", 1, 0, rows) != 1)
        return false;
    for (std::vector<tyxString>& row : rows)
        out.push_back({std::move(row[0]), std::move(row[1])});
    return true;
}

int CategoryRecord::deleteMovingProducts(const tyxString& key, const tyxString& replacementKey, tyxString& error)
{
    IDatabase* db = database();
    RecordTransaction transaction(db);
    if (!db || !transaction.isOpen() || key.isEmpty()) {
        error = u"Error deleting the category";
        return 0;
    }
    if (!replacementKey.isEmpty() &&
        !db->executeSql(u"UPDATE Product SET CategoryID = ? WHERE CategoryID = ?", {replacementKey, key})) {
        tyxString reason;
        db->getLastError(reason);
        error = productsNotMovedMessage();
        if (!reason.isEmpty())
            error += u"\n" + reason;
        return 0;
    }
    if (!deactivate(key)) {
        error = lastDatabaseError(u"Error deleting the category");
        return 0;
    }
    return transaction.commit(error) ? 1 : 0;
}

int CategoryRecord::renumber(const std::vector<tyxString>& categoryKeys, tyxString& error)
{
    IDatabase* db = database();
    RecordTransaction transaction(db);
    if (!db || !transaction.isOpen()) {
        error = u"Error saving category";
        return 0;
    }
    int position = 0;
    for (const tyxString& key : categoryKeys) {
        ++position;
        CategoryRecord category;
        if (category.findByUid(key) != 1) {
            error = lastDatabaseError(u"Error saving category");
            return 0;
        }
        category.SortOrder = position;
        if (!category.save(error)) {
            if (error.isEmpty())
                error = lastDatabaseError(u"Error saving category");
            return 0;
        }
    }
    return transaction.commit(error) ? 1 : 0;
}

int CategoryRecord::renumberProducts(const std::vector<tyxString>& productKeys, tyxString& error)
{
    IDatabase* db = database();
    RecordTransaction transaction(db);
    if (!db || !transaction.isOpen()) {
        error = u"Error saving product";
        return 0;
    }
    long position = 0;
    for (const tyxString& key : productKeys) {
        ++position;
        if (!db->executeSql(u"UPDATE Product SET SortOrder = ? WHERE tyxuid = ?",
                            {SqlParameter::number(tyxString::fromLong(position)), key})) {
            error = lastDatabaseError(u"Error saving product");
            return 0;
        }
    }
    return transaction.commit(error) ? 1 : 0;
}
