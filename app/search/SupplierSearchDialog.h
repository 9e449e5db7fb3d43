#pragma once
#include "app/search/SearchDialog.h"
#include "app/search/SearchDialogCustomButtonListener.h"

// The supplier picker, in Name order (suppliers and carriers in the cellular edition).
// "New Supplier" (showNew) opens the supplier form in select mode through the opener hook
// of RecordFormOpeners.h and picks what it saved.
class SupplierSearchDialog : public SearchDialog, public SearchDialogCustomButtonListener {
public:
    explicit SupplierSearchDialog(int showNew);

    void onCustomButton(const tyxString& key) override;

private:
    int showNew = 0;
};
