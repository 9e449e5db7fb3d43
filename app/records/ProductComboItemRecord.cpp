#include "app/records/ProductComboItemRecord.h"

#include "framework/database/IDatabase.h"

using Record = ProductComboItemRecord;

namespace {

tyxString databaseText(IDatabase* db, const char16_t* fallback)
{
    tyxString text;
    if (db)
        db->getLastError(text);
    return text.isEmpty() ? tyxString(fallback) : text;
}

} // namespace

const Record::Schema& Record::schema()
{
    static const Schema table{u"ProductComboItem",
                              {
                                  text(u"ProductID", 40, &Record::ProductID),
                                  text(u"SubProductID", 40, &Record::SubProductID),
                                  amount(u"Quantity", &Record::Quantity),
                              },
                              {u"ProductID"}};
    return table;
}

const char16_t* Record::selfItemMessage() { return u"You cannot add the same product as a combo item of itself"; }

int Record::replaceItems(const tyxString& comboId, const std::vector<Item>& items, tyxString& error)
{
    if (comboId.isEmpty()) {
        error = u"Product ID is not set";
        return 0;
    }
    for (const Item& item : items) {
        if (item.subProductId.isEmpty()) {
            error = u"Item ID is not set";
            return 0;
        }
        if (item.subProductId.equalsIgnoreCase(comboId)) {
            error = selfItemMessage();
            return 0;
        }
        // What a save stores: a quantity of no cents is no item.
        if (!(roundToDecimals(item.quantity, 2) > 0)) {
            error = u"Quantity is not set";
            return 0;
        }
    }
    IDatabase* db = database();
    RecordTransaction transaction(db);
    if (!db || !transaction.isOpen()) {
        error = databaseText(db, u"Error saving the combo items");
        return 0;
    }
    // The rows are matched as the list reads them, so what was shown is what goes.
    std::vector<Record> stored;
    if (!listOfCombo(comboId, stored)) {
        error = databaseText(db, u"Error reading the combo items");
        return 0;
    }
    for (const Record& row : stored) {
        if (remove(row.getUid()) != 1) {
            error = databaseText(db, u"Error deleting a combo item");
            return 0;
        }
    }
    // The newest row reads first, so the last item goes in first and the list reads back
    // in the order given.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Item& item = *it;
        Record row;
        row.ProductID = comboId;
        row.SubProductID = item.subProductId;
        row.Quantity = item.quantity;
        if (row.saveRow(error) != 1) {
            if (error.isEmpty())
                error = databaseText(db, u"Error saving the combo items");
            return 0;
        }
    }
    return transaction.commit(error) ? 1 : 0;
}
