#include "app/catalogue/ProductInventoryDialog.h"

ProductInventoryDialog::ProductInventoryDialog(const tyxString&) {}

ProductInventoryDialog::~ProductInventoryDialog() = default;
