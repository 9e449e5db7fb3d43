#include "app/documents/App_ReturnsHistoryDialog.h"

App_ReturnsHistoryDialog::App_ReturnsHistoryDialog() {}
