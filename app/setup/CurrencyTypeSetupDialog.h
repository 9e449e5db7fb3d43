#pragma once
#include "framework/widgets/tyxListDialog.h"

// "Income Types": the named types of the daily income entry. Add, Edit and Delete write at
// once and change the grid's row without reading the table again; a name equal to another
// type's is refused. Nothing is cut: a name or description too long for its column is
// refused naming the field.
class CurrencyTypeSetupDialog : public tyxListDialog {
public:
    static constexpr int nameLimit = 40;
    static constexpr int descriptionLimit = 80;

    CurrencyTypeSetupDialog();
    ~CurrencyTypeSetupDialog() override;

    // Every active type, one grid row each, the one changed last first.
    void loadRows();
    void addItem() override;
    void editItem() override;
    void deleteItem() override;

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;

private:
    void buildUi();
    // The two-field prompt; false when cancelled or the name came back empty.
    bool askNameAndDescription(tyxString& name, tyxString& description);
    // False, after an error box naming the field, when a text is longer than its column.
    bool textsFit(const tyxString& name, const tyxString& description);
    // True, after the duplicate box, when another row than ownKey has that name.
    bool isDuplicate(const tyxString& name, const tyxString& ownKey);
    void fillRow(std::int64_t row, const tyxString& name, const tyxString& description);
};
