#include "app/catalogue/ProductCostingDialog.h"

ProductCostingDialog::ProductCostingDialog(const tyxString&) {}

ProductCostingDialog::~ProductCostingDialog() = default;
