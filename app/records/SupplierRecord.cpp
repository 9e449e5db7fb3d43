/*
 * Declares the Supplier table and guards its saves. A save passes two tests before the row is
 * written: the name must be set, and the supplier must not repeat an active one. The first test to
 * fail ends the save with 0.
 */
#include "app/records/SupplierRecord.h"

const SupplierRecord::Schema& SupplierRecord::schema()
{
    static const Schema table{u"Supplier",
                              {
                                  text(u"Name", 40, &SupplierRecord::Name),
                                  text(u"ContactName", 40, &SupplierRecord::ContactName),
                                  text(u"ContactTelephone", 20, &SupplierRecord::ContactTelephone),
                                  text(u"ContactEmail", 60, &SupplierRecord::ContactEmail),
                                  text(u"AddressLine1", 70, &SupplierRecord::AddressLine1),
                                  text(u"AddressLine2", 70, &SupplierRecord::AddressLine2),
                                  text(u"Website", 100, &SupplierRecord::Website),
                                  text(u"AccountNumber", 40, &SupplierRecord::AccountNumber),
                                  text(u"PaymentTerm", 10, &SupplierRecord::PaymentTerm),
                              },
                              {u"Name", u"AccountNumber"},
                              {u"Name"}};
    return table;
}

int SupplierRecord::save(tyxString& error)
{
    if (!requireText(Name, u"Supplier name is not set", error))
        return 0;
    // The three values are compared together, not one by one: a second supplier with the same Name
    // but another AddressLine1 is no duplicate and goes on to saveRow.
    if (isDuplicateOfActiveRow({{u"Name", Name}, {u"AddressLine1", AddressLine1}, {u"AddressLine2", AddressLine2}},
                               error))
        return 0;
    return saveRow(error);
}
