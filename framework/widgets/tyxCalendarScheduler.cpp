/*
 * Runs an appointment book with a column per schedulee and rows of a quarter hour, turning mouse
 * and key input into scrolling, selection, menus and dialogs. A listener decides what is permitted
 * and carries out each user change; the local box is altered only after the listener returned
 * nonzero. Listener calls, menus and modal dialogs may destroy this component or change its lists,
 * so a lifetime token is checked before members are used again and an appointment is looked up
 * anew by its id. Boxes refer to their schedulee by index into the columns.
 */
#include "framework/widgets/tyxCalendarScheduler.h"

#include "framework/core/DateTimeText.h"
#include "framework/ui/tyxPopupMenu.h"
#include "framework/ui/tyxWindow.h"
#include "framework/widgets/AppointmentDialog.h"

#include <algorithm>

namespace {

// Numbers the quarter hours from midnight, rounding down within a quarter: 9:50 gives 9 * 4 + 3 =
// 39.
int slotOf(int hour, int minute) { return hour * 4 + minute / 15; }

bool isCancelled(const tyxString& status) { return status.equalsIgnoreCase(u"CANCELLED"); }

} // namespace

tyxCalendarScheduler::tyxCalendarScheduler() { typeName = u"tyxCalendarScheduler"; }

tyxCalendarScheduler::~tyxCalendarScheduler() = default;

void tyxCalendarScheduler::setTitle(const tyxString& text)
{
    titleText = text;
    repaint();
}

void tyxCalendarScheduler::setDayRange(int fromHour, int fromMinute, int toHour, int toMinute)
{
    // Minutes stop at 45, the start of the last quarter of an hour. A rejected range leaves the
    // existing rows in place.
    if (fromHour < 0 || fromHour > toHour || toHour > 23 || fromMinute < 0 || fromMinute > 45 || toMinute < 0 ||
        toMinute > 45)
        return;
    timeRows.clear();
    // The end is exclusive: 08:00 to 10:00 gives slots 32 to 39, so the last row starts at 09:45.
    // When both hours are equal but the end minute is not later, the check above passes and the
    // book is left without rows.
    for (int s = slotOf(fromHour, fromMinute); s < slotOf(toHour, toMinute); ++s) {
        CTimeRow row;
        // Reverses slotOf: slot 39 gives hour 9 and minute 3 * 15 = 45.
        row.hour = s / 4;
        row.minute = (s % 4) * 15;
        row.text.format(u"%02d:%02d", row.hour, row.minute);
        timeRows.push_back(row);
    }
    repaint();
}

void tyxCalendarScheduler::addSchedulee(const tyxString& scheduleeId, const tyxString& name)
{
    CScheduleeColumn column;
    column.id = scheduleeId;
    column.name = name;
    columns.push_back(column);
    repaint();
}

// Ignores case and returns the first match, so a second column added with the same id is not
// reached through its id.
int tyxCalendarScheduler::columnOf(const tyxString& scheduleeId) const
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].id.equalsIgnoreCase(scheduleeId))
            return static_cast<int>(i);
    return -1;
}

void tyxCalendarScheduler::setScheduleeHours(const tyxString& scheduleeId, const tyxString& fromHHMM, const tyxString& toHHMM)
{
    // The times must be exactly four characters with no colon: "0930" splits into 09 and 30 and
    // becomes slot 38.
    if (fromHHMM.length() != 4 || toHHMM.length() != 4)
        return;
    const int index = columnOf(scheduleeId);
    if (index < 0)
        return;
    CScheduleeColumn& column = columns[static_cast<std::size_t>(index)];
    column.firstSlot = slotOf(fromHHMM.left(2).toLong(), fromHHMM.right(2).toLong());
    column.lastSlot = slotOf(toHHMM.left(2).toLong(), toHHMM.right(2).toLong());
    repaint();
}

int tyxCalendarScheduler::addAppointment(const tyxString& appointmentId, const tyxString& scheduleeId, const tyxString& customerId,
                                         const tyxString& customerName, const tyxString& description, int startHour,
                                         int startMinute, int endHour, int endMinute, const tyxString& status,
                                         const tyxColor& fillColor, const tyxColor& textColor,
                                         const tyxString& telephone)
{
    // The box stores a column index, so the schedulee must have been added first; otherwise
    // nothing is added and 0 is returned.
    const int column = columnOf(scheduleeId);
    if (column < 0)
        return 0;
    CAppointmentRect box;
    box.id = appointmentId;
    box.customerId = customerId;
    box.customerName = customerName;
    box.description = description;
    box.telephone = telephone;
    box.status = status;
    box.columnIndex = column;
    box.startHour = startHour;
    box.startMinute = startMinute;
    box.endHour = endHour;
    box.endMinute = endMinute;
    // The length is kept beside the end time because the edit dialog is filled from start and
    // length.
    minutesBetween(startHour, startMinute, endHour, endMinute, box.lengthMinutes);
    box.fillColor = fillColor;
    box.textColor = textColor;
    appointments.push_back(box);
    repaint();
    return 1;
}

void tyxCalendarScheduler::removeAllAppointments()
{
    appointments.clear();
    // The selection is an index into the list just emptied, so it has to be dropped too.
    selectedAppointment = -1;
    repaint();
}

// Columns and appointments go together because each box holds an index into columns. The time rows
// stay, so the day range need not be set again.
void tyxCalendarScheduler::clear()
{
    columns.clear();
    appointments.clear();
    selectedAppointment = -1;
    repaint();
}

bool tyxCalendarScheduler::isWorkingSlot(int columnIndex, int slot) const
{
    if (columnIndex < 0 || columnIndex >= static_cast<int>(columns.size()))
        return false;
    const CScheduleeColumn& column = columns[static_cast<std::size_t>(columnIndex)];
    // Both ends count: with a last slot of 68, the quarter starting at 17:00 is still working
    // time.
    return column.firstSlot <= slot && slot <= column.lastSlot;
}

bool tyxCalendarScheduler::isWorkingCell(const CCellRect& cell) const
{
    if (cell.rowIndex < 0 || cell.rowIndex >= static_cast<int>(timeRows.size()))
        return false;
    // Row indexes count from the start of the day range and slots from midnight, so the row's own
    // time is converted. In a day starting at 08:00, row 2 is 08:30 and therefore slot 34.
    const CTimeRow& row = timeRows[static_cast<std::size_t>(cell.rowIndex)];
    return isWorkingSlot(cell.columnIndex, slotOf(row.hour, row.minute));
}

int tyxCalendarScheduler::appointmentAt(int x, int y, bool takeCancelled) const
{
    // Searches backwards, so where boxes overlap the one added last wins.
    for (int i = static_cast<int>(appointments.size()) - 1; i >= 0; --i) {
        const CAppointmentRect& box = appointments[static_cast<std::size_t>(i)];
        if (box.shown != 1 || !box.contains(x, y))
            continue;
        // A cancelled box is skipped rather than ending the search, so a live appointment at the
        // same spot can still be found.
        if (isCancelled(box.status) && !takeCancelled)
            continue;
        return i;
    }
    return -1;
}

int tyxCalendarScheduler::cellAt(int x, int y) const
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CCellRect& cell = cells[i];
        // The comparisons are strict, so a point exactly on a cell's edge belongs to no cell.
        if (cell.x < x && x < cell.getRight() && cell.y < y && y < cell.getBottom())
            return static_cast<int>(i);
    }
    return -1;
}

int tyxCalendarScheduler::findAppointment(const tyxString& appointmentId) const
{
    // Appointment ids are compared exactly, unlike schedulee ids, which ignore case.
    for (std::size_t i = 0; i < appointments.size(); ++i)
        if (appointments[i].id == appointmentId)
            return static_cast<int>(i);
    return -1;
}

tyxAppointmentValues tyxCalendarScheduler::valuesOf(const CAppointmentRect& box) const
{
    tyxAppointmentValues values;
    values.appointmentId = box.id;
    // Turns the column index back into the id that the listener knows; an index out of range
    // leaves the schedulee id as constructed.
    if (box.columnIndex >= 0 && box.columnIndex < static_cast<int>(columns.size()))
        values.scheduleeId = columns[static_cast<std::size_t>(box.columnIndex)].id;
    values.customerId = box.customerId;
    values.customerName = box.customerName;
    values.description = box.description;
    values.telephone = box.telephone;
    values.startHour = box.startHour;
    values.startMinute = box.startMinute;
    values.endHour = box.endHour;
    values.endMinute = box.endMinute;
    values.status = box.status;
    return values;
}

// The first area that matches ends the press. The arrows and the cancelled toggle come before the
// listener check, so they work without a listener; the filter, selection and free spots need one.
void tyxCalendarScheduler::mousePressed(MouseEvent& event)
{
    setFocusedComponent(this);
    selectedAppointment = -1;
    pressX = event.x;
    pressY = event.y;
    const int columnCount = static_cast<int>(columns.size());
    if (leftArrow.contains(event.x, event.y) && firstVisibleColumn > 0) {
        --firstVisibleColumn;
        repaint();
        return;
    }
    if (rightArrow.contains(event.x, event.y) && lastVisibleColumn < columnCount - 1) {
        ++firstVisibleColumn;
        repaint();
        return;
    }
    if (cancelledToggle.contains(event.x, event.y)) {
        showCancelled = showCancelled ? 0 : 1;
        repaint();
        return;
    }
    if (listener == nullptr)
        return;
    if (!scheduleeFilter.isEmpty() && showAllRect.contains(event.x, event.y)) {
        // Changed before the listener is told, since nothing may be touched once that call has
        // been made.
        scheduleeFilter = tyxString();
        listener->scheduleeFilterChanged(tyxString());
        return;
    }
    for (int c = firstVisibleColumn; c <= lastVisibleColumn && c < columnCount; ++c) {
        const CScheduleeColumn& column = columns[static_cast<std::size_t>(c)];
        if (!column.contains(event.x, event.y))
            continue;
        // Pressing the header of the schedulee already filtered on makes no call, but still ends
        // the press.
        if (!scheduleeFilter.equalsIgnoreCase(column.id)) {
            scheduleeFilter = column.id;
            const tyxString chosenId = column.id; // the owner reloads the columns from this call
            listener->scheduleeFilterChanged(chosenId);
        }
        return;
    }
    // Taken before the first permission query, because even a query can end with this component
    // destroyed.
    const LifetimeFlag::Token alive = lifetime.watch();
    if (listener->canEditAppointments() != 0) {
        if (!LifetimeFlag::isAlive(alive))
            return;
        selectedAppointment = appointmentAt(event.x, event.y, false);
        repaint();
        // A press beside every box may still be the spot a pending move waits for: the
        // days that allow editing are the very days a move lands on.
        if (selectedAppointment >= 0)
            return;
    }
    // The order matters: listener is itself a member, so the token is tested before it is read,
    // and tested again after the call before cells is used.
    if (!LifetimeFlag::isAlive(alive) || listener->isWaitingForFreeSpot() == 0 || !LifetimeFlag::isAlive(alive))
        return;
    const int cellIndex = cellAt(event.x, event.y);
    if (cellIndex < 0)
        return;
    const CCellRect cell = cells[static_cast<std::size_t>(cellIndex)];
    // isWorkingCell is also false for a column index outside columns, which keeps the lookup below
    // in range.
    if (isWorkingCell(cell))
        listener->freeSpotClicked(columns[static_cast<std::size_t>(cell.columnIndex)].id, cell.hour, cell.minute);
}

void tyxCalendarScheduler::mouseReleased(MouseEvent&)
{
    pressX = -1;
    pressY = -1;
    repaint();
}

void tyxCalendarScheduler::mouseDoubleClicked(MouseEvent& event)
{
    setFocusedComponent(this);
    pressX = event.x;
    pressY = event.y;
    // The second click on an arrow counts as another press, so quick clicking moves one column per
    // click.
    if (leftArrow.contains(event.x, event.y) || rightArrow.contains(event.x, event.y)) {
        mousePressed(event);
        return;
    }
    if (listener == nullptr)
        return;
    const LifetimeFlag::Token alive = lifetime.watch();
    // This check covers creation as well: a double click opens the new appointment dialog only
    // when both editing and creating are allowed.
    if (listener->canEditAppointments() == 0 || !LifetimeFlag::isAlive(alive))
        return;
    const int index = appointmentAt(event.x, event.y, false);
    if (index >= 0) {
        editAppointment(index);
        return;
    }
    if (listener->canCreateAppointments() == 0 || !LifetimeFlag::isAlive(alive))
        return;
    const int cellIndex = cellAt(event.x, event.y);
    if (cellIndex >= 0 && isWorkingCell(cells[static_cast<std::size_t>(cellIndex)]))
        newAppointmentAt(cells[static_cast<std::size_t>(cellIndex)]);
}

void tyxCalendarScheduler::rightMousePressed(MouseEvent& event)
{
    if (listener == nullptr)
        return;
    pressX = event.x;
    pressY = event.y;
    selectedAppointment = -1;
    const LifetimeFlag::Token alive = lifetime.watch();
    // Cancelled appointments can be picked here while they are displayed, which a left press never
    // allows.
    const int index = appointmentAt(event.x, event.y, showCancelled != 0);
    if (index < 0) {
        if (listener->canCreateAppointments() == 0 || !LifetimeFlag::isAlive(alive))
            return;
        const int cellIndex = cellAt(event.x, event.y);
        if (cellIndex < 0 || !isWorkingCell(cells[static_cast<std::size_t>(cellIndex)]))
            return;
        // A copy, because the cells may be replaced while the menu is open.
        const CCellRect cell = cells[static_cast<std::size_t>(cellIndex)];
        tyxPopupMenu menu;
        menu.addItem(u"New Appointment", 1, true);
        const int chosen = menu.show(event.screenX, event.screenY, getWindow());
        if (chosen == 1 && LifetimeFlag::isAlive(alive))
            newAppointmentAt(cell);
        return;
    }
    showAppointmentMenu(index, event);
}

void tyxCalendarScheduler::showAppointmentMenu(int index, MouseEvent& event)
{
    const LifetimeFlag::Token alive = lifetime.watch();
    // Copied because the calls below may change the list; from here on the appointment is
    // identified by box.id, not by index.
    const CAppointmentRect box = appointments[static_cast<std::size_t>(index)];
    const bool cancelled = isCancelled(box.status);
    const bool canEdit = listener->canEditAppointments() != 0;
    if (!LifetimeFlag::isAlive(alive))
        return;
    const bool canCancel = listener->canCancelAppointments() != 0;
    if (!LifetimeFlag::isAlive(alive))
        return;
    // The menu needs the edit right, or the cancel right on an appointment not yet cancelled. The
    // right to delete alone does not open it.
    if (!canEdit && !(canCancel && !cancelled))
        return;
    const bool canMove = listener->canMoveAppointments() != 0;
    if (!LifetimeFlag::isAlive(alive))
        return;
    const bool canDelete = listener->canDeleteAppointments() != 0;
    if (!LifetimeFlag::isAlive(alive))
        return;
    const tyxAppointmentValues values = valuesOf(box);
    const std::vector<tyxString> extras = listener->getAppointmentMenuItems(values);
    if (!LifetimeFlag::isAlive(alive))
        return;
    // Looked up again after the listener calls. If the appointment has gone, this gives -1 and
    // nothing is selected, while the menu still works from the copied values.
    selectedAppointment = findAppointment(box.id);
    repaint();

    tyxPopupMenu menu;
    if (canEdit && !cancelled)
        menu.addItem(u"Edit Appointment", menuEdit, true);
    if (canMove && !cancelled)
        menu.addItem(u"Move Appointment", menuMove, true);
    if (canCancel && !cancelled) {
        menu.addSeparator();
        menu.addItem(u"Cancel Appointment", menuCancel, true);
    }
    if (canDelete) {
        // For a cancelled appointment none of the items above were added, so a separator here
        // would be the first entry.
        if (!cancelled)
            menu.addSeparator();
        menu.addItem(u"Delete Permanently", menuDelete, true);
    }
    if (!extras.empty()) {
        menu.addSeparator();
        // Extra items are numbered in order from menuExtraBase, so the third has menuExtraBase +
        // 2; subtracting the base gives back the index once one is chosen.
        for (std::size_t i = 0; i < extras.size(); ++i)
            menu.addItem(extras[i], menuExtraBase + static_cast<int>(i), true);
    }
    const int chosen = menu.show(event.screenX, event.screenY, getWindow());
    if (!LifetimeFlag::isAlive(alive))
        return;
    if (chosen == menuEdit) {
        const int current = findAppointment(box.id);
        if (current >= 0)
            editAppointment(current);
        if (!LifetimeFlag::isAlive(alive))
            return;
        selectedAppointment = -1;
        repaint();
    } else if (chosen == menuMove) {
        listener->beginMoveAppointment(values);
    } else if (chosen == menuCancel) {
        if (askQuestion(u"Are you sure you want to cancel the selected appointment?",
                        u"Confirm Appointment Cancellation", 5) != 1 ||
            !LifetimeFlag::isAlive(alive))
            return;
        // The listener receives the values with the new status already set, while the box on
        // screen keeps its old status until the call succeeds.
        tyxAppointmentValues cancelledValues = values;
        cancelledValues.status = u"CANCELLED";
        if (listener->cancelAppointment(cancelledValues) == 0 || !LifetimeFlag::isAlive(alive))
            return;
        const int current = findAppointment(box.id);
        if (current >= 0)
            appointments[static_cast<std::size_t>(current)].status = u"CANCELLED";
        selectedAppointment = -1;
        repaint();
    } else if (chosen == menuDelete) {
        if (askQuestion(u"The appointment will be permanently deleted, are you sure you want to delete it?",
                        u"Confirm Deletion", 5) != 1 ||
            !LifetimeFlag::isAlive(alive))
            return;
        if (listener->deleteAppointment(values) == 0 || !LifetimeFlag::isAlive(alive))
            return;
        // The listener may have removed the box itself during the call, in which case there is
        // nothing left to erase.
        const int current = findAppointment(box.id);
        if (current >= 0)
            appointments.erase(appointments.begin() + current);
        // Erasing shifts the indexes behind the removed box, so a kept selection could point at a
        // different appointment.
        selectedAppointment = -1;
        repaint();
    } else if (chosen >= menuExtraBase && chosen - menuExtraBase < static_cast<int>(extras.size())) {
        if (listener->appointmentMenuItemChosen(extras[static_cast<std::size_t>(chosen - menuExtraBase)], values) != 0 &&
            LifetimeFlag::isAlive(alive))
            repaint();
    }
}

void tyxCalendarScheduler::prepareDialog(AppointmentDialog& dialog, const tyxString& dialogTitle)
{
    dialog.setTitle(dialogTitle);
    // All columns are offered, so the user can choose a schedulee other than the one whose column
    // was clicked.
    for (const CScheduleeColumn& column : columns)
        dialog.addSchedulee(column.name, column.id);
    dialog.onShown = dialogScript;
}

void tyxCalendarScheduler::newAppointmentAt(const CCellRect& cell)
{
    const LifetimeFlag::Token alive = lifetime.watch();
    AppointmentDialog dialog(listener);
    prepareDialog(dialog, u"New Appointment");
    if (cell.columnIndex >= 0 && cell.columnIndex < static_cast<int>(columns.size()))
        dialog.scheduleeId = columns[static_cast<std::size_t>(cell.columnIndex)].id;
    dialog.startHour = cell.hour;
    dialog.startMinute = cell.minute;
    dialog.showModal(this);
    // The token comes first because listener is a member; the dialog is a local object and can be
    // read either way.
    if (!LifetimeFlag::isAlive(alive) || dialog.accepted != 1 || listener == nullptr)
        return;
    tyxAppointmentValues values;
    values.scheduleeId = dialog.scheduleeId;
    values.customerId = dialog.customerId;
    values.customerName = dialog.customerName;
    values.description = dialog.description;
    values.telephone = dialog.telephone;
    values.startHour = dialog.startHour;
    values.startMinute = dialog.startMinute;
    values.endHour = dialog.endHour;
    values.endMinute = dialog.endMinute;
    values.status = dialog.status;
    tyxString newId;
    // The listener supplies the id of the new appointment through newId, so the box can only be
    // created after this call has succeeded.
    if (listener->insertAppointment(values, newId) == 0 || !LifetimeFlag::isAlive(alive))
        return;
    addAppointment(newId, values.scheduleeId, values.customerId, values.customerName, values.description,
                   values.startHour, values.startMinute, values.endHour, values.endMinute, values.status,
                   tyxColor(52, 102, 153), tyxColor(255, 255, 255), values.telephone);
}

void tyxCalendarScheduler::editAppointment(int index)
{
    if (index < 0 || index >= static_cast<int>(appointments.size()) || listener == nullptr)
        return;
    const LifetimeFlag::Token alive = lifetime.watch();
    // The dialog and the listener may change the list, so the old values are kept as a copy and
    // the box is found again by id before it is written.
    const CAppointmentRect box = appointments[static_cast<std::size_t>(index)];
    AppointmentDialog dialog(listener);
    prepareDialog(dialog, u"Update Appointment");
    dialog.customerId = box.customerId;
    dialog.customerName = box.customerName;
    dialog.description = box.description;
    dialog.telephone = box.telephone;
    dialog.startHour = box.startHour;
    dialog.startMinute = box.startMinute;
    dialog.lengthMinutes = box.lengthMinutes;
    dialog.scheduleeId = valuesOf(box).scheduleeId;
    dialog.status = box.status;
    dialog.showModal(this);
    if (!LifetimeFlag::isAlive(alive) || dialog.accepted != 1)
        return;
    tyxAppointmentValues values;
    values.appointmentId = box.id;
    values.scheduleeId = dialog.scheduleeId;
    values.customerId = dialog.customerId;
    values.customerName = dialog.customerName;
    values.description = dialog.description;
    values.telephone = dialog.telephone;
    values.startHour = dialog.startHour;
    values.startMinute = dialog.startMinute;
    values.endHour = dialog.endHour;
    values.endMinute = dialog.endMinute;
    values.status = dialog.status;
    if (listener->updateAppointment(values) == 0 || !LifetimeFlag::isAlive(alive))
        return;
    const int current = findAppointment(box.id);
    if (current < 0)
        return;
    CAppointmentRect& target = appointments[static_cast<std::size_t>(current)];
    target.startHour = values.startHour;
    target.startMinute = values.startMinute;
    target.endHour = values.endHour;
    target.endMinute = values.endMinute;
    target.status = values.status;
    target.customerId = values.customerId;
    target.customerName = values.customerName;
    target.description = values.description;
    target.telephone = values.telephone;
    target.lengthMinutes = dialog.lengthMinutes;
    // An edit may move the appointment to another schedulee. If the chosen id has no column, the
    // box stays in its present one.
    const int column = columnOf(values.scheduleeId);
    if (column >= 0)
        target.columnIndex = column;
    repaint();
}

void tyxCalendarScheduler::mouseMoved(MouseEvent&) {}

int tyxCalendarScheduler::scrollRowsDown(int count)
{
    const int rows = static_cast<int>(timeRows.size());
    // A last visible row of -1 means that no visible range is known, so there is nothing to scroll
    // from.
    if (rows == 0 || lastVisibleRow == -1 || lastVisibleRow >= rows - 1)
        return 0;
    const int visible = lastVisibleRow - firstVisibleRow + 1;
    // The last row is capped first and the first row derived from it, which keeps the page size.
    // With 40 rows and 26 to 35 visible, scrolling by 10 gives 39 and then 30.
    lastVisibleRow = std::min(lastVisibleRow + count, rows - 1);
    firstVisibleRow = std::max(lastVisibleRow - visible + 1, 0);
    return 1;
}

void tyxCalendarScheduler::mouseWheel(MouseEvent& event)
{
    // Only the sign of the delta is used, so each wheel event moves one row however large it is.
    // The key handlers ignore their argument, so an empty event will do.
    if (event.wheelDelta > 0) {
        KeyEvent key;
        keyUp(key);
    } else if (event.wheelDelta < 0) {
        KeyEvent key;
        keyDown(key);
    }
}

void tyxCalendarScheduler::keyUp(KeyEvent&)
{
    if (firstVisibleRow > 0) {
        --firstVisibleRow;
        repaint();
    }
}

void tyxCalendarScheduler::keyDown(KeyEvent&)
{
    if (scrollRowsDown(1))
        repaint();
}

void tyxCalendarScheduler::keyPageUp(KeyEvent&)
{
    if (firstVisibleRow <= 0)
        return;
    // Steps back by the number of visible rows, stopping at the top: 20 to 29 gives 10, while 4 to
    // 13 gives 0.
    firstVisibleRow = std::max(firstVisibleRow - (lastVisibleRow - firstVisibleRow + 1), 0);
    repaint();
}

void tyxCalendarScheduler::keyPageDown(KeyEvent&)
{
    // A full page, without overlap: rows 0 to 9 are followed by 10 to 19. The repaint is skipped
    // when the end was already visible.
    if (scrollRowsDown(lastVisibleRow - firstVisibleRow + 1))
        repaint();
}

void tyxCalendarScheduler::keyHome(KeyEvent&)
{
    if (firstVisibleRow != 0) {
        firstVisibleRow = 0;
        repaint();
    }
}

void tyxCalendarScheduler::keyEnd(KeyEvent&)
{
    const int rows = static_cast<int>(timeRows.size());
    if (lastVisibleRow < 0 || lastVisibleRow >= rows - 1)
        return;
    const int visible = lastVisibleRow - firstVisibleRow + 1;
    // Puts the final row at the bottom of a full page: 40 rows with 10 visible start at row 30.
    firstVisibleRow = std::max(rows - visible, 0);
    repaint();
}

// Left and Right page the columns only: a box moves through the listener's move, never
// on screen alone, so the book always shows where the owner keeps each appointment.
void tyxCalendarScheduler::keyLeft(KeyEvent&)
{
    if (firstVisibleColumn > 0) {
        --firstVisibleColumn;
        repaint();
    }
}

void tyxCalendarScheduler::keyRight(KeyEvent&)
{
    // Stops once the last column is visible, so paging does not run past the end.
    if (lastVisibleColumn < static_cast<int>(columns.size()) - 1) {
        ++firstVisibleColumn;
        repaint();
    }
}

void tyxCalendarScheduler::keyEscape(KeyEvent&)
{
    selectedAppointment = -1;
    repaint();
}
