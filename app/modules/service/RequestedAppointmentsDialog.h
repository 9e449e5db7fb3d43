#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxMouseHandler.h"
#include "framework/widgets/tyxGridComputedColumnListener.h"
#include "framework/widgets/tyxGridDatabase.h"

#include <cstdint>

// The waiting list: the kept appointment requests, oldest first, each edited, deleted or
// booked into a free slot from here. A request leaves the list when it is deleted or
// booked (through the slot search or through OK of its edit).
class RequestedAppointmentsDialog : public tyxDialog, public tyxMouseHandler, public tyxGridComputedColumnListener {
public:
    RequestedAppointmentsDialog();
    ~RequestedAppointmentsDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    // A double click on a row edits it.
    void mouseEvent(MouseEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    // The length as a whole number of minutes, as every engine stores it differently.
    tyxString computeColumnValue(int gridId, std::int64_t row, const tyxString& column) override;

    // Reads the active requests again, ordered by when they were made.
    void loadRows();
    void editRequest();
    void deleteRequest();
    void bookRequest();

    tyxGridDatabase& getGrid() { return grid; }
    const tyxButton& getSlotsButton() const { return slotsButton; }
    const tyxButton& getEditButton() const { return editButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxFormLayout& getForm() const { return form; }

    // 1 after Close or Enter, 0 after Escape; nobody reads it.
    int result = 0;

private:
    void buildGrid();
    // The selected row, or -1 after the warning.
    std::int64_t selectedRow(const char16_t* warning);
    // Takes the request's row out of the table and the grid; false after telling why.
    bool removeRequest(std::int64_t row);

    tyxGridDatabase grid;
    tyxButton slotsButton;
    tyxButton editButton;
    tyxButton deleteButton;
    tyxButton closeButton;
    tyxFormLayout form;
};
