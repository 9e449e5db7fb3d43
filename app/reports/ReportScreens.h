#pragma once

// Installs the runners of the administration panel's reports.
void installReportScreens();
