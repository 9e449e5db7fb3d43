#include "app/documents/App_ReturnsWithReceiptDialog.h"

App_ReturnsWithReceiptDialog::App_ReturnsWithReceiptDialog() {}
