#pragma once
#include "framework/database/SqlParameter.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxMouseHandler.h"
#include "framework/widgets/tyxGridCache.h"

#include <vector>

// The rows of one query in a modal read-only grid with OK and Cancel, copied row by row
// into the grid's cache table in the scratch database. The caller adds the columns (a key
// names both a result column and the grid column), sets the title and shows it modally.
// Only a statement that reads is run (one SELECT or WITH ... SELECT, with its values
// bound); anything else leaves the grid empty. The viewer changes no data.
class QueryViewerDialog : public tyxDialog, public tyxMouseHandler {
public:
    explicit QueryViewerDialog(const tyxString& sql, SqlParameters parameters = {});
    ~QueryViewerDialog() override;

    // Centred and not editable; kind is the grid's column type (1, 2, 6, 7).
    void addColumn(const tyxString& key, const tyxString& caption, int width, int kind);
    void setColumnLookup(const tyxString& column, const tyxString& table, const tyxString& keyColumn,
                         const tyxString& displayColumn);

    void loadRows();
    void closeWithOk();
    void closeWithCancel();
    // 1 after OK, 0 after Cancel or the caption bar's close.
    int getResult() const { return result; }

    tyxGridCache& getGrid() { return grid; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void mouseEvent(MouseEvent& event) override;

private:
    tyxString query;
    SqlParameters parameters;
    std::vector<tyxString> keys;
    int result = 0;
    int built = 0;
    tyxGridCache grid;
    tyxButton okButton;
    tyxButton cancelButton;
};
