#include "app/dashboards/SendEmailDialog.h"

SendEmailDialog::SendEmailDialog() = default;

SendEmailDialog::~SendEmailDialog() = default;
