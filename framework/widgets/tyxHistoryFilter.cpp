/*
 * Holds a record key and a date range as filter values and keeps three labels and the clear button
 * in step with them.
 */
#include "framework/widgets/tyxHistoryFilter.h"

#include "framework/core/DateTimeText.h"
#include "framework/widgets/PickDialogs.h"

void tyxHistoryFilter::setRecord(const tyxString& recordKey, const tyxString& shownName)
{
    record = recordKey;
    recordLabel.setText(shownName);
    recordLabel.repaint();
    clearButton.setEnabled(1);
}

// The dialog fills local texts, so cancelling leaves the old range whole. The fields keep the
// dates as returned; only the labels get the display format.
bool tyxHistoryFilter::pickDateRange(tyxComponent* owner)
{
    tyxString from;
    tyxString to;
    if (!askDateRange(owner, from, to, u"Date Range"))
        return false;
    fromDate = from;
    toDate = to;
    fromDateLabel.setText(formatDateForDisplay(from));
    toDateLabel.setText(formatDateForDisplay(to));
    fromDateLabel.repaint();
    toDateLabel.repaint();
    clearButton.setEnabled(1);
    return true;
}

void tyxHistoryFilter::clear()
{
    record = tyxString();
    fromDate = tyxString();
    toDate = tyxString();
    for (tyxLabel* label : {&recordLabel, &fromDateLabel, &toDateLabel}) {
        label->setText(tyxString());
        label->repaint();
    }
    clearButton.setEnabled(0);
}
