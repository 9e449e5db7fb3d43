/*
 * Holds one day's time rows, schedulee columns and appointments as rectangles, and leaves every
 * decision about changes to a listener. Painting is also the layout step: it rebuilds the cells
 * and places rows, column headers, boxes and buttons, so the rectangles handed out describe the
 * last paint and not changes made since. Boxes refer to their column, and the selection to its
 * box, by vector index. A listener call may reload or destroy the book, so an index taken before
 * such a call must be looked up again by appointment id afterwards.
 */
#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"
#include "framework/widgets/tyxCalendarSchedulerListener.h"

#include <functional>
#include <vector>

class AppointmentDialog;

// The appointment book of one day: a column per schedulee, a row per quarter hour and a
// coloured box per appointment. It keeps nothing of its own: the owner fills it, and
// every change the user asks for goes through the listener first. Without a listener the
// book only scrolls, pages its columns and shows or hides cancelled appointments.
class tyxCalendarScheduler : public tyxComponent {
public:
    // The rectangle is the strip to the right of the time label, not the label itself. Paint
    // places the rows in view, so a row scrolled out of view still carries the bounds of an
    // earlier paint.
    class CTimeRow : public tyxRect {
    public:
        tyxString text;
        int hour = 0;
        int minute = 0;
    };
    class CCellRect : public tyxRect {
    public:
        int rowIndex = 0;
        // Counts from the first schedulee, not from the left of the page, and can lie past the end
        // of the columns: with no schedulees each painted row still gets one cell. Check it
        // against the column count before indexing.
        int columnIndex = 0;
        // Stays -1 for a cell painted below the last time row. Such a cell has bounds and indexes
        // but no time.
        int hour = -1;
        int minute = -1;
    };
    // The rectangle covers the header cell only; the boxes below take their left and right edges
    // from it.
    class CScheduleeColumn : public tyxRect {
    public:
        tyxString id;
        tyxString name;
        int firstSlot = 0;
        int lastSlot = 96;
    };
    class CAppointmentRect : public tyxRect {
    public:
        tyxString id;
        tyxString customerId;
        tyxString customerName;
        tyxString description;
        tyxString telephone;
        tyxString status;
        // Set to 1 by paint when the box was given bounds in the visible page. A cancelled box
        // that is laid out but not drawn also has 1, so this alone does not mean the user can see
        // it.
        int shown = 0;
        // First and last time row covered, both inclusive and worked out again by each paint. They
        // count from the top of the day, so they may lie outside the scrolled view.
        int startRow = -1;
        int endRow = -1;
        int lengthMinutes = 0;
        int columnIndex = 0;
        int startHour = 0;
        int startMinute = 0;
        int endHour = 0;
        int endMinute = 0;
        tyxColor fillColor;
        tyxColor textColor;
    };

    static constexpr int menuEdit = 1;
    static constexpr int menuMove = 2;
    static constexpr int menuCancel = 3;
    static constexpr int menuDelete = 4;
    static constexpr int menuExtraBase = 1000;

    tyxCalendarScheduler();
    ~tyxCalendarScheduler() override;
    tyxCalendarScheduler(const tyxCalendarScheduler&) = delete;
    tyxCalendarScheduler& operator=(const tyxCalendarScheduler&) = delete;

    // Only the pointer is stored here, so the listener has to stay alive for as long as it is set;
    // null is allowed.
    void setListener(tyxCalendarSchedulerListener* newListener) { listener = newListener; }
    void setTitle(const tyxString& text);
    const tyxString& getTitleText() const { return titleText; }
    void setDayRange(int fromHour, int fromMinute, int toHour, int toMinute);
    void addSchedulee(const tyxString& scheduleeId, const tyxString& name);
    void setScheduleeHours(const tyxString& scheduleeId, const tyxString& fromHHMM, const tyxString& toHHMM);
    int addAppointment(const tyxString& appointmentId, const tyxString& scheduleeId, const tyxString& customerId,
                       const tyxString& customerName, const tyxString& description, int startHour, int startMinute,
                       int endHour, int endMinute, const tyxString& status, const tyxColor& fillColor,
                       const tyxColor& textColor, const tyxString& telephone = tyxString());
    void removeAllAppointments();
    void clear();
    int scrollRowsDown(int count);

    void newAppointmentAt(const CCellRect& cell);
    void editAppointment(int index);
    // Given to every appointment dialog the book opens (a script, or a picture of it).
    void setDialogScript(std::function<void(AppointmentDialog&)> script) { dialogScript = std::move(script); }

    const std::vector<CTimeRow>& getTimeRows() const { return timeRows; }
    // Emptied and refilled by paint, so references and indexes into it do not survive a repaint.
    const std::vector<CCellRect>& getCells() const { return cells; }
    const std::vector<CScheduleeColumn>& getColumns() const { return columns; }
    const std::vector<CAppointmentRect>& getAppointments() const { return appointments; }
    const tyxRect& getLeftArrow() const { return leftArrow; }
    const tyxRect& getRightArrow() const { return rightArrow; }
    const tyxRect& getLegendRect() const { return legendRect; }
    const tyxRect& getCancelledToggle() const { return cancelledToggle; }
    // Empty unless a schedulee filter was set at the last paint.
    const tyxRect& getShowAllRect() const { return showAllRect; }
    int isShowingCancelled() const { return showCancelled; }
    int getSelectedAppointment() const { return selectedAppointment; }
    int getFirstVisibleRow() const { return firstVisibleRow; }
    // Inclusive, and one less than the first visible row when the last paint had no time row to
    // show, so a loop from first to last then does nothing.
    int getLastVisibleRow() const { return lastVisibleRow; }
    int getFirstVisibleColumn() const { return firstVisibleColumn; }
    int getLastVisibleColumn() const { return lastVisibleColumn; }
    const tyxString& getScheduleeFilter() const { return scheduleeFilter; }
    // Legend entries of the last paint, with the colour of each swatch.
    const std::vector<std::pair<tyxString, tyxColor>>& getLegendItems() const { return legendItems; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void rightMousePressed(MouseEvent& event) override;
    void mouseMoved(MouseEvent& event) override;
    void mouseWheel(MouseEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyPageUp(KeyEvent& event) override;
    void keyPageDown(KeyEvent& event) override;
    void keyLeft(KeyEvent& event) override;
    void keyRight(KeyEvent& event) override;
    void keyHome(KeyEvent& event) override;
    void keyEnd(KeyEvent& event) override;
    void keyEscape(KeyEvent& event) override;
    // Claims the escape key only while an appointment is selected.
    int takesEscape() const override { return selectedAppointment >= 0 ? 1 : 0; }

private:
    void paintRows(tyxDrawable& drawable, const tyxRect& b, int labelWidth, int columnWidth, int visibleColumns,
                   int rowCount, int textH, const tyxRect& grid, const tyxRect& header);
    void paintAppointments(tyxDrawable& drawable);
    void paintLegend(tyxDrawable& drawable);
    void drawLegendItem(tyxDrawable& drawable, int& x, const tyxString& caption, const tyxColor& color);
    // The topmost shown box under the point; cancelled boxes are passed over unless
    // takeCancelled. -1 when none.
    int appointmentAt(int x, int y, bool takeCancelled) const;
    int cellAt(int x, int y) const;
    bool isWorkingCell(const CCellRect& cell) const;
    bool isWorkingSlot(int columnIndex, int slot) const;
    tyxAppointmentValues valuesOf(const CAppointmentRect& box) const;
    // The box with this appointment id after a nested loop or a listener call; -1 when
    // the owner removed it meanwhile.
    int findAppointment(const tyxString& id) const;
    void showAppointmentMenu(int index, MouseEvent& event);
    void prepareDialog(AppointmentDialog& dialog, const tyxString& title);
    int columnOf(const tyxString& scheduleeId) const;

    std::vector<CTimeRow> timeRows;
    std::vector<CCellRect> cells;
    std::vector<CScheduleeColumn> columns;
    std::vector<CAppointmentRect> appointments;
    tyxCalendarSchedulerListener* listener = nullptr;
    tyxString titleText;
    tyxRect leftArrow;
    tyxRect rightArrow;
    tyxRect legendRect;
    tyxRect cancelledToggle;
    int showCancelled = 0;
    int pressX = -1;
    int pressY = -1;
    // Index into the appointments, -1 for no selection. It does not follow an appointment whose
    // position in the vector changes.
    int selectedAppointment = -1;
    // Upper limit of a page; with fewer schedulees the columns grow wider instead.
    int maximumVisibleColumns = 5;
    int firstVisibleRow = 0;
    int lastVisibleRow = -1;
    int firstVisibleColumn = 0;
    int lastVisibleColumn = -1;
    tyxString scheduleeFilter;
    tyxRect showAllRect;
    std::vector<std::pair<tyxString, tyxColor>> legendItems;
    std::function<void(AppointmentDialog&)> dialogScript;
    LifetimeFlag lifetime;
};
