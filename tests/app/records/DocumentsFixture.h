#pragma once
#include "RecordsFixture.h"

#include "app/records/CustomerRecord.h"
#include "app/records/GiftCertificateRecord.h"
#include "app/records/LayawayRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/PurchaseOrderRecord.h"
#include "app/records/QuoteRecord.h"
#include "app/records/SupplierRecord.h"

#include <string>

// A fresh database with the tables of quotes, purchase orders, layaway items and gift
// certificates and those they refer to (customers, suppliers, payments), with the
// logged-in user E1.
class DocumentsFixture : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        IDatabase* db = database.get();
        ASSERT_EQ(db->beginTransaction(), 1);
        QuoteRecord::createTables(db);
        PurchaseOrderRecord::createTables(db);
        LayawayRecord::createTable(db);
        GiftCertificateRecord::createTable(db);
        CustomerRecord::createTable(db);
        SupplierRecord::createTable(db);
        OrderPaymentRecord::createTable(db);
        ASSERT_EQ(db->commitTransaction(), 1);
        exec("INSERT INTO Customer (tyxuid, Name, Balance) VALUES ('C1', 'First Customer', 0)");
        exec("INSERT INTO Supplier (tyxuid, Name) VALUES ('S1', 'First Supplier')");
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
    }

    void TearDown() override
    {
        theApplication().setCurrentUser(u"", u"", u"");
        RecordsFixture::TearDown();
    }

    int count(const std::string& table, const std::string& where = "1 = 1") const
    {
        return std::stoi(single("SELECT COUNT(*) FROM " + table + " WHERE " + where));
    }
    // Every table's rows as one text, to show that a failed save changed nothing.
    std::string snapshot(const std::vector<std::string>& tables) const
    {
        std::string all;
        for (const std::string& table : tables)
            for (const std::string& row : rows("SELECT * FROM " + table + " ORDER BY NativeID"))
                all += table + ":" + row + "\n";
        return all;
    }
    // A refused insert into a table, for rows whose column equals value.
    void refuseInsert(const std::string& table, const std::string& column, const std::string& value) const
    {
        if (onMariaDb()) {
            exec("CREATE TRIGGER Refuse" + table + " BEFORE INSERT ON " + table + " FOR EACH ROW BEGIN IF NEW." +
                 column + " = '" + value + "' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'row refused'; "
                 "END IF; END");
            return;
        }
        exec("CREATE TRIGGER Refuse" + table + " BEFORE INSERT ON " + table + " WHEN NEW." + column + " = '" + value +
             "' BEGIN SELECT RAISE(ABORT, 'row refused'); END");
    }
};
