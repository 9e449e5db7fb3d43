/*
 * Runs the modal pickers for dates, months, date ranges, times and numbers behind plain functions.
 * Each one fills a dialog from its arguments, runs it, and copies the result out only after the
 * dialog reports acceptance. The calendar functions work out the owner component here and pass its
 * window, while the others hand parent to the dialog as it came.
 */
#include "framework/widgets/PickDialogs.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/DateTimeText.h"
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxFrame.h"
#include "framework/widgets/tyxCalendarDialog.h"
#include "framework/widgets/tyxGetDateRangeDialog.h"
#include "framework/widgets/tyxGetTimeDialog.h"
#include "framework/widgets/tyxMonthlyCalendarDialog.h"
#include "framework/widgets/tyxPickNumberDialog.h"

namespace {

// The result can still be null when there is no main frame, so callers test it before asking for
// its window.
tyxComponent* ownerFor(tyxComponent* parent)
{
    return parent != nullptr ? parent : theApplication().getMainFrame();
}

void copyIfSet(int* target, int value)
{
    if (target != nullptr)
        *target = value;
}

} // namespace

int askDate(tyxComponent* parent, tyxString& date, int* day, int* month, int* year, const tyxString& title)
{
    tyxComponent* owner = ownerFor(parent);
    tyxCalendarDialog dialog;
    dialog.date = date;
    // A null pointer is shown to the dialog as 0; the same pointer is skipped again when the
    // results are copied back.
    dialog.day = day != nullptr ? *day : 0;
    dialog.month = month != nullptr ? *month : 0;
    dialog.year = year != nullptr ? *year : 0;
    dialog.setTitle(title);
    // The null test comes first because the call beside it uses owner.
    if (owner == nullptr || !dialog.run(owner->getWindow()))
        return 0;
    date = dialog.date;
    copyIfSet(day, dialog.day);
    copyIfSet(month, dialog.month);
    copyIfSet(year, dialog.year);
    return 1;
}

bool askDateForField(tyxComponent* parent, tyxString& date, tyxTextField& field)
{
    // Working on a copy keeps date and field in step: both change after a pick, or neither does.
    tyxString picked = date;
    if (!askDate(parent, picked, nullptr, nullptr, nullptr, tyxString()))
        return false;
    date = picked;
    field.setText(formatDateForDisplay(date));
    return true;
}

int askMonth(tyxComponent* parent, tyxString& yearMonth, int* month, int* year, const tyxString& title)
{
    tyxComponent* owner = ownerFor(parent);
    tyxMonthlyCalendarDialog dialog;
    dialog.yearMonth = yearMonth;
    dialog.month = month != nullptr ? *month : 0;
    dialog.year = year != nullptr ? *year : 0;
    dialog.setTitle(title);
    if (owner == nullptr || !dialog.run(owner->getWindow()))
        return 0;
    yearMonth = dialog.yearMonth;
    copyIfSet(month, dialog.month);
    copyIfSet(year, dialog.year);
    return 1;
}

bool askDateRange(tyxComponent* parent, tyxString& startDate, tyxString& endDate, const tyxString& title)
{
    // The incoming startDate and endDate are not handed to the dialog; they serve as results only.
    tyxGetDateRangeDialog dialog;
    dialog.setTitle(title);
    if (!dialog.run(parent))
        return false;
    startDate = dialog.startDate;
    endDate = dialog.endDate;
    return true;
}

bool askTime(tyxComponent* parent, const tyxString& prompt, tyxString& time, const tyxString& title)
{
    tyxGetTimeDialog dialog;
    dialog.setPrompt(prompt);
    dialog.setTitleText(title);
    // Only the length is tested here, not whether the characters are digits.
    if (time.length() == 4)
        dialog.getSelector().setTimeText(time);
    if (!dialog.run(parent))
        return false;
    time = dialog.time;
    return true;
}

int askPickNumber(tyxComponent* parent, int minimum, int maximum, int* value, const tyxString& title)
{
    tyxPickNumberDialog dialog(minimum, maximum, title);
    dialog.setTitle(title);
    if (!dialog.run(parent))
        return 0;
    const int chosen = dialog.getChosen();
    // A number outside the range counts as nothing picked, even though the dialog was accepted,
    // and value keeps its old content.
    if (chosen < minimum || chosen > maximum)
        return 0;
    copyIfSet(value, chosen);
    return 1;
}
