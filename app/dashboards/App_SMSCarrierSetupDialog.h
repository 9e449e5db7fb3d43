#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxMouseHandler.h"
#include "framework/widgets/tyxGridMemory.h"

// "SMS Carrier Setup": the carriers whose e-mail gateways carry text messages. Every
// change is written to the table at once; the grid is not re-read.
class App_SMSCarrierSetupDialog : public tyxDialog, public tyxMouseHandler {
public:
    App_SMSCarrierSetupDialog();
    ~App_SMSCarrierSetupDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void mouseEvent(MouseEvent& event) override;

    void addCarrier();
    void editSelectedCarrier();
    void deleteSelectedCarrier();

    tyxGridMemory& getGrid() { return grid; }
    const tyxButton& getAddButton() const { return addButton; }
    const tyxButton& getEditButton() const { return editButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }
    const tyxButton& getCloseButton() const { return closeButton; }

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

    tyxGridMemory grid;
    tyxButton addButton;
    tyxButton editButton;
    tyxButton deleteButton;
    tyxButton closeButton;
    int built = 0;
};
