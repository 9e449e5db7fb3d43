#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxListHandler.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxGroupedRowsDataEntry.h"

#include <vector>

// One grid column of an invoice: whether the user types into it, whether it is written to
// the table, and with how many decimals (at least) a reopened invoice shows its stored
// value (-1: not read back).
struct PurchaseInvoiceColumn {
    tyxString name;
    tyxString caption;
    int editable = 1;
    bool stored = true;
    int loadDecimals = -1;
};

// What an invoice entry writes and says; everything else the purchase invoice entries share.
struct PurchaseInvoiceSetup {
    tyxString table;
    // The column naming a row's tank or product (the grid row's key).
    tyxString keyColumn;
    // The cell whose whole part (at least 1) makes a row stored.
    tyxString quantityColumn;
    // A stored column filled from the grid row's property of the same name; empty for none.
    tyxString rowPropertyColumn;
    tyxString windowTitle;
    tyxString invoicesCaption;
    tyxString dateButtonCaption;
    tyxString builtGridTitle;
    tyxString newGridTitle;
    tyxString noVendorMessage;
    tyxString saveErrorText;
    tyxString saveErrorTitle;
    tyxString setUpMessage;
    tyxString setUpTitle;
    // The set-up message shows when the window opens (and closes it) rather than at Save.
    bool setUpMessageAtOpening = false;
    std::vector<PurchaseInvoiceColumn> columns;
};

// A day's purchase invoices: lists the date's invoices, enters a new one (a vendor, a
// number and one grid row per tank or product), reopens one for change or moves it to
// another date, and writes the invoice's rows in one transaction. An invoice open for
// editing keeps its vendor.
class PurchaseInvoiceDialog : public tyxDialog, public tyxDataChangeHandler, public tyxListHandler {
public:
    PurchaseInvoiceDialog(const tyxString& date, PurchaseInvoiceSetup setup);
    ~PurchaseInvoiceDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void dataChanged(ChangeEvent& event) override;
    void addItemRequested(tyxComponent* source) override;
    void onAccept() override;
    void onCancel() override;

    void saveInvoice();
    void cancel();
    void loadVendors();
    void loadInvoices();
    // Fresh empty rows, new-invoice mode; false when the rows could not be read.
    bool loadNewRows();
    // The stored invoice into the grid, edit mode; false (nothing changed) when it has no rows.
    bool loadInvoice(const tyxString& supplierId, const tyxString& invoiceNo);
    void editSelectedInvoice();
    void changeInvoiceDate();

    bool isEditing() const { return editing; }
    const tyxString& getDate() const { return date; }
    tyxGroupedRowsDataEntry& getGrid() { return grid; }
    tyxComboBox& getVendorBox() { return vendorBox; }
    tyxComboBox& getInvoicesBox() { return invoicesBox; }
    tyxTextField& getInvoiceNumberField() { return invoiceNumberField; }
    tyxTextField& getSelectedDateField() { return selectedDateField; }
    tyxTextField& getInvoiceDateField() { return invoiceDateField; }
    tyxTextField& getTaxTotalField() { return taxTotalField; }
    tyxTextField& getTotalField() { return totalField; }
    const tyxButton& getEditButton() const { return editButton; }
    const tyxButton& getNewButton() const { return newButton; }
    const tyxButton& getDateButton() const { return dateButton; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    // True when the dialog closed after a save.
    bool saved = false;

protected:
    struct NewRow {
        tyxString key;
        tyxString caption;
        // The value of the row property named by the setup's rowPropertyColumn.
        tyxString property;
    };
    // The vendors, the day's invoices and fresh rows: the end of each entry's constructor.
    void loadAll();
    // The rows of a new invoice; false when they could not be read.
    virtual bool readNewRows(std::vector<NewRow>& out) = 0;
    // The computed cells of one row after its inputs changed.
    virtual void recomputeRow(int rowId) = 0;
    // A stored row was put into the grid.
    virtual void storedRowShown(int) {}
    virtual void fillTotals() = 0;
    virtual void layOut(tyxFormLayout& layout) = 0;

    // The cell's text of a data row by column name; empty when absent.
    static tyxString cellOf(const tyxGroupedRow& row, int columnIndex);
    int columnIndex(const tyxString& name) const;
    // The grid rows that Save writes.
    std::vector<const tyxGroupedRow*> storedRows() const;

    tyxString date;
    bool editing = false;
    PurchaseInvoiceSetup setup;

    tyxLabel selectedDateLabel;
    tyxTextField selectedDateField;
    tyxLabel invoicesLabel;
    tyxComboBox invoicesBox;
    tyxButton editButton;
    tyxButton newButton;
    tyxGroupedRowsDataEntry grid;
    tyxLabel vendorLabel;
    tyxComboBox vendorBox;
    tyxLabel invoiceNumberLabel;
    tyxTextField invoiceNumberField;
    tyxLabel invoiceDateLabel;
    tyxTextField invoiceDateField;
    tyxButton dateButton;
    tyxLabel taxTotalLabel;
    tyxTextField taxTotalField;
    tyxLabel totalLabel;
    tyxTextField totalField;
    tyxButton saveButton;
    tyxButton cancelButton;

private:
    void showSaveError(const tyxString& reason);
    // The vendor list and its '+' follow the mode: locked while an invoice is open.
    void setVendorChoice(bool open);

    tyxFormLayout form;
    bool vendorAddAllowed = false;
    int newRowCount = 0;
};
