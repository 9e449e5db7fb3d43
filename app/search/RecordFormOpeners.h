#pragma once
#include "framework/core/tyxString.h"

#include <functional>

class tyxComponent;

// The full customer and supplier forms live above this folder; the pickers reach them
// through these two hooks, which start-up (and the fixtures) install. An opener runs its
// form modally over parent and returns 1 when the form saved a record and handed it back
// (its key and display name in id and name), else 0.
//
// With no opener installed a form acts as one the user cancelled: openCustomerForm and
// openSupplierForm return 0 and the picker stays open.
using RecordFormOpener = std::function<int(tyxComponent* parent, tyxString& id, tyxString& name)>;

// The customer form in its add mode (no find button, closes on save, not select mode).
void setCustomerFormOpener(RecordFormOpener opener);
// The supplier form in select mode, for every caller: 1 when its Save/Select stored a
// supplier; a supplier only found in it and then cancelled gives 0.
void setSupplierFormOpener(RecordFormOpener opener);
bool hasCustomerFormOpener();
// Screens that offer a "+" for a new supplier show it only when this is true.
bool hasSupplierFormOpener();
int openCustomerForm(tyxComponent* parent, tyxString& id, tyxString& name);
int openSupplierForm(tyxComponent* parent, tyxString& id, tyxString& name);
