#include "app/sales/RentalReturns.h"

#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRentalHistoryRecord.h"
#include "app/records/RecordTransaction.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/ValueDialogs.h"

namespace {

constexpr int yesNo = 5;
constexpr int answerYes = 1;

const tyxString& returnErrorTitle()
{
    static const tyxString title(u"Error returning this rental product");
    return title;
}

// An empty last return counts as smaller than any start.
bool isOut(const ProductPartRecord& part)
{
    return part.RentalStartDateTime.compareIgnoreCase(part.RentalLastReturnDateTime) > 0;
}

} // namespace

int checkRentalAllowed(tyxComponent* parent, int rental, const tyxString& productId, const tyxString& serialNumber,
                       const tyxString& customerId, tyxString& warning)
{
    warning = tyxString();
    if (rental == 0)
        return 1;
    tyxString walkIn;
    theApplication().getWalkInCustomerId(walkIn);
    if (!customerId.isEmpty() && customerId.equalsIgnoreCase(walkIn))
        warning = u"Rental products cannot be rented to walk-in customers, you will not be able to save this order "
                  u"unless you select/enter a non-walkin customer";
    ProductPartRecord part;
    if (part.findByProductAndSerial(productId, serialNumber) && isOut(part)) {
        const int answer = questionBox(parent,
                                       u"This rental product you are adding to this order appears to have never been "
                                       u"returned by the previous renter, are you sure you want to add it anyway?",
                                       u"Warning: Attempting to rent out an un-returned rental", yesNo);
        if (answer != answerYes)
            return 0;
    }
    return 1;
}

int returnRental(tyxComponent* parent, const tyxString& productId, const tyxString& serialNumber,
                 const tyxString& returnStamp)
{
    ProductPartRecord part;
    if (!part.findByProductAndSerial(productId, serialNumber)) {
        errorBox(parent, u"The SKU you have entered is invalid", u"");
        return 0;
    }
    if (!isOut(part)) {
        errorBox(parent, u"This product does not appear to have been rented out", returnErrorTitle());
        return 0;
    }
    const tyxString returned = returnStamp.isEmpty() ? nowStamp() : returnStamp;
    ProductRentalHistoryRecord history;
    history.SerialNumber = part.SerialNumber;
    history.RentedByCustomerID = part.RentedByCustomerID;
    history.RentalDateTime = part.RentalStartDateTime;
    history.RentalReturnDateTime = returned;
    history.RentalLateFeeAmount = 0;

    int hours = 0, minutes = 0, seconds = 0, days = 0;
    const tyxString& start = part.RentalStartDateTime;
    timeBetween(start.left(8), start.substring(8, 6), returned.left(8), returned.substring(8, 6), hours, minutes,
                seconds, days);
    days = hours / 24;
    hours = hours % 24;
    const tyxString question = tyxString(u"This rental has been out for ") + tyxString::fromInt(days) + u" days, "
                               + tyxString::fromInt(hours) + u"hours, and " + tyxString::fromInt(minutes)
                               + u" minutes. Would you like to apply any late fees charges?";
    if (questionBox(parent, question, u"Late Fee Warning", yesNo) == answerYes) {
        tyxString amount;
        if (askNumber(parent, 0, 99999, 2, u"Late fee amount", amount, u"Enter late fee amount"))
            history.RentalLateFeeAmount = amount.toDouble();
    }

    // The unit and its history row are written together: a return that cannot record its
    // history (and its late fee) leaves the unit out, so it can be returned again. The
    // questions come first, so no transaction waits on the user.
    part.RentalLastReturnDateTime = returned;
    part.IsInStock = true;
    tyxString error;
    {
        RecordTransaction transaction(theApplication().getDatabase());
        const bool written =
            transaction.isOpen() && part.save(error) == 1 && history.save(error) == 1 && transaction.commit(error);
        if (!written) {
            transaction.rollback();
            if (error.isEmpty())
                error = u"The return could not be saved";
            errorBox(parent, error, returnErrorTitle());
            return 0;
        }
    }
    infoBox(parent, u"This product is now available for rental", u"Returned successfully");
    return 1;
}
