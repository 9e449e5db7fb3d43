#pragma once
#include "RecordsFixture.h"

#include "app/records/CustomerRecord.h"
#include "app/records/OrderFullfilmentRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/PaymentGatewayRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/RefundRecord.h"
#include "app/records/ReturnsRecord.h"
#include "app/records/TaxRateRecord.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"

#include <string>

// A fresh database with every table of the sales documents and the customer, product and
// unit tables they move, plus a small cast: customers C1 and C2 (balance 0), a counted
// product P1 with 100 in stock, a serialized product P2 with units S1 and S2 and a rental
// product P3 with unit R1, a cash method "House Cash", and the logged-in user E1.
class OrderFixture : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        IDatabase* db = database.get();
        // As the schema build does on SQLite: one transaction, not one per statement.
        ASSERT_EQ(db->beginTransaction(), 1);
        OrderRecord::createTables(db);
        OrderPaymentRecord::createTable(db);
        RefundRecord::createTable(db);
        ReturnsRecord::createTable(db);
        OrderFullfilmentRecord::createTable(db);
        PaymentMethodRecord::createTable(db);
        PaymentGatewayRecord::createTable(db);
        TaxRateRecord::createTable(db);
        CustomerRecord::createTable(db);
        createProductTables();
        exec("INSERT INTO Customer (tyxuid, Name, Balance) VALUES ('C1', 'First Customer', 0), "
             "('C2', 'Second Customer', 0)");
        exec("INSERT INTO Product (tyxuid, Name, Price, CurrentInventory, IsSerialized, IsRentalProduct, "
             "CommissionRate, ProductCost) VALUES ('P1', 'Counted', 10, 100, 'N', 'N', 0, 4), "
             "('P2', 'Serialized', 50, 0, 'Y', 'N', 0, 20), ('P3', 'Rental', 30, 0, 'N', 'Y', 0, 0)");
        exec("INSERT INTO ProductPart (tyxuid, ProductID, SerialNumber, IsInStock) VALUES "
             "('U1', 'P2', 'S1', 'Y'), ('U2', 'P2', 'S2', 'Y'), ('U3', 'P3', 'R1', 'Y')");
        ASSERT_EQ(db->commitTransaction(), 1);
        PaymentMethodRecord cash;
        cash.Name = u"House Cash";
        cash.PaymentType = u"Cash";
        tyxString error;
        ASSERT_EQ(cash.save(error), 1) << utf8(error);
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
        App_Software::instance()->setFulfilmentEnabled(0);
    }

    void TearDown() override
    {
        App_Software::instance()->setFulfilmentEnabled(0);
        theApplication().setCurrentUser(u"", u"", u"");
        RecordsFixture::TearDown();
    }

    void createProductTables()
    {
        ProductRecord::createTable(database.get());
        ProductPartRecord::createTable(database.get());
    }

    double balance(const std::string& customer) const
    {
        return std::stod(single("SELECT COALESCE(Balance, 0) FROM Customer WHERE tyxuid = '" + customer + "'"));
    }
    double stock(const std::string& product) const
    {
        return std::stod(single("SELECT COALESCE(CurrentInventory, 0) FROM Product WHERE tyxuid = '" + product + "'"));
    }
    std::string unit(const std::string& serial) const
    {
        return single("SELECT IsInStock || '|' || COALESCE(RentedByCustomerID, '') || '|' || "
                      "COALESCE(RentalStartDateTime, '') FROM ProductPart WHERE SerialNumber = '" + serial + "'");
    }
    int count(const std::string& table, const std::string& where = "1 = 1") const
    {
        return std::stoi(single("SELECT COUNT(*) FROM " + table + " WHERE " + where));
    }
    static std::string today() { return todayYYYYMMDD().toUtf8(); }

    static PaymentData cashPayment(double amount)
    {
        PaymentData payment;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = amount;
        return payment;
    }
    static RefundRecord refund(double amount)
    {
        RefundRecord value;
        value.PaymentType = u"Cash";
        value.RefundAmount = amount;
        value.Note = u"overcharge";
        return value;
    }

    // What the sale screen hands back when it saves a stored order: the lines rebuilt
    // from its control with their keys, and the payments and refunds it loaded.
    static OrderRecord rebuiltFromScreen(const OrderRecord& stored)
    {
        OrderRecord order = stored;
        order.clearLines();
        for (const OrderDetailRecord& line : stored.lines) {
            const int index = order.addLine(line.ProductID, line.Sku, line.SerialNumber, line.CategoryID,
                                            line.CategoryID, line.Name, line.OrderQuantity, line.UnitPrice,
                                            line.EmployeeID, u"", line.IsTaxExempt, line.VATIncluded,
                                            line.VATAmountPerUnit, line.Tax1Rate, line.Tax2Rate, line.Tax3Rate,
                                            line.DiscountRate, line.SeatOrCheckNo, line.RentalStartDateTime);
            order.setLineUid(index, line.tyxuid);
            order.setPrintedToKitchenQuantity(index, static_cast<long>(line.OrderQuantityPrintedToKitchen));
            for (const OrderDetailAddOnRecord& addOn : line.addOns)
                order.addLineAddOn(index, addOn.Description, addOn.Price);
        }
        return order;
    }
    static std::vector<PaymentData> storedPayments(const tyxString& orderKey)
    {
        std::vector<OrderPaymentRecord> records;
        OrderPaymentRecord::listForOrder(orderKey, records);
        return {records.begin(), records.end()};
    }
    static std::vector<RefundRecord> storedRefunds(const tyxString& orderKey)
    {
        std::vector<RefundRecord> records;
        RefundRecord::listForOrder(orderKey, records);
        return records;
    }

    // A new order for a customer with one counted line of quantity x 10.00 at tax 1 5%.
    static OrderRecord simpleOrder(const tyxString& customer, double quantity)
    {
        OrderRecord order;
        order.CustomerID = customer;
        order.addLine(u"P1", u"SKU1", u"", u"CAT", u"Category", u"Counted", quantity, 10, u"", u"", 0, 0, 0, 5, 0, 0,
                      0, u"1", u"");
        return order;
    }
};
