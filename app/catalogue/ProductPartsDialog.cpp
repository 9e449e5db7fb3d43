#include "app/catalogue/ProductPartsDialog.h"

ProductPartsDialog::ProductPartsDialog(const tyxString&) {}

ProductPartsDialog::~ProductPartsDialog() = default;
