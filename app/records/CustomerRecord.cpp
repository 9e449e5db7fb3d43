#include "app/records/CustomerRecord.h"

#include "app/records/PaymentData.h"
#include "framework/core/tyxApplication.h"

#include <utility>
#include <variant>
#include <vector>

using Record = CustomerRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"Customer",
                              {
                                  text(u"Name", 80, &Record::Name),
                                  text(u"FirstName", 40, &Record::FirstName),
                                  text(u"LastName", 40, &Record::LastName),
                                  text(u"MiddleName", 30, &Record::MiddleName),
                                  text(u"DateOfBirth", 10, &Record::DateOfBirth),
                                  text(u"AnniversaryDate", 10, &Record::AnniversaryDate),
                                  text(u"AddressLine1", 70, &Record::AddressLine1),
                                  text(u"AddressLine2", 70, &Record::AddressLine2),
                                  text(u"ShipToAddressLine1", 70, &Record::ShipToAddressLine1),
                                  text(u"ShipToAddressLine2", 70, &Record::ShipToAddressLine2),
                                  text(u"Telephone", 20, &Record::Telephone),
                                  text(u"MobilePhone", 20, &Record::MobilePhone),
                                  text(u"SMSNumber", 20, &Record::SMSNumber),
                                  text(u"SMSCarrierID", 40, &Record::SMSCarrierID),
                                  text(u"Email", 60, &Record::Email),
                                  text(u"Website", 100, &Record::Website),
                                  amount(u"Balance", &Record::Balance, ColumnWrite::OnInsert),
                                  amount(u"CreditLimit", &Record::CreditLimit),
                                  enciphered(u"CreditCardNumber", 100, &Record::CreditCardNumber),
                                  text(u"CreditCardType", 20, &Record::CreditCardType),
                                  enciphered(u"CreditCardExpiration", 100, &Record::CreditCardExpiration),
                                  text(u"CreditCardOwnerName", 40, &Record::CreditCardOwnerName),
                                  text(u"Note", 255, &Record::Note),
                                  flagNumber(u"IncludeInMarketing", 1, &Record::IncludeInMarketing),
                                  flagNumber(u"ChargeWholesalePrices", 1, &Record::ChargeWholesalePrices),
                                  text(u"MarketingMethod", 20, &Record::MarketingMethod),
                                  text(u"EstablishedDate", 10, &Record::EstablishedDate),
                                  text(u"LastActivityDate", 10, &Record::LastActivityDate),
                                  text(u"Picture", 40, &Record::Picture),
                                  text(u"Active", 1, &Record::Active),
                              },
                              {u"Name", u"FirstName", u"LastName", u"DateOfBirth", u"Telephone", u"Email"},
                              {u"Name"},
                              // Lists newest update first page through the customers of one
                              // busy day (an import's) from the index, not by sorting the day.
                              {{u"lastupdatedate", u"lastupdatetime", u"isactive"}}};
    return table;
}

int Record::findByName(const tyxString& name, std::int64_t* count)
{
    tyxString trimmed = name;
    trimmed.trim();
    return findWhere({{u"Name", trimmed}}, count);
}

tyxString Record::getMaskedCardNumber() const
{
    return PaymentData::maskCardNumber(CreditCardNumber);
}

namespace {

// The declared length of a text column of the table.
int columnLength(tyxString Record::*member)
{
    for (const auto& column : Record::schema().columns)
        if (const auto* held = std::get_if<tyxString Record::*>(&column.member); held && *held == member)
            return column.length;
    return 0;
}

// A name made from the others can outgrow its column (two names of 40 characters make 81),
// which a server refuses at the write; refused here, before anything is written.
bool namesFitTheirColumns(const CustomerRecord& customer, tyxString& error)
{
    const std::pair<tyxString Record::*, const char16_t*> names[] = {
        {&Record::Name, u"Name is too long"},
        {&Record::FirstName, u"First name is too long"},
        {&Record::LastName, u"Last name is too long"},
    };
    for (const auto& [member, message] : names) {
        if ((customer.*member).characterCount() > columnLength(member)) {
            error = message;
            return false;
        }
    }
    return true;
}

} // namespace

int Record::save(tyxString& error)
{
    // The names derived here stay in the record even when a later step fails.
    Name.trim();
    if (Name.isEmpty()) {
        Name = FirstName + u" " + LastName;
    } else if (FirstName.isEmpty() || LastName.isEmpty()) {
        std::vector<tyxString> words;
        Name.tokenize(words, u" ");
        if (words.empty()) {
            error = u"Name and/or First and Last Name must be populated";
            return 0;
        }
        if (FirstName.isEmpty())
            FirstName = words[0];
        if (LastName.isEmpty() && words.size() >= 2) {
            tyxString rest = words[1];
            for (std::size_t i = 2; i < words.size(); ++i)
                rest += u" " + words[i];
            LastName = rest;
        }
    }
    if (!namesFitTheirColumns(*this, error) || !checkPersonNames(error))
        return 0;
    return saveRow(error);
}

int addToCustomerBalance(const tyxString& customerId, double amount)
{
    if (customerId.isEmpty())
        return 1;
    tyxString walkIn;
    theApplication().getWalkInCustomerId(walkIn);
    if (customerId.equalsIgnoreCase(walkIn) || amount == 0)
        return 1;
    IDatabase* db = TableRecord::database();
    if (!db)
        return 0;
    // Rounded to cents inside the statement, so repeated moves never leave binary
    // fractions in the stored balance.
    return db->executeSql(u"UPDATE " + CustomerRecord::getTableName() +
                       u" SET Balance = ROUND(COALESCE(Balance, 0) + ?, 2) WHERE tyxuid = ?",
                   {SqlParameter::number(tyxString::fromDouble(amount, 2)), customerId}) == 1
               ? 1
               : 0;
}
