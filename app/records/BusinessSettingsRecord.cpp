/*
 * Keeps the store-wide settings in one table row and gives readers usable values even where the
 * row is absent or partly blank. clear sets the defaults, loadActive starts from them and then
 * either loads the active row or saves them as a new one, and afterLoad fills blank units, date
 * parts and mask in a loaded row. Some defaults therefore stand in both clear and afterLoad and
 * have to agree.
 */
#include "app/records/BusinessSettingsRecord.h"

using Record = BusinessSettingsRecord;

const Record::Schema& Record::schema()
{
    // Opening hours are short texts, not numbers, with the hour and the minute in separate
    // columns: a day that ends at 18:30 has "18" and "30". The index list at the end is empty
    // because one row is in use and there is nothing to look it up by.
    static const Schema table{u"BusinessSettings",
                              {
                                  text(u"SundayStartHour", 3, &Record::SundayStartHour),
                                  text(u"SundayStartMinute", 3, &Record::SundayStartMinute),
                                  text(u"SundayEndHour", 3, &Record::SundayEndHour),
                                  text(u"SundayEndMinute", 3, &Record::SundayEndMinute),
                                  text(u"MondayStartHour", 3, &Record::MondayStartHour),
                                  text(u"MondayStartMinute", 3, &Record::MondayStartMinute),
                                  text(u"MondayEndHour", 3, &Record::MondayEndHour),
                                  text(u"MondayEndMinute", 3, &Record::MondayEndMinute),
                                  text(u"TuesdayStartHour", 3, &Record::TuesdayStartHour),
                                  text(u"TuesdayStartMinute", 3, &Record::TuesdayStartMinute),
                                  text(u"TuesdayEndHour", 3, &Record::TuesdayEndHour),
                                  text(u"TuesdayEndMinute", 3, &Record::TuesdayEndMinute),
                                  text(u"WednesdayStartHour", 3, &Record::WednesdayStartHour),
                                  text(u"WednesdayStartMinute", 3, &Record::WednesdayStartMinute),
                                  text(u"WednesdayEndHour", 3, &Record::WednesdayEndHour),
                                  text(u"WednesdayEndMinute", 3, &Record::WednesdayEndMinute),
                                  text(u"ThursdayStartHour", 3, &Record::ThursdayStartHour),
                                  text(u"ThursdayStartMinute", 3, &Record::ThursdayStartMinute),
                                  text(u"ThursdayEndHour", 3, &Record::ThursdayEndHour),
                                  text(u"ThursdayEndMinute", 3, &Record::ThursdayEndMinute),
                                  text(u"FridayStartHour", 3, &Record::FridayStartHour),
                                  text(u"FridayStartMinute", 3, &Record::FridayStartMinute),
                                  text(u"FridayEndHour", 3, &Record::FridayEndHour),
                                  text(u"FridayEndMinute", 3, &Record::FridayEndMinute),
                                  text(u"SaturdayStartHour", 3, &Record::SaturdayStartHour),
                                  text(u"SaturdayStartMinute", 3, &Record::SaturdayStartMinute),
                                  text(u"SaturdayEndHour", 3, &Record::SaturdayEndHour),
                                  text(u"SaturdayEndMinute", 3, &Record::SaturdayEndMinute),
                                  text(u"InvoiceNote", 1024, &Record::InvoiceNote),
                                  text(u"DateFormatPartOne", 10, &Record::DateFormatPartOne),
                                  text(u"DateFormatPartTwo", 10, &Record::DateFormatPartTwo),
                                  text(u"DateFormatPartThree", 10, &Record::DateFormatPartThree),
                                  text(u"TelephoneMask", 30, &Record::TelephoneMask),
                                  text(u"CurrencyName", 40, &Record::CurrencyName),
                                  text(u"CurrencySymbol", 10, &Record::CurrencySymbol),
                                  text(u"PrinterMarginLeft", 5, &Record::PrinterMarginLeft),
                                  text(u"PrinterMarginTop", 5, &Record::PrinterMarginTop),
                                  text(u"PrinterMarginRight", 5, &Record::PrinterMarginRight),
                                  text(u"PrinterMarginBottom", 5, &Record::PrinterMarginBottom),
                                  text(u"WeightUnit", 30, &Record::WeightUnit),
                                  text(u"SizeUnit", 30, &Record::SizeUnit),
                                  text(u"VolumeUnit", 30, &Record::VolumeUnit),
                                  flag(u"IsReservationSystemEnabled", 1, &Record::IsReservationSystemEnabled),
                                  flag(u"IsWaitingListEnabled", 1, &Record::IsWaitingListEnabled),
                              },
                              {}};
    return table;
}

int Record::clear()
{
    // This has to come first: it empties the columns, so defaults set before it would be lost.
    clearColumns();
    // Each weekday, Sunday included, starts with 10:00 to 18:00. The minute is "0", not "00", so
    // code that joins hour and minute into a time has to pad it.
    SundayStartHour = u"10";
    SundayStartMinute = u"0";
    SundayEndHour = u"18";
    SundayEndMinute = u"0";
    MondayStartHour = u"10";
    MondayStartMinute = u"0";
    MondayEndHour = u"18";
    MondayEndMinute = u"0";
    TuesdayStartHour = u"10";
    TuesdayStartMinute = u"0";
    TuesdayEndHour = u"18";
    TuesdayEndMinute = u"0";
    WednesdayStartHour = u"10";
    WednesdayStartMinute = u"0";
    WednesdayEndHour = u"18";
    WednesdayEndMinute = u"0";
    ThursdayStartHour = u"10";
    ThursdayStartMinute = u"0";
    ThursdayEndHour = u"18";
    ThursdayEndMinute = u"0";
    FridayStartHour = u"10";
    FridayStartMinute = u"0";
    FridayEndHour = u"18";
    FridayEndMinute = u"0";
    SaturdayStartHour = u"10";
    SaturdayStartMinute = u"0";
    SaturdayEndHour = u"18";
    SaturdayEndMinute = u"0";
    // The three parts name the order in which a date is shown: with these values 15 March 2024 has
    // the 3 first, then the 15, then the year. afterLoad repeats these defaults, the mask and the
    // units, so a change here belongs there too.
    DateFormatPartOne = u"MONTH";
    DateFormatPartTwo = u"DAY";
    DateFormatPartThree = u"YEAR";
    TelephoneMask = u"(###) ###-####";
    CurrencyName = u"Dollar";
    CurrencySymbol = u"$";
    PrinterMarginLeft = u"5";
    PrinterMarginTop = u"5";
    PrinterMarginRight = u"5";
    PrinterMarginBottom = u"5";
    WeightUnit = u"LB";
    SizeUnit = u"Inch";
    VolumeUnit = u"Gallon";
    return 1;
}

int Record::loadActive()
{
    // The defaults go in before anything can fail, so a return of 0 leaves a complete record, and
    // the insert at the end has values to write.
    clear();
    IDatabase* db = database();
    RecordsetHandle recordset(db);
    // The handle is tested first, and the || chain stops there if it is not valid. The filter
    // excludes "N" instead of asking for "Y", so a row with another flag text still counts as
    // active. A failed read returns here and does not fall through to the insert, which would add
    // a second row of defaults beside settings that merely could not be read.
    if (!recordset.isValid() || db->RecordsetAddFilterColumn(recordset.get(), u"isActive", u"<>", u"N", 0, 0) != 1 ||
        db->RecordsetOpen(recordset.get(), getTableName(), u"", 1) != 1)
        return 0;
    // Just the first row found is used; further active rows are ignored.
    if (db->RecordsetMoveFirst(recordset.get()) == 1)
        return load(recordset.get());
    // The first reader of a new database stores the defaults as the one row.
    tyxString ignored;
    // A table whose rows are all marked "N" also gets here and gains a new active row. The error
    // text is dropped because loadActive has no parameter for it; the caller sees the return value
    // alone.
    return saveRow(ignored);
}

// Changes the record in memory; the stored row keeps its blanks until the record is next saved.
void Record::afterLoad()
{
    // Pairs a member with its default. The member is held by pointer so that the loop changes the
    // record and not a copy.
    struct Unit {
        tyxString* value;
        const char16_t* fallback;
    };
    for (const Unit& unit : {Unit{&WeightUnit, u"LB"}, Unit{&SizeUnit, u"Inch"}, Unit{&VolumeUnit, u"Gallon"}})
        if (unit.value->trim().isEmpty())
            *unit.value = unit.fallback;
    DateFormatPartOne.trim();
    DateFormatPartTwo.trim();
    DateFormatPartThree.trim();
    // One blank part resets all three, since filling just the gap could repeat a part: YEAR,
    // blank, DAY would become YEAR, DAY, DAY, with no month at all.
    if (DateFormatPartOne.isEmpty() || DateFormatPartTwo.isEmpty() || DateFormatPartThree.isEmpty()) {
        DateFormatPartOne = u"MONTH";
        DateFormatPartTwo = u"DAY";
        DateFormatPartThree = u"YEAR";
    }
    // The currency and the printer margins have no such fallback: if they are blank in the row,
    // they stay blank.
    if (TelephoneMask.trim().isEmpty())
        TelephoneMask = u"(###) ###-####";
}
