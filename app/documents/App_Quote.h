#pragma once
#include "app/records/QuoteRecord.h"
#include "app/sales/App_OrderSavedListener.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSeparator.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextArea.h"
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxToolBar.h"
#include "framework/widgets/tyxGridCache.h"
#include "framework/widgets/tyxGridMemory.h"

// One customer quote on screen: its customer, the product search, the quoted lines with
// their quantities, a discount percent and a surcharge, and the commands that save, open,
// void, print and convert it. The totals shown are the ones the quote's lines give once
// saved (every line carries the discount percent), so screen, stored total and document
// agree. A converted quote is deleted once the sale screen has saved its order.
class App_Quote : public tyxTablePanel,
                  public tyxActionHandler,
                  public tyxDataChangeHandler,
                  public App_OrderSavedListener {
public:
    enum ToolCommand { WalkInCustomer = 1001, ExistingCustomer = 1002 };
    // More rows than this are not listed.
    static constexpr int searchRowLimit = 1000;

    App_Quote();
    ~App_Quote() override;

    void actionPerformed(ActionEvent& event) override { onAction(event); }
    void dataChanged(ChangeEvent& event) override;
    void orderSaved(const tyxString& orderUid, const tyxString& orderNumber) override;
    void onAction(ActionEvent& event);

    void searchProducts();
    void updateTotals();
    void newQuote();
    void loadCustomer(const tyxString& key);
    // A key that is a tyxuid or a quote number; 1 when shown.
    int loadQuote(const tyxString& key);
    // 1 when saved.
    int saveQuote();
    void printQuote();
    void viewQuote();
    void selectQuote();
    void voidQuote();
    void convertToOrder();
    void setDiscount();
    void setSurcharge();
    void saveNote();
    void addSelectedResult();
    void removeSelectedLine();
    // False when the pending action must stop.
    bool confirmSaveChanges();

    // The quote the rows on screen would save (lines, discount on each, surcharge).
    QuoteRecord quoteFromRows();

    bool isChanged() const { return changed; }
    const tyxString& getQuoteKey() const { return quoteKey; }
    const tyxString& getCustomerKey() const { return customerKey; }
    double getDiscountPercent() const { return discountPercent; }
    double getSurchargeAmount() const { return surchargeAmount; }
    tyxToolBar& getToolBar() { return toolBar; }
    tyxGridCache& getResultsGrid() { return results; }
    tyxGridMemory& getItemsGrid() { return items; }
    tyxTextField& getSkuField() { return skuField; }
    tyxTextField& getNameField() { return nameField; }
    const tyxLabel& getHeading() const { return heading; }
    const tyxLabel& getSubtotalValue() const { return subtotalValue; }
    const tyxLabel& getDiscountValue() const { return discountValue; }
    const tyxLabel& getSurchargeValue() const { return surchargeValue; }
    const tyxLabel& getTotalValue() const { return totalValue; }
    const tyxLabel& getDiscountLabel() const { return discountLabel; }
    const tyxButton& getNewQuoteButton() const { return newQuoteButton; }
    const tyxButton& getViewQuoteButton() const { return viewQuoteButton; }
    const tyxButton& getSelectQuoteButton() const { return selectQuoteButton; }
    const tyxButton& getVoidQuoteButton() const { return voidQuoteButton; }
    const tyxButton& getDiscountButton() const { return discountButton; }
    const tyxButton& getSurchargeButton() const { return surchargeButton; }
    const tyxButton& getConvertButton() const { return convertButton; }
    const tyxButton& getSaveNoteButton() const { return saveNoteButton; }
    const tyxTextField& getCustomerNameField() const { return customerName; }
    tyxTextArea& getNoteArea() { return noteArea; }

private:
    void createControls();
    void layout();
    // Reads the stored quote by key, else by number; false when neither finds it.
    static bool readStored(const tyxString& key, QuoteRecord& quote);
    // A quantity cell's text as whole units of at least one; false otherwise.
    static bool wholeQuantity(const tyxString& text, int& units);

    tyxString customerKey;
    tyxString quoteKey;
    bool changed = false;
    double discountPercent = 0;
    double surchargeAmount = 0;
    int minimumSearchLength = 1;
    // A quantity put back after a refused edit raises no second refusal.
    bool restoring = false;

    tyxToolBar toolBar;
    tyxSeparator separator;
    tyxTablePanel customerBlock;
    tyxTextField customerName;
    tyxTextField customerAddress;
    tyxTextField customerCity;
    tyxTextField customerTelephone;
    tyxTextField customerEmail;
    tyxLabel noteCaption;
    tyxTextArea noteArea;
    tyxButton saveNoteButton;
    tyxTablePanel searchBar;
    tyxTextField skuField;
    tyxTextField nameField;
    tyxLabel heading;
    tyxTablePanel lowerPanel;
    tyxGridCache results;
    tyxGridMemory items;
    tyxButton newQuoteButton;
    tyxButton viewQuoteButton;
    tyxButton selectQuoteButton;
    tyxButton voidQuoteButton;
    tyxButton discountButton;
    tyxButton surchargeButton;
    tyxButton convertButton;
    tyxLabel discountLabel;
    tyxLabel surchargeLabel;
    tyxLabel subtotalValue;
    tyxLabel discountValue;
    tyxLabel surchargeValue;
    tyxLabel totalValue;
    tyxFormLayout form;
    tyxFormLayout customerForm;
    tyxFormLayout searchForm;
    tyxFormLayout lowerForm;
};
