/*
 * Maps the tiles of a floor plan to a table, gives a new tile usable starting values and requires
 * a caption and an action before saving. The constructor calls the clear defined here, so a fresh
 * record already has these defaults, not the zeros shown at the members.
 */
#include "app/records/FloorLayoutItemRecord.h"

#include "app/records/RecordChecks.h"

using Record = FloorLayoutItemRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"FloorLayoutItem",
                              {
                                  text(u"Name", 30, &Record::Name),
                                  text(u"ActionName", 30, &Record::ActionName),
                                  text(u"ImagePath", 255, &Record::ImagePath),
                                  color(u"BackgroundColor", 15, &Record::BackgroundColor),
                                  color(u"ForegroundColor", 15, &Record::ForegroundColor),
                                  whole(u"StartRow", &Record::StartRow),
                                  whole(u"StartColumn", &Record::StartColumn),
                                  whole(u"RowSpan", &Record::RowSpan),
                                  whole(u"ColumnSpan", &Record::ColumnSpan),
                                  text(u"Status", 30, &Record::Status),
                                  whole(u"GuestCount", &Record::GuestCount),
                                  text(u"GuestName", 30, &Record::GuestName),
                                  text(u"OrderID", 40, &Record::OrderID),
                              },
                              // The finder's value without letters compares the bare column, with letters
                              // ignoring case: each form needs its own index.
                              {u"OrderID"},
                              {u"OrderID"}};
    return table;
}

// Hides the base class's clear for callers that use this type, and returns 1 on every call.
int Record::clear()
{
    // Has to come first: run after the assignments below, the reset would wipe the defaults again.
    clearColumns();
    BackgroundColor = tyxColor(255, 255, 255);
    ForegroundColor = tyxColor(0, 0, 0);
    // Grid positions count from 1 and a span of 1 covers a single cell, so a new tile occupies
    // just the cell at row 1, column 1.
    StartRow = 1;
    StartColumn = 1;
    RowSpan = 1;
    ColumnSpan = 1;
    Status = u"Available";
    return 1;
}

int Record::save(tyxString& error)
{
    // Neither the grid position nor the spans are checked, so the values set by clear or by the
    // caller are stored as they are.
    if (!requireTrimmed(Name, u"Name is not set", error) || !requireTrimmed(ActionName, u"Action Name is not set", error))
        return 0;
    return saveRow(error);
}
