#pragma once
#include "OrderFixture.h"

#include "app/records/ProductInventoryRecord.h"

#include <cmath>
#include <string>

// The order fixture's shop with its receipts table, and the figures a shop checks its
// records against, read back from the rows with plain SELECTs.
class ShopFixture : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        ProductInventoryRecord::createTable(database.get());
    }

    // Back to the opening: no documents, balances 0, 100 of P1, every unit in stock.
    void reopenShop() const
    {
        exec("DELETE FROM OrderHeader; DELETE FROM OrderDetail; DELETE FROM OrderDetailAddOn; "
             "DELETE FROM OrderPayment; DELETE FROM Refund; DELETE FROM Returns; DELETE FROM ProductInventory; "
             "UPDATE Customer SET Balance = 0; UPDATE Product SET CurrentInventory = 100 WHERE tyxuid = 'P1'; "
             "UPDATE ProductPart SET IsInStock = 'Y', RentedByCustomerID = NULL, RentalStartDateTime = NULL");
    }

    double number(const std::string& sql) const { return std::stod(single(sql)); }
    // Two decimals, halves away from zero, as the records round.
    static double cents(double value) { return roundToDecimals(value, 2); }

    // What the header-based ledger of the records says the customer owes: the totals of
    // the orders not voided, less the payments, plus the refunds, less the returns.
    double balanceFromHeaders(const std::string& customer) const
    {
        const std::string key = "'" + customer + "'";
        return cents(number("SELECT COALESCE(SUM(OrderTotal), 0) FROM OrderHeader WHERE CustomerID = " + key +
                            " AND OrderStatus <> 'Voided'") -
                     number("SELECT COALESCE(SUM(PaymentAmount), 0) FROM OrderPayment WHERE CustomerID = " + key) +
                     number("SELECT COALESCE(SUM(RefundAmount), 0) FROM Refund WHERE CustomerID = " + key));
    }

    // The balance rebuilt from the rows by the account rule of the sales side: the lines
    // of orders not voided (amount less discount plus the stored taxes), less returns,
    // less payments (of voided orders too), plus refunds; NULL counts as 0.
    double balanceFromLines(const std::string& customer) const
    {
        const std::string key = "'" + customer + "'";
        const double sales = number(
            "SELECT COALESCE(SUM(COALESCE(d.OrderQuantity, 0) * COALESCE(d.UnitPrice, 0) - "
            "COALESCE(d.OrderQuantity, 0) * COALESCE(d.UnitPrice, 0) * COALESCE(d.DiscountRate, 0) / 100.0 + "
            "COALESCE(d.Tax1Amount, 0) + COALESCE(d.Tax2Amount, 0) + COALESCE(d.Tax3Amount, 0)), 0) "
            "FROM OrderDetail d LEFT OUTER JOIN OrderHeader h ON d.OrderID = h.tyxuid "
            "WHERE d.CustomerID = " + key + " AND h.OrderStatus <> 'Voided'");
        const double returns = number(
            "SELECT COALESCE(SUM(COALESCE(Quantity, 0) * COALESCE(UnitPrice, 0) * (1 - COALESCE(DiscountRate, 0) / "
            "100.0 + (COALESCE(Tax1Rate, 0) + COALESCE(Tax2Rate, 0) + COALESCE(Tax3Rate, 0)) / 100.0)), 0) "
            "FROM Returns WHERE CustomerID = " + key);
        const double payments =
            number("SELECT COALESCE(SUM(PaymentAmount), 0) FROM OrderPayment WHERE CustomerID = " + key);
        const double refunds = number("SELECT COALESCE(SUM(RefundAmount), 0) FROM Refund WHERE CustomerID = " + key);
        return cents(sales - returns - payments + refunds);
    }

    // The counted product's stock from its movements: the opening count, less what the
    // lines of positive quantity handed over, plus returns and receipts (whole units).
    double stockFromMovements(const std::string& product, double opening) const
    {
        const std::string key = "'" + product + "'";
        return opening -
               number("SELECT COALESCE(SUM(CAST(ShippedQuantity AS INTEGER)), 0) FROM OrderDetail WHERE ProductID = " +
                      key + " AND OrderQuantity > 0") +
               number("SELECT COALESCE(SUM(CAST(Quantity AS INTEGER)), 0) FROM Returns WHERE ProductID = " + key) +
               number("SELECT COALESCE(SUM(CAST(Quantity AS INTEGER)), 0) FROM ProductInventory WHERE ProductID = " +
                      key);
    }
};
