#pragma once

class tyxPaymentGatewayHelper;

// Gives the application object its gateway dispatch (no gateway set yet). Part of
// installSalesScreens, which start-up and the fixtures that take payments call.
void installPaymentGateway();

// The installed dispatch; null when none was installed, which callers treat as a dispatch
// without a gateway (tyxPaymentGatewayHelper::reportNotSet).
tyxPaymentGatewayHelper* installedPaymentGateway();

// The login's gateway step: loads the active PaymentGateway row and, only when there is
// one, sets its gateway, test flag and credentials on the installed dispatch. 1 when a row
// was applied, 0 when there is none (the dispatch is left as it was) or no dispatch.
int configurePaymentGateway();
