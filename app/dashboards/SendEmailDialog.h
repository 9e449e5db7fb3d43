#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextArea.h"
#include "framework/ui/tyxTextField.h"

// One e-mail to a customer or any address, sent through the store's mail account with the
// subject typed and the chosen file attached. The opener sets presetAddress before
// showModal and reads nothing back. A send that fails keeps everything typed.
class SendEmailDialog : public tyxDialog {
public:
    SendEmailDialog();
    ~SendEmailDialog() override;

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    // "Customer": the address of a customer picked in the search (empty when it has none).
    void pickCustomer();
    // "Attach File": the first file chosen goes into the attachment field.
    void chooseAttachment();
    // "Send Email": refuses empty inputs; closes only when the message was sent.
    void send();

    tyxTextField& getAddressField() { return addressField; }
    tyxTextField& getSubjectField() { return subjectField; }
    tyxTextField& getAttachmentField() { return attachmentField; }
    tyxTextArea& getMessageArea() { return messageArea; }
    const tyxButton& getCustomerButton() const { return customerButton; }
    const tyxButton& getAttachButton() const { return attachButton; }
    const tyxButton& getSendButton() const { return sendButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    tyxString presetAddress;

private:
    tyxLabel addressLabel;
    tyxLabel subjectLabel;
    tyxLabel messageLabel;
    tyxLabel attachmentLabel;
    tyxTextField addressField;
    tyxTextField subjectField;
    tyxTextField attachmentField;
    tyxTextArea messageArea;
    tyxButton customerButton;
    tyxButton attachButton;
    tyxButton sendButton;
    tyxButton cancelButton;
    tyxFormLayout layout;
};
