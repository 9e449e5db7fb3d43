#include "app/dashboards/SendEmailDialog.h"

#include "app/dashboards/EmailSettings.h"
#include "app/records/CustomerRecord.h"
#include "app/search/CustomerSearchDialog.h"
#include "framework/core/tyxFile.h"
#include "framework/ui/tyxTablePanel.h"

#include <vector>

namespace {

tyxString trimmed(tyxString text)
{
    text.trim();
    return text;
}

} // namespace

SendEmailDialog::SendEmailDialog()
{
    addressLabel.setText(u"Email Address:");
    subjectLabel.setText(u"Subject:");
    messageLabel.setText(u"Message:");
    attachmentLabel.setText(u"Attachment:");
    setUpButtons({{&customerButton, u"Customer", u"select.gif"},
                  {&attachButton, u"Attach File", u"attach.gif"},
                  {&sendButton, u"Send Email", u"sendemail.gif"},
                  {&cancelButton, u"Cancel", u"cancel.gif"}},
                 this);
    // Only "Attach File" fills it, so the path always names a file the chooser saw.
    attachmentField.setEnabled(0);
}

SendEmailDialog::~SendEmailDialog() = default;

void SendEmailDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Send Email");
    setSize(650, 330);
    setCentered(1);
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr)
        return;
    if (!layout.isApplied()) {
        constexpr int fill = tyxFormLayout::fill;
        layout.insets(10, 20, 10, 10)
            .columns({160, fill, 120, 5, 120})
            .rows({30, 30, 30, fill, 30, 10, 30})
            .cells({{&addressLabel, 0, 0},
                    {&addressField, 1, 0, 2},
                    {&customerButton, 4, 0},
                    {&subjectLabel, 0, 1},
                    {&subjectField, 1, 1, 4},
                    {&messageLabel, 0, 2},
                    {&messageArea, 1, 2, 4, 2},
                    {&attachmentLabel, 0, 4},
                    {&attachmentField, 1, 4, 4},
                    {&attachButton, 1, 6},
                    {&sendButton, 2, 6},
                    {&cancelButton, 4, 6}})
            .applyTo(*panel);
    }
    addressField.setText(presetAddress);
    setFocusTo(&addressField);
}

void SendEmailDialog::onAccept() { close(); }

void SendEmailDialog::onCancel() { close(); }

void SendEmailDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == customerButton.getId())
        pickCustomer();
    else if (event.sourceId == attachButton.getId())
        chooseAttachment();
    else if (event.sourceId == sendButton.getId())
        send();
    else if (event.sourceId == cancelButton.getId())
        onCancel();
}

void SendEmailDialog::pickCustomer()
{
    tyxString key;
    tyxString display;
    if (!CustomerSearchDialog::pickStoredCustomer(this, key, display))
        return;
    CustomerRecord customer;
    if (customer.findByUid(key) == 1)
        addressField.setText(customer.Email);
}

void SendEmailDialog::chooseAttachment()
{
    std::vector<tyxString> paths;
    if (tyxFile::chooseFileToOpen(this, paths, true, u"File to Attach (*.txt)", tyxString(), tyxString(),
                                  tyxString()) &&
        !paths.empty())
        attachmentField.setText(paths.front());
}

void SendEmailDialog::send()
{
    const tyxString address = trimmed(addressField.getText());
    if (address.isEmpty()) {
        showErrorMessage(u"Please enter a email address or select a customer with a valid email address", tyxString());
        return;
    }
    const tyxString subject = trimmed(subjectField.getText());
    if (subject.isEmpty()) {
        showErrorMessage(u"Please enter a subject", tyxString());
        return;
    }
    const tyxString message = messageArea.getText();
    if (trimmed(message).isEmpty()) {
        showErrorMessage(u"Please enter a message", tyxString());
        return;
    }
    // Without a mail account there is nothing to send through; the dialog stays open.
    EmailAccount account;
    if (!readEmailAccount(account))
        return;
    tyxString errorText;
    if (sendThroughEmailAccount(account, address, subject, message, attachmentField.getText(), tyxString(),
                                errorText) != 1) {
        showErrorMessage(errorText, u"Error sending email");
        return;
    }
    showInfoMessage(u"Email sent to " + address, u"Email sent...");
    close();
}
