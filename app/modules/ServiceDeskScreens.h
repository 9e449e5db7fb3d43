#pragma once

// Installs the salon's waiting list and the service desk: the hooks the salon, jewelry and
// cellular homes call, and the administration panel's e-mail and SMS marketing.
void installServiceScreens();
