#pragma once
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxMouseHandler.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxGridDatabase.h"

// The shape the till-money histories share (cash tips, expenses, refunds): a date range
// picked through the calendar, and a grid over one table filtered on that range. A
// subclass adds its columns and controls, sets the range, refreshes and lays itself out
// in its constructor; it may add filters, commands and a double-click.
class App_HistoryPanel : public tyxTablePanel, public tyxActionHandler, public tyxMouseHandler {
public:
    struct Source {
        const char16_t* table;
        const char16_t* dateColumn;
        bool ascending;
        // Spaced-out caption; the range is written after it.
        const char16_t* caption;
    };

    explicit App_HistoryPanel(const Source& source);

    // Reloads the grid for the range and rewrites its caption.
    void refresh();
    // Sets both dates (YYYYMMDD) and shows them; does not refresh.
    void setRange(const tyxString& start, const tyxString& end);
    const tyxString& getStartDate() const { return startDate; }
    const tyxString& getEndDate() const { return endDate; }
    tyxGridDatabase& getGrid() { return grid; }
    const tyxButton& getStartButton() const { return startButton; }
    const tyxButton& getEndButton() const { return endButton; }
    const tyxTextField& getStartField() const { return startField; }
    const tyxTextField& getEndField() const { return endField; }
    const tyxButton& getFilterButton() const { return filterButton; }

    void actionPerformed(ActionEvent& event) override;
    void mouseEvent(MouseEvent& event) override;

protected:
    // The back-office lists' variant: captions "Start Date:"/"End Date:", picked dates only
    // shown, and a "Filter" button (the subclass places it) that reloads.
    void useFilterButton();

    virtual void addFilters() {}
    // Commands of the subclass's own controls (the date buttons are handled here).
    virtual void onCommand(ActionEvent&) {}
    virtual void onDoubleClick() {}

    // The key of the selected row; false when no row is selected.
    bool selectedKey(tyxString& key);
    // The key of the row to edit: shows noSelection when no row is selected; false then and
    // for a row without a key.
    bool keyToEdit(const char16_t* noSelection, tyxString& key);
    // Asks the question, then deletes the selected row for good and reloads. A failed delete
    // shows failure with the database's reason, or passes in silence when failure is null.
    void deleteSelectedRow(const char16_t* noSelection, const char16_t* question,
                           int (*remove)(const tyxString&), const char16_t* failure = nullptr);
    // start <= date <= end, the three read as numbers.
    bool rangeHolds(const tyxString& date) const;
    // Entries 40 high in the theme's button colours, the panel as handler; an empty
    // caption makes the separator.
    void fillCommandMenu(tyxButtonMenu& menu, std::initializer_list<std::pair<const char16_t*, const char16_t*>> entries);

    const Source source;
    tyxString startDate;
    tyxString endDate;
    tyxLabel startCaption;
    tyxLabel endCaption;
    tyxTextField startField;
    tyxTextField endField;
    tyxButton startButton;
    tyxButton endButton;
    tyxButton filterButton;
    tyxGridDatabase grid;

private:
    void pickDate(tyxString& date, tyxTextField& field);

    bool reloadOnPick = true;
};
