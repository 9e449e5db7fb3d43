#include "app/catalogue/ProductComboItemsDialog.h"

ProductComboItemsDialog::ProductComboItemsDialog(const tyxString&, const tyxString&) {}

ProductComboItemsDialog::~ProductComboItemsDialog() = default;
