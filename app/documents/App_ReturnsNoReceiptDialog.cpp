#include "app/documents/App_ReturnsNoReceiptDialog.h"

App_ReturnsNoReceiptDialog::App_ReturnsNoReceiptDialog() {}
