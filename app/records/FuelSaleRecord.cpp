/*
 * Maps a tank's daily fuel sales to a table, keeping the money, the gallons and the stick reading
 * side by side.
 */
#include "app/records/FuelSaleRecord.h"

using Record = FuelSaleRecord;

const Record::Schema& Record::schema()
{
    // TankID, FuelTypeID and EntryDate are the columns listed for indexing; the three figures are
    // only stored.
    static const Schema table{u"FuelSale",
                              {
                                  text(u"TankID", 40, &Record::TankID),
                                  text(u"FuelTypeID", 40, &Record::FuelTypeID),
                                  text(u"EntryDate", 10, &Record::EntryDate),
                                  amount(u"Amount", &Record::Amount),
                                  amount(u"Gallons", &Record::Gallons),
                                  amount(u"StickReading", &Record::StickReading),
                              },
                              {u"TankID", u"FuelTypeID", u"EntryDate"}};
    return table;
}
