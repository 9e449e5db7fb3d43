#pragma once
#include "app/records/ProductRecord.h"
#include "app/records/TaxRateRecord.h"
#include "app/sales/App_Sale.h"

#include <gtest/gtest.h>

// What a cashier does on the sale screen, as the tests of any folder drive it.
struct SaleScreenSteps {
    // The tax rates in force from 2000 on, tax 1 and tax 2 in percent.
    static void saveTaxRate(const char16_t* tax1, const char16_t* tax2)
    {
        TaxRateRecord rate;
        rate.TaxEffectiveDate = u"20000101";
        rate.Tax1Rate = tax1;
        rate.Tax2Rate = tax2;
        rate.Tax3Rate = u"0";
        tyxString error;
        EXPECT_EQ(rate.save(error), 1) << error.toUtf8();
    }
    // A product of category CAT1 with 50 in stock; its key.
    static tyxString addProduct(const char16_t* sku, const char16_t* name, double price, bool rental,
                                const char16_t* addOns)
    {
        ProductRecord product;
        product.Sku = sku;
        product.Name = name;
        product.Price = price;
        product.CategoryID = u"CAT1";
        product.IsRentalProduct = rental;
        product.ProductAddOn = addOns;
        product.InitialInventory = product.CurrentInventory = 50;
        tyxString error;
        EXPECT_EQ(product.save(error), 1) << error.toUtf8();
        return product.tyxuid;
    }
    static std::string balanceOf(App_Sale& sale)
    {
        double balance = 0;
        sale.computeBalance(balance);
        return tyxString::fromDouble(balance, 2).toUtf8();
    }
    static void addPaymentRow(App_Sale& sale, const char16_t* type, const char16_t* amount)
    {
        tyxGridMemory& grid = sale.getPaymentsGrid();
        const std::int64_t row = grid.addRow();
        grid.setCellText(row, u"PaymentType", type);
        grid.setCellText(row, u"PaymentAmount", amount);
        grid.setCellText(row, u"IsNewPayment", u"Y");
    }
    static void fire(App_Sale& sale, tyxComponent& source)
    {
        ActionEvent event;
        event.sourceId = source.getId();
        event.id = source.getId();
        sale.onAction(event);
    }
    static void command(App_Sale& sale, int id)
    {
        ActionEvent event;
        event.sourceId = sale.getCommands().getId();
        event.id = id;
        event.actionCommand = tyxString::fromInt(id);
        sale.onAction(event);
    }
    // Types the SKU, presses Enter there, then Enter in the quantity field.
    static void ringUp(App_Sale& sale, const char16_t* sku, const char16_t* quantity = u"1")
    {
        sale.getSkuField().setText(sku);
        fire(sale, sale.getSkuField());
        sale.getQuantityField().setText(quantity);
        fire(sale, sale.getQuantityField());
    }
};
