#pragma once
#include "app/shell/CompanyInformation.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxSeparator.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"

#include <vector>

// The company record's name, address and contacts, edited: what prints at the head of
// every receipt, quote, purchase order and report. Save writes the record back only when a
// field changed (the telephone, fax and e-mail letter case aside) and then closes the
// window; a failed write says so and keeps what was typed.
class CompanyProfilePanel : public tyxTablePanel, public tyxActionHandler {
public:
    CompanyProfilePanel();
    ~CompanyProfilePanel() override;

    void save();
    void actionPerformed(ActionEvent& event) override;

    tyxTextField& getNameField() { return nameField; }
    tyxTextField& getAddressField() { return addressField; }
    tyxTextField& getSecondAddressField() { return secondAddressField; }
    tyxTextField& getCityField() { return cityField; }
    tyxTextField& getStateField() { return stateField; }
    tyxTextField& getZipField() { return zipField; }
    const tyxSeparator& getSeparator() const { return separator; }
    tyxTextField& getTelephoneField() { return telephoneField; }
    tyxTextField& getFaxField() { return faxField; }
    tyxTextField& getEmailField() { return emailField; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

private:
    // A field of the company block with the text field that edits it and its text as
    // loaded, to tell a change.
    struct Edited {
        tyxTextField* field;
        char16_t* (*block)(CompanyInformation&);
        int width;
        bool caseCounts;
        tyxString loaded;
    };

    void createControls();
    void load();
    void closeWindow();

    tyxTextField nameField;
    tyxTextField addressField;
    tyxTextField secondAddressField;
    tyxTextField cityField;
    tyxTextField stateField;
    tyxTextField zipField;
    tyxSeparator separator;
    tyxTextField telephoneField;
    tyxTextField faxField;
    tyxTextField emailField;
    tyxButton saveButton;
    tyxButton cancelButton;
    tyxFormLayout layout;
    std::vector<Edited> edited;
};
