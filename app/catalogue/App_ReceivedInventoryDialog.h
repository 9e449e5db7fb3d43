#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxGridMemory.h"

#include <cstdint>

class ProductRecord;
class PurchaseOrderDetailRecord;

// "RECEIVE INVENTORY": goods that arrived from one supplier under one invoice, received
// item by item against a loaded purchase order or without one. Each item is stored at
// once as one whole (ProductInventoryRecord::receiveItem: a product made on the spot,
// the receipt with its stock move, the order line's received units), so closing never
// asks anything; a refused item shows why and leaves its row and the data as they were.
class App_ReceivedInventoryDialog : public tyxDialog {
public:
    App_ReceivedInventoryDialog();
    ~App_ReceivedInventoryDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    void buildUi();
    void onAction(ActionEvent& event);
    void loadPurchaseOrder();
    void clearPurchaseOrder();
    void receivePoItem();
    void receiveNonPoItem();
    void closeWithCancel();
    void closeWithOk();

    int result = 0;

    tyxGridMemory& getGrid() { return grid; }
    const tyxButton& getPurchaseOrderButton() const { return purchaseOrderButton; }
    const tyxButton& getNoPurchaseOrderButton() const { return noPurchaseOrderButton; }
    const tyxButton& getReceivePoItemButton() const { return receivePoItemButton; }
    const tyxButton& getReceiveNonPoItemButton() const { return receiveNonPoItemButton; }
    const tyxButton& getDoneButton() const { return doneButton; }
    const tyxTablePanel& getHeaderPanel() const { return headerPanel; }
    const tyxTextField& getSupplierField() const { return supplierField; }
    const tyxTextField& getInvoiceField() const { return invoiceField; }
    const tyxTextField& getShipmentField() const { return shipmentField; }
    const tyxString& getSupplierId() const { return supplierId; }
    const tyxString& getPurchaseOrderKey() const { return purchaseOrderKey; }

private:
    void createControls();
    void refreshHeader();
    void startReceipt();
    void appendOrderLine(const PurchaseOrderDetailRecord& line);
    // Maps an unmapped row to a product; false after its error box.
    bool mapRow(std::int64_t row);
    // The invoice prompt while no invoice number is held; false after its error box.
    bool haveInvoice();
    // Supplier, invoice and date for a receipt without a known supplier; false after the
    // error box that says what is missing.
    bool haveSupplierAndInvoice();
    // The quantity and cost prompt's answers accepted: a whole unit at least, and a cost,
    // or the user's yes to none. False when the item is not to be received.
    bool costAccepted(double cost);
    // The product a new SKU becomes, with the category the user picks; false, after saying
    // so, without one.
    bool newProductFor(const tyxString& sku, const tyxString& name, ProductRecord& product);
    void showProduct(std::int64_t row, const ProductRecord& product);

    tyxString supplierId;
    tyxString supplierInvoiceNo;
    tyxString shipmentDate;
    tyxString purchaseOrderKey;

    tyxTablePanel headerPanel;
    tyxTextField supplierField;
    tyxTextField invoiceField;
    tyxTextField shipmentField;
    tyxButton purchaseOrderButton;
    tyxButton noPurchaseOrderButton;
    tyxButton receivePoItemButton;
    tyxButton receiveNonPoItemButton;
    tyxButton doneButton;
    tyxGridMemory grid;
    tyxFormLayout headerForm;
    tyxFormLayout form;
};
