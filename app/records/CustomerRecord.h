#pragma once
#include "app/records/RecordTable.h"

#include <cstdint>

// A customer, with the running balance the customer owes. The balance moves only through
// addToCustomerBalance (one addition inside the database): a save of a stored customer
// never writes Balance back, so a sale between loading and saving the record is kept.
// The insert of a new customer writes its opening Balance.
//
// The card kept on file (number and expiry) is stored through the field cipher and shown
// only through getMaskedCardNumber.
class CustomerRecord : public RecordTable<CustomerRecord> {
public:
    CustomerRecord() { clear(); }
    static const Schema& schema();

    // Fills empty names from each other (see the .cpp), then validates; a new customer
    // equal to an active one in both names and both address lines is refused.
    int save(tyxString& error);
    using RecordTable::findByUid;
    // Name trimmed, letter case ignored; count receives the number of active customers
    // with that name (0 when none is found). The one updated last is loaded.
    int findByName(const tyxString& name, std::int64_t* count);

    // All digits of the card number but the last four as "*".
    tyxString getMaskedCardNumber() const;

    tyxString Name;
    tyxString FirstName;
    tyxString LastName;
    tyxString MiddleName;
    tyxString DateOfBirth;
    tyxString AnniversaryDate;
    tyxString AddressLine1;
    tyxString AddressLine2;
    tyxString ShipToAddressLine1;
    tyxString ShipToAddressLine2;
    tyxString Telephone;
    tyxString MobilePhone;
    tyxString SMSNumber;
    tyxString SMSCarrierID;
    tyxString Email;
    tyxString Website;
    double CreditLimit = 0;
    tyxString CreditCardNumber;
    tyxString CreditCardType;
    tyxString CreditCardExpiration;
    tyxString CreditCardOwnerName;
    // As loaded; written only when a new customer is inserted.
    double Balance = 0;
    int IncludeInMarketing = 0;
    int ChargeWholesalePrices = 0;
    tyxString MarketingMethod;
    tyxString Note;
    tyxString EstablishedDate;
    tyxString LastActivityDate;
    tyxString Picture;
    tyxString Active;
};

// Moves a customer's Balance by amount (negative to subtract) in one statement, an empty
// Balance counting as 0, kept to cents. Nothing for an empty id, the walk-in customer or
// an amount of 0. Returns 1, also when no row has the id; 0 when the database refused the
// statement (its text stays in the database's last error), which must fail the save that
// moved it.
int addToCustomerBalance(const tyxString& customerId, double amount);
