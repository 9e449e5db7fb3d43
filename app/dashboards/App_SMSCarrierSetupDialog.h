#pragma once
#include "framework/widgets/tyxListDialog.h"

// "SMS Carrier Setup": the carriers whose e-mail gateways carry text messages. Every
// change is written to the table at once; the grid is not re-read.
class App_SMSCarrierSetupDialog : public tyxListDialog {
public:
    App_SMSCarrierSetupDialog();
    ~App_SMSCarrierSetupDialog() override;

    void windowOpened(WindowEvent& event) override;
    void onCancel() override;

    void addItem() override;
    void editItem() override;
    void deleteItem() override;

    // The form's texts (the domain's label names a few gateways).
    static const char16_t* nameLabel();
    static const char16_t* prefixLabel();
    static const char16_t* domainLabel();

private:
    void createControls();
    // false, after an error box, when a text is refused.
    bool carrierTextsAccepted(const tyxString& name, const tyxString& domain);
    void fillRow(std::int64_t row, const tyxString& key, const tyxString& name, const tyxString& prefix,
                 const tyxString& domain);
};
