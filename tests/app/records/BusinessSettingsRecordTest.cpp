/*
 * Checks the single row of business settings: the first load of an empty table writes the
 * defaults, and later loads return that same row. Changes go in either through save or, for values
 * such as NULL and blanks, through raw SQL. A new record then loads the row, which shows the
 * clean-up done while reading. If the table cannot be read, the record still carries the defaults
 * but has no key.
 */
#include "app/records/BusinessSettingsRecord.h"

#include "RecordsFixture.h"

class BusinessSettingsRecordTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        BusinessSettingsRecord::createTable(database.get());
    }
};

TEST_F(BusinessSettingsRecordTest, FirstReaderStoresTheDefaultsOnce)
{
    BusinessSettingsRecord settings;
    ASSERT_EQ(settings.loadActive(), 1);
    EXPECT_FALSE(settings.getUid().isEmpty());
    EXPECT_EQ(single("SELECT COUNT(*) FROM BusinessSettings"), "1");
    // Columns come back joined by bars, so the final bar is followed by the empty invoice note,
    // and N is a false flag.
    EXPECT_EQ(single("SELECT SundayStartHour, MondayEndHour, SaturdayEndMinute, DateFormatPartOne, TelephoneMask, "
                     "CurrencyName, CurrencySymbol, PrinterMarginBottom, VolumeUnit, IsWaitingListEnabled, "
                     "InvoiceNote FROM BusinessSettings"),
              "10|18|0|MONTH|(###) ###-####|Dollar|$|5|Gallon|N|");

    BusinessSettingsRecord again;
    ASSERT_EQ(again.loadActive(), 1);
    EXPECT_EQ(again.getUid(), settings.getUid());
    EXPECT_EQ(single("SELECT COUNT(*) FROM BusinessSettings"), "1");
}

TEST_F(BusinessSettingsRecordTest, SavedValuesComeBackAndEmptyTextsAreAccepted)
{
    BusinessSettingsRecord settings;
    ASSERT_EQ(settings.loadActive(), 1);
    settings.InvoiceNote = tyxString();
    // The default symbol is a dollar sign, so finding it empty after the reload shows that a load
    // does not put the default back for this text.
    settings.CurrencySymbol = tyxString();
    settings.FridayEndHour = u"22";
    settings.IsReservationSystemEnabled = true;
    tyxString error;
    ASSERT_EQ(settings.save(error), 1) << error;
    EXPECT_TRUE(error.isEmpty());

    BusinessSettingsRecord loaded;
    ASSERT_EQ(loaded.loadActive(), 1);
    EXPECT_TRUE(loaded.InvoiceNote.isEmpty());
    EXPECT_TRUE(loaded.CurrencySymbol.isEmpty());
    EXPECT_EQ(loaded.FridayEndHour, u"22");
    EXPECT_TRUE(loaded.IsReservationSystemEnabled);
    EXPECT_EQ(single("SELECT IsReservationSystemEnabled FROM BusinessSettings"), "Y");
}

TEST_F(BusinessSettingsRecordTest, BlankUnitsDatePartsAndMaskLoadAsDefaults)
{
    struct Case {
        const char* assignments;
        const char16_t* weight;
        const char16_t* size;
        const char16_t* parts;
        const char16_t* mask;
    };
    // Blank units and masks fall back one by one, and other texts lose their outer blanks, as '
    // cm  ' becomes cm. The date parts fall back together: with YEAR, blank, DAY the two usable
    // parts are dropped as well and the result is MONTH/DAY/YEAR.
    const Case cases[] = {
        {"WeightUnit = '   ', SizeUnit = '  cm  '", u"LB", u"cm", u"DAY/MONTH/YEAR", u"(###) ###-####"},
        {"DateFormatPartTwo = '  ', DateFormatPartOne = 'YEAR', DateFormatPartThree = 'DAY'", u"LB", u"Inch",
         u"MONTH/DAY/YEAR", u"(###) ###-####"},
        {"DateFormatPartThree = NULL", u"LB", u"Inch", u"MONTH/DAY/YEAR", u"(###) ###-####"},
        {"TelephoneMask = ' ', WeightUnit = 'kg'", u"kg", u"Inch", u"DAY/MONTH/YEAR", u"(###) ###-####"},
        {"TelephoneMask = ' ##-## '", u"LB", u"Inch", u"DAY/MONTH/YEAR", u"##-##"},
    };
    BusinessSettingsRecord settings;
    // Creates the one row that the updates below change; without it they would match nothing.
    ASSERT_EQ(settings.loadActive(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignments);
        // Each case starts from the same row. Its DAY/MONTH/YEAR order differs from the default
        // MONTH/DAY/YEAR, so a fallback can be told from an untouched value.
        exec("UPDATE BusinessSettings SET WeightUnit = 'LB', SizeUnit = 'Inch', DateFormatPartOne = 'DAY', "
             "DateFormatPartTwo = 'MONTH', DateFormatPartThree = 'YEAR', TelephoneMask = '(###) ###-####'");
        exec(std::string("UPDATE BusinessSettings SET ") + c.assignments);
        BusinessSettingsRecord loaded;
        ASSERT_EQ(loaded.loadActive(), 1);
        EXPECT_EQ(loaded.WeightUnit, c.weight);
        EXPECT_EQ(loaded.SizeUnit, c.size);
        EXPECT_EQ(loaded.DateFormatPartOne + u"/" + loaded.DateFormatPartTwo + u"/" + loaded.DateFormatPartThree,
                  c.parts);
        EXPECT_EQ(loaded.TelephoneMask, c.mask);
    }
}

TEST_F(BusinessSettingsRecordTest, AnUnreadableTableGivesTheDefaultsAndNoRow)
{
    exec("DROP TABLE BusinessSettings");
    BusinessSettingsRecord settings;
    EXPECT_EQ(settings.loadActive(), 0);
    // The empty key tells a caller that these defaults belong to no stored row.
    EXPECT_TRUE(settings.getUid().isEmpty());
    EXPECT_EQ(settings.CurrencyName, u"Dollar");
}
