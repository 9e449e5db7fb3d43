#pragma once
#include "app/records/PurchaseOrderDetailRecord.h"
#include "app/records/RecordTable.h"

#include <vector>

class IDatabase;

// Goods ordered from one supplier: a row of "PurchaseOrderHeader" and its lines
// ("PurchaseOrderDetail"). The order number users see is the header's NativeID. The
// record moves no stock; received stock is written by receiving.
//
// The save writes the header and the lines in one transaction: a line that carries the
// key of a stored line of the order updates that row in place (its ReceivedQuantity, which
// receiving owns, stays), other lines are inserted and stored lines no longer held are
// deleted. A line's key therefore stays across saves; the lines take the keys of new rows
// only once the transaction is committed, so a failed save leaves the record as it was.
class PurchaseOrderRecord : public RecordTable<PurchaseOrderRecord> {
public:
    PurchaseOrderRecord();
    static const Schema& schema();

    // "PurchaseOrderHeader" and "PurchaseOrderDetail"; returns 1.
    static int createTables(IDatabase* database);

    // Keys, supplier and note empty, OrderDate today, PaymentTerm "None", no lines.
    int clear();
    int clearLines()
    {
        lines.clear();
        return 1;
    }
    // Appends a line with nothing received and no key; returns its index.
    int addLine(const tyxString& productId, const tyxString& sku, const tyxString& supplierSku,
                const tyxString& name, double orderQuantity, double unitCost);
    int getLineCount() const { return static_cast<int>(lines.size()); }
    int getLine(int index, PurchaseOrderDetailRecord& out) const;

    // The active order with that key and its lines in the order entered; 0 and the
    // record cleared when there is none.
    int load(const tyxString& key);
    // The same by order number; 0 and the record cleared when no active order has it.
    int loadByNativeId(const tyxString& orderNumber);
    // The key of the active order with that number; 0 and key unchanged when none.
    static int findUidByNativeId(const tyxString& orderNumber, tyxString& key);
    // Validates ("Invalid Order Date", "SupplierID not set") and writes the header and the
    // lines in one transaction. error is written only on failure.
    int save(tyxString& error);
    // The order and its lines, inactive rows too, in one transaction of its own. 1 also
    // when nothing has the key.
    static int remove(const tyxString& key);
    // Spreads a signed change of the received quantity of a product over the order's
    // lines of it, the line updated last first, in one transaction of its own: more
    // received fills lines up to their ordered quantity, less received empties them down
    // to 0; what is left over is dropped. The quantity counts by its whole part. 1 when
    // done, also when nothing is to change (no such line, a quantity under 1); 0 when the
    // lines cannot be read or written, the database's last error saying why.
    static int receiveProduct(const tyxString& orderKey, const tyxString& productKey, double quantity);

    std::vector<PurchaseOrderDetailRecord> lines;
    tyxString OrderDate;
    tyxString SupplierID;
    tyxString PaymentTerm;
    tyxString OrderNote;

private:
    const PurchaseOrderDetailRecord* lineAt(int index) const;
    bool saveHeader(IDatabase* database, tyxString& key, tyxString& number, tyxString& error);
    bool saveLines(IDatabase* database, const tyxString& key, bool isStoredOrder,
                   std::vector<PurchaseOrderDetailRecord>& written, tyxString& error) const;
};
