#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxLabel.h"

class tyxComponent;

// The filter of a history list: one record (a customer, a product) and a date range, each
// shown in its label, and the "Clear Filters" button that is enabled while any is set.
class tyxHistoryFilter {
public:
    // The record's key and the name its label shows.
    void setRecord(const tyxString& recordKey, const tyxString& shownName);
    // The date range dialog over owner; false when cancelled (nothing changes then).
    bool pickDateRange(tyxComponent* owner);
    void clear();

    const tyxString& getRecord() const { return record; }
    const tyxString& getFromDate() const { return fromDate; } // YYYYMMDD
    const tyxString& getToDate() const { return toDate; }

    tyxLabel recordLabel;
    tyxLabel fromDateLabel;
    tyxLabel toDateLabel;
    tyxButton clearButton;

private:
    tyxString record;
    tyxString fromDate;
    tyxString toDate;
};
