#pragma once
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/DialogScriptOver.h"
#include "tests/support/TestFolders.h"

#include "app/records/OrderRecord.h"
#include "app/records/SchemaCreation.h"
#include "app/sales/App_OrderFullfilment.h"
#include "app/sales/App_OrderFullfilmentDialog.h"
#include "app/sales/SalesScreens.h"
#include "app/shell/AdminScreens.h"
#include "app/shell/HomeDashboard.h"
#include "framework/core/App_Software.h"

#include <string>
#include <vector>

// Orders to ship over a fresh shop database (SQLite, or the MariaDB test server): every
// table, the wholesale way of shipping (fulfilment on), customer C1 with a full address,
// a counted product P1 ("MUG-100", 100 in stock) and a serialized product P2 ("BIKE-9")
// with unit S1 in stock, and the logged-in user E1. Unqueued boxes land in `shown`.
class OrderFullfilmentFixture : public DialogScriptOver<ShellFixture> {
protected:
    void SetUp() override
    {
        startsFromAllTables = true;
        DialogScriptOver<ShellFixture>::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_TRUE(buildAllTables(createAllTables));
        const std::string pictures = buildPicturesFolder();
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(pictures.empty() ? folder + "/images" : pictures),
                                     utf8ToWide(folder + "/Vexa.ini"));
        installSalesScreens();
        App_Software::instance()->setFulfilmentEnabled(1);
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
        exec("INSERT INTO Customer (tyxuid, isActive, Name, FirstName, LastName, AddressLine1, AddressLine2, "
             "Telephone, Balance) VALUES ('C1', 'Y', 'Ann Lee', 'Ann', 'Lee', '1 Main St', 'Suite 4', '555-0101', 0)");
        exec("INSERT INTO Product (tyxuid, Sku, Name, Price, CurrentInventory, IsSerialized, IsRentalProduct, "
             "CommissionRate, ProductCost) VALUES ('P1', 'MUG-100', 'Coffee Mug', 10, 100, 'N', 'N', 0, 4), "
             "('P2', 'BIKE-9', 'Road Bike', 500, 0, 'Y', 'N', 0, 200)");
        exec("INSERT INTO ProductPart (tyxuid, ProductID, SerialNumber, IsInStock) VALUES ('U1', 'P2', 'S1', 'Y')");
        theApplication().getWalkInCustomerId(walkIn);
    }

    void TearDown() override
    {
        clearAdminScreenOpeners();
        setAfterLoginHook(nullptr);
        App_Software::instance()->setFulfilmentEnabled(0);
        theApplication().setCurrentUser(u"", u"", u"");
        DialogScriptOver<ShellFixture>::TearDown();
    }

    struct Line {
        const char16_t* product;
        const char16_t* serial;
        double ordered;
        long shipped;
    };
    // An order stored through the order save; its key (number in orderNumber).
    tyxString storeOrder(const tyxString& customer, const std::vector<Line>& lines)
    {
        OrderRecord order;
        order.CustomerID = customer;
        for (const Line& line : lines) {
            const bool counted = tyxString(line.product) == u"P1";
            const int index = order.addLine(line.product, u"", line.serial, u"CAT1", counted ? u"Coffee Mug" : u"Road Bike",
                                            line.ordered, counted ? 10 : 500, u"", 0, 0, 0, 0, u"1", 0, 0, u"");
            tyxString error;
            if (line.shipped > 0) {
                EXPECT_EQ(order.setShippedQuantity(index, line.shipped, error), 1) << error.toUtf8();
            }
        }
        tyxString error;
        EXPECT_EQ(order.save({}, {}, 1, 1, error), 1) << error.toUtf8();
        orderNumber = order.NativeID;
        return order.tyxuid;
    }

    // The stored lines' ShippedQuantity, in the order's line order, as whole numbers.
    std::vector<long> shipped(const tyxString& orderKey) const
    {
        std::vector<long> out;
        for (const std::string& value :
             query("SELECT ShippedQuantity FROM OrderDetail WHERE OrderID = '" + orderKey.toUtf8() + "' ORDER BY NativeID"))
            out.push_back(static_cast<long>(std::stod(value)));
        return out;
    }
    // The shipment rows as "OrderID|ProductID|CustomerID|SerialNumber|Quantity|EmployeeID",
    // the quantity as a whole number.
    std::vector<std::string> shipmentRows() const
    {
        std::vector<std::string> out;
        for (const std::string& row : rows("SELECT OrderID, ProductID, CustomerID, COALESCE(SerialNumber, ''), "
                                           "Quantity, EmployeeID FROM OrderFullfilment ORDER BY NativeID")) {
            std::vector<std::string> fields;
            std::size_t start = 0;
            for (std::size_t bar = row.find('|'); bar != std::string::npos; bar = row.find('|', start)) {
                fields.push_back(row.substr(start, bar - start));
                start = bar + 1;
            }
            fields.push_back(row.substr(start));
            fields[4] = std::to_string(static_cast<long>(std::stod(fields[4])));
            std::string joined;
            for (std::size_t i = 0; i < fields.size(); ++i)
                joined += (i ? "|" : "") + fields[i];
            out.push_back(joined);
        }
        return out;
    }
    // The keys of the order's lines, in line order.
    std::vector<std::string> lineKeys(const tyxString& orderKey) const
    {
        return query("SELECT tyxuid FROM OrderDetail WHERE OrderID = '" + orderKey.toUtf8() + "' ORDER BY NativeID");
    }
    long stock(const std::string& product) const
    {
        return static_cast<long>(
            std::stod(single("SELECT COALESCE(CurrentInventory, 0) FROM Product WHERE tyxuid = '" + product + "'")));
    }
    std::string unitInStock(const std::string& serial) const
    {
        return single("SELECT IsInStock FROM ProductPart WHERE SerialNumber = '" + serial + "'");
    }
    static std::string cell(tyxGridMemory& grid, std::int64_t row, const char16_t* column)
    {
        tyxString text;
        grid.getCellText(row, column, text);
        return text.toUtf8();
    }
    // Types the quantities to ship, one per grid row from the first ("" leaves a row empty).
    static void typeQuantities(App_OrderFullfilment& panel, const std::vector<const char16_t*>& quantities)
    {
        for (std::size_t row = 0; row < quantities.size(); ++row)
            panel.getGrid().setCellText(static_cast<std::int64_t>(row), u"QuantityToShip", quantities[row]);
    }
    // Every later statement of that kind on the table fails in the database itself.
    void refuse(const std::string& when, const std::string& table, const std::string& reason)
    {
        if (onMariaDb())
            exec("CREATE TRIGGER refuse_" + table + " BEFORE " + when + " ON " + table +
                 " FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '" + reason + "'");
        else
            exec("CREATE TRIGGER refuse_" + table + " BEFORE " + when + " ON " + table + " BEGIN SELECT RAISE(ABORT, '" +
                 reason + "'); END");
    }

    tyxString walkIn;
    tyxString orderNumber;
};
