#pragma once
#include "app/sales/App_Sale.h"

// What a cashier does on the sale screen, as the tests of any folder drive it.
struct SaleScreenSteps {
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
