#pragma once

// Installs the customer documents' screens: returns, quotes, gift certificates and layaway
// where the dashboards open them, and the returns history, the sales cost base and gift
// certificates as the administration panel's.
void installDocumentScreens();
