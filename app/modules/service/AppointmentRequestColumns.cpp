/*
 * Builds a new list of eight columns in display order, with fixed reading kinds for all but the
 * length, whose kind the caller chooses.
 */
#include "app/modules/service/AppointmentRequestColumns.h"

#include "framework/widgets/tyxGridColumn.h"

std::vector<tyxGrid::ColumnSpec> appointmentRequestColumns(int lengthKind)
{
    constexpr int left = 0;
    constexpr int centred = 4;
    // The first text is the name a value is found by, the second its heading, where <br> starts a
    // new line.
    return {
        {u"CustomerName", u"Customer", 2, left, tyxGridColumn::text},
        {u"Telephone", u"Telephone", 1, centred, tyxGridColumn::text},
        {u"StylistName", u"Requested<br>Stylist", 2, left, tyxGridColumn::text},
        {u"FromDate", u"From Date", 1, centred, tyxGridColumn::date},
        {u"ToDate", u"To Date", 1, centred, tyxGridColumn::date},
        {u"FromTime", u"From Time", 1, centred, tyxGridColumn::time},
        {u"ToTime", u"To Time", 1, centred, tyxGridColumn::time},
        {u"AppointmentLengthInMinutes", u"Appointment<br>Length", 1, centred, lengthKind},
    };
}
