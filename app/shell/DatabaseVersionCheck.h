#pragma once
#include "framework/core/tyxString.h"

// Compares the version in the database's active "DatabaseVersion" row (0 when there is
// none or it cannot be read) with programVersion. Older by more than 0.009: the outdated
// warning, and 0 (the caller rebuilds). Newer by more than 0.009: the older-software
// warning with the maker's web address, and 1. Otherwise 1 without a box. The boxes are
// owned by the main frame (ownerless while there is none).
int checkDatabaseVersion(const tyxString& programVersion);

// The version text of the database's active version row; empty when there is none.
tyxString readDatabaseVersion();
