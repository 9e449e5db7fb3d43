#include "app/documents/App_QuoteDialog.h"

App_QuoteDialog::App_QuoteDialog() {}
