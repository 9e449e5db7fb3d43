#pragma once
#include "app/records/RecordTable.h"

// The store-wide settings: opening hours per weekday, invoice note, date part order,
// telephone mask, currency, printer margins, units and two restaurant switches. One row
// is in use; loadActive makes it with the defaults when the table has none, so every
// reader gets a complete record.
class BusinessSettingsRecord : public RecordTable<BusinessSettingsRecord> {
public:
    BusinessSettingsRecord() { clear(); }
    static const Schema& schema();

    int clear();
    // Loads the active row, or saves the defaults as the first row; 0 when the table
    // cannot be read or the first row cannot be written (the record then holds the
    // defaults).
    int loadActive();
    // No validations: the store-setup screen checks the date format and the mask.
    int save(tyxString& error) { return saveRow(error); }

    tyxString SundayStartHour;
    tyxString SundayStartMinute;
    tyxString SundayEndHour;
    tyxString SundayEndMinute;
    tyxString MondayStartHour;
    tyxString MondayStartMinute;
    tyxString MondayEndHour;
    tyxString MondayEndMinute;
    tyxString TuesdayStartHour;
    tyxString TuesdayStartMinute;
    tyxString TuesdayEndHour;
    tyxString TuesdayEndMinute;
    tyxString WednesdayStartHour;
    tyxString WednesdayStartMinute;
    tyxString WednesdayEndHour;
    tyxString WednesdayEndMinute;
    tyxString ThursdayStartHour;
    tyxString ThursdayStartMinute;
    tyxString ThursdayEndHour;
    tyxString ThursdayEndMinute;
    tyxString FridayStartHour;
    tyxString FridayStartMinute;
    tyxString FridayEndHour;
    tyxString FridayEndMinute;
    tyxString SaturdayStartHour;
    tyxString SaturdayStartMinute;
    tyxString SaturdayEndHour;
    tyxString SaturdayEndMinute;
    tyxString InvoiceNote;
    tyxString DateFormatPartOne;
    tyxString DateFormatPartTwo;
    tyxString DateFormatPartThree;
    tyxString TelephoneMask;
    tyxString CurrencyName;
    tyxString CurrencySymbol;
    tyxString PrinterMarginLeft;
    tyxString PrinterMarginTop;
    tyxString PrinterMarginRight;
    tyxString PrinterMarginBottom;
    tyxString WeightUnit;
    tyxString SizeUnit;
    tyxString VolumeUnit;
    bool IsReservationSystemEnabled = false;
    bool IsWaitingListEnabled = false;

private:
    friend class RecordTable<BusinessSettingsRecord>;
    // Blank units, date parts and mask fall back to their defaults.
    void afterLoad();
};
