#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/widgets/tyxGridMemory.h"
#include "framework/widgets/tyxHorizontalCalendar.h"

#include <cstdint>

class ReservationDialog;
class ReservationRecord;

// The reservations of the day chosen on the strip (today at first), with each add, edit
// and delete written at once. A new reservation is made for the day the strip shows and
// counts as entered today by the signed-in employee; an edit keeps its day.
class App_ReservationsDialog : public tyxDialog, public tyxSelectionHandler {
public:
    App_ReservationsDialog();
    ~App_ReservationsDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void selectionChanged(SelectionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    // Reads the active reservations of the strip's day into the list, the latest changed
    // first; a read that fails leaves the list empty.
    void reload();

    tyxHorizontalCalendar& getDayStrip() { return dayStrip; }
    tyxGridMemory& getList() { return list; }
    const tyxButtonMenu& getCommandMenu() const { return commandMenu; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxFormLayout& getForm() const { return form; }

    // 1 after Close or Enter, 0 after Escape.
    int result = 0;

private:
    void buildList();
    void addReservation();
    void editReservation();
    void deleteReservation();
    // The selected row's reservation key; false after telling the user what to select.
    bool selectedKey(const char16_t* message, tyxString& key);
    void showRecord(std::int64_t row, const ReservationRecord& record);

    tyxHorizontalCalendar dayStrip;
    tyxButtonMenu commandMenu;
    tyxGridMemory list;
    tyxButton closeButton;
    tyxFormLayout form;
};
