#pragma once
#include "app/modules/gas/GasDayRows.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/widgets/tyxGroupedRowsDataEntry.h"

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

// One day's figures of the gas station, one grid row per tank or product, with Save and
// Cancel under the grid. Save replaces the day's stored rows of the listed keys in one
// transaction: a row is stored when its quantity's whole part is at least 1, each value as
// the cell holds it; rows of keys the grid does not list stay as they are.
class DaySheetDialog : public tyxDialog, public tyxDataChangeHandler {
public:
    // What differs between the sheets.
    struct Sheet {
        tyxString title;          // of the window and the grid
        tyxString table;          // the stored rows
        tyxString keyColumn;      // naming a row's tank or product
        tyxString quantityColumn; // the cell whose whole part decides whether a row is stored
        tyxString saveError;      // shown with the database's reason, titled "Save Error"
        int width = 800;
        // Shown at Save when the grid has no rows, which then writes nothing; empty saves.
        tyxString noRowsText;
        tyxString noRowsTitle;
    };

    DaySheetDialog(const tyxString& date, Sheet sheet);
    ~DaySheetDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void dataChanged(ChangeEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    void save();
    void cancel();

    tyxGroupedRowsDataEntry& getGrid() { return grid; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const tyxString& getDate() const { return date; }

    // True when the dialog closed after a save.
    bool saved = false;

protected:
    struct Column {
        tyxString name;
        tyxString caption;
        int editable;
    };
    void addColumns(std::initializer_list<Column> columns);
    // A top-level row in the default colours; its key is found again by rowOfKey.
    int addKeyedRow(const tyxString& key, const tyxString& caption);
    // The first row of that key ignoring case, -1 when none.
    int rowOfKey(const tyxString& key) const;
    // The day's active stored rows, in the default order (the latest changed first); false
    // when they cannot be read.
    bool readDay(const std::vector<tyxString>& columns, std::vector<std::vector<tyxString>>& rows) const;
    // The text of the named cell of a row as the grid holds it; empty when it has none.
    tyxString cellOf(const tyxGroupedRow& row, const tyxString& column) const;

    // Shown in an error box with an empty title when the window opens, which then closes;
    // empty when the sheet has what it needs.
    virtual tyxString setUpMessage() const { return tyxString(); }
    // A cell of the row changed: fill its computed cells.
    virtual void recompute(int rowId) = 0;
    // The values of a stored row after its key and EntryDate.
    virtual void addStoredValues(const tyxGroupedRow& row, std::vector<tyxStringPair>& fields) const = 0;

    tyxString date;
    tyxGroupedRowsDataEntry grid;

private:
    Sheet sheet;
    tyxButton saveButton;
    tyxButton cancelButton;
    tyxFormLayout form;
    std::unordered_map<std::u16string, int> rowsByKey;
};
