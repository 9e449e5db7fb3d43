#pragma once
#include "framework/core/MessageHook.h"
#include "framework/core/tyxString.h"

class tyxComboBox;

// Text messages travel as e-mail to the customer's carrier gateway:
// Prefix + SMSNumber + "@" + EmailDomain, the parts joined as stored; the number is
// digits only.

// Fills the box with the active carriers (text the name, value the key), sorted.
void fillSmsCarrierList(tyxComboBox& box);

// The customer's text-message address, or "" with outError saying why: also for an SMS
// number that is empty or holds anything but digits.
tyxString buildSmsAddress(const tyxString& customerId, tyxString& outError);

// What a send came to and the box that tells the user.
struct SmsSendOutcome {
    int sent = 0;
    tyxString boxText;
    tyxString boxCaption;
    MessageBoxKind boxKind = MessageBoxKind::Information;
};

// Mails the message through the store's account (read afresh) with an empty subject. No
// box: outError holds the address or account failure (no box is due then); a reached
// mail client fills the outcome's box.
SmsSendOutcome deliverSmsToCustomer(const tyxString& customerId, const tyxString& message, tyxString& outError);

// deliverSmsToCustomer, then the box over the main frame: a sent message with an
// information box ("Message Sent", "Message Delivered"), a refused one with the error box
// of the client's text. 1 when sent.
int sendSmsToCustomer(const tyxString& customerId, const tyxString& message, tyxString& outError);
