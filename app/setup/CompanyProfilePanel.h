#pragma once
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSeparator.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"

// The company record's name and address, shown, and its telephone, fax and e-mail address,
// edited. Save writes the record back only when one of the three changed (letter case aside)
// and then closes the window; a failed write says so and keeps what was typed.
class CompanyProfilePanel : public tyxTablePanel, public tyxActionHandler {
public:
    CompanyProfilePanel();
    ~CompanyProfilePanel() override;

    void save();
    void actionPerformed(ActionEvent& event) override;

    const tyxLabel& getNameLabel() const { return nameLabel; }
    const tyxLabel& getAddressLabel() const { return addressLabel; }
    const tyxLabel& getSecondAddressLabel() const { return secondAddressLabel; }
    const tyxSeparator& getSeparator() const { return separator; }
    tyxTextField& getTelephoneField() { return telephoneField; }
    tyxTextField& getFaxField() { return faxField; }
    tyxTextField& getEmailField() { return emailField; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

private:
    void createControls();
    void load();
    void closeWindow();

    tyxLabel nameLabel;
    tyxLabel addressLabel;
    tyxLabel secondAddressLabel;
    tyxSeparator separator;
    tyxTextField telephoneField;
    tyxTextField faxField;
    tyxTextField emailField;
    tyxButton saveButton;
    tyxButton cancelButton;
    tyxFormLayout layout;
    // The three texts as loaded, to tell a change.
    tyxString loadedTelephone;
    tyxString loadedFax;
    tyxString loadedEmail;
};
