#pragma once
#include "app/search/SearchDialog.h"
#include "app/search/SearchDialogCustomButtonListener.h"

// The customer picker, in Name order. Its extra buttons: "New Customer" (showNew) adds a
// customer on the spot and picks it, through a short form (quickAddShort: names and
// telephone), a longer one (quickAddLong: with both address lines) or, with neither, the
// full customer form (the opener hook of RecordFormOpeners.h); "Walk-in Customer"
// (showWalkIn) picks the walk-in customer without touching the database.
class CustomerSearchDialog : public SearchDialog, public SearchDialogCustomButtonListener {
public:
    CustomerSearchDialog(int showNew, int showWalkIn, int quickAddShort, int quickAddLong);

    // Picks a customer already on file (neither New Customer nor Walk-in Customer) over
    // parent: true with its key and display text, false when the user picked none.
    static bool pickStoredCustomer(tyxComponent* parent, tyxString& key, tyxString& display);

    void onCustomButton(const tyxString& key) override;

    int showsNew() const { return showNew; }
    int showsWalkIn() const { return showWalkIn; }

private:
    void addNewCustomer();
    void quickAdd(bool longForm);

    int showNew = 0;
    int showWalkIn = 0;
    int quickAddShort = 0;
    int quickAddLong = 0;
};
