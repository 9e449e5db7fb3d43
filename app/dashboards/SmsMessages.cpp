#include "app/dashboards/SmsMessages.h"

#include "app/dashboards/EmailSettings.h"
#include "app/records/CustomerRecord.h"
#include "app/records/SMSCarrierRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxFrame.h"

#include <vector>

namespace {

// The number goes into an address: anything but digits could end it or add another.
bool isDigitsOnly(const tyxString& text)
{
    if (text.isEmpty())
        return false;
    for (int i = 0; i < text.length(); ++i)
        if (text.charAt(i) < u'0' || text.charAt(i) > u'9')
            return false;
    return true;
}

} // namespace

void fillSmsCarrierList(tyxComboBox& box)
{
    box.removeAllItems();
    std::vector<SMSCarrierRecord> carriers;
    SMSCarrierRecord::listActive(carriers);
    for (const SMSCarrierRecord& carrier : carriers)
        box.addItem(carrier.CarrierName, carrier.getUid(), 1);
}

tyxString buildSmsAddress(const tyxString& customerId, tyxString& outError)
{
    CustomerRecord customer;
    if (customerId.isEmpty() || customer.findByUid(customerId) != 1) {
        outError = u"Error retrieving the record of the customer with id = " + customerId;
        return tyxString();
    }
    if (customer.SMSCarrierID.isEmpty()) {
        outError = u"There is no carrier setup for the selected customer";
        return tyxString();
    }
    if (customer.SMSNumber.isEmpty()) {
        outError = u"There is no SMS number setup for the selected customer";
        return tyxString();
    }
    if (!isDigitsOnly(customer.SMSNumber)) {
        outError = u"The SMS number of the selected customer may hold digits only";
        return tyxString();
    }
    SMSCarrierRecord carrier;
    if (carrier.findByUid(customer.SMSCarrierID) != 1) {
        outError = u"Error loading the record of the SMS carrier with ID = " + customer.SMSCarrierID;
        return tyxString();
    }
    if (carrier.EmailDomain.isEmpty()) {
        outError = u"The domain name for the SMS Carrier [" + carrier.CarrierName + u"] is not specified in the setup";
        return tyxString();
    }
    return carrier.Prefix + customer.SMSNumber + u"@" + carrier.EmailDomain;
}

SmsSendOutcome deliverSmsToCustomer(const tyxString& customerId, const tyxString& message, tyxString& outError)
{
    SmsSendOutcome outcome;
    const tyxString address = buildSmsAddress(customerId, outError);
    if (address.isEmpty())
        return outcome;
    tyxString clientError;
    const int result = sendThroughEmailAccount(address, tyxString(), message, clientError);
    if (result < 0) {
        outError = clientError;
        return outcome;
    }
    if (result == 1) {
        outcome.sent = 1;
        outcome.boxText = u"Message Sent";
        outcome.boxCaption = u"Message Delivered";
        outcome.boxKind = MessageBoxKind::Information;
        return outcome;
    }
    outcome.boxText = clientError;
    outcome.boxCaption = u"Error sending the sms message";
    outcome.boxKind = MessageBoxKind::Error;
    return outcome;
}

int sendSmsToCustomer(const tyxString& customerId, const tyxString& message, tyxString& outError)
{
    const SmsSendOutcome outcome = deliverSmsToCustomer(customerId, message, outError);
    if (outcome.boxCaption.isEmpty())
        return 0;
    tyxFrame* frame = theApplication().getMainFrame();
    // A sent message gets no error icon, so nobody sends it again.
    if (outcome.boxKind == MessageBoxKind::Information)
        infoBox(frame, outcome.boxText, outcome.boxCaption);
    else
        errorBox(frame, outcome.boxText, outcome.boxCaption);
    return outcome.sent;
}
