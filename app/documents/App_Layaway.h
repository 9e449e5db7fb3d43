#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextArea.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxGridMemory.h"

// The layaway screen's body: a customer, product search, the customer's layaway items and
// their note. Every change is written at once; the item list is read again after each.
class App_Layaway : public tyxTablePanel, public tyxActionHandler, public tyxDataChangeHandler {
public:
    App_Layaway();

    void actionPerformed(ActionEvent& event) override;
    void dataChanged(ChangeEvent& event) override;

    void searchProducts();
    bool loadLayawayItems();
    void focusSku();

    tyxGridMemory& getResultsGrid() { return resultsGrid; }
    tyxGridMemory& getItemsGrid() { return itemsGrid; }
    tyxTextField& getSkuField() { return skuField; }
    tyxTextField& getNameField() { return nameField; }
    tyxTextArea& getNoteArea() { return noteArea; }
    tyxCheckBox& getServicesBox() { return servicesBox; }
    tyxCheckBox& getMerchandiseBox() { return merchandiseBox; }
    tyxCheckBox& getRentalBox() { return rentalBox; }
    const tyxButton& getSelectCustomerButton() const { return selectCustomerButton; }
    const tyxButton& getFindButton() const { return findButton; }
    const tyxButton& getSaveNoteButton() const { return saveNoteButton; }
    const tyxString& getCustomerId() const { return customerId; }
    void setCustomer(const tyxString& key);

    // Rows a search shows at most.
    static constexpr int maxResults = 1000;
    int minSearchLength = 2;

private:
    void createControls();
    void layout();
    void selectCustomer();
    void placeOnLayaway();
    void deleteItem();
    void showItemPayments();
    void saveNote();

    tyxString customerId;
    tyxTablePanel customerBox;
    tyxTextField customerFields[5];
    tyxButton selectCustomerButton;
    tyxLabel noteLabel;
    tyxTextArea noteArea;
    tyxButton saveNoteButton;
    tyxTablePanel searchBar;
    tyxLabel searchByLabel;
    tyxTextField skuField;
    tyxTextField nameField;
    tyxButton findButton;
    tyxCheckBox servicesBox;
    tyxCheckBox merchandiseBox;
    tyxCheckBox rentalBox;
    tyxTablePanel gridsPanel;
    tyxGridMemory resultsGrid;
    tyxGridMemory itemsGrid;
    tyxFormLayout customerForm;
    tyxFormLayout searchForm;
    tyxFormLayout gridsForm;
    tyxFormLayout panelForm;
};
