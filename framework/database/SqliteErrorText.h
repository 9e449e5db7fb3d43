#pragma once
#include "framework/core/tyxString.h"

struct sqlite3;

// The last error of a SQLite connection as a shop can act on it: a write refused for lack
// of room (SQLite's "database or disk is full", or an I/O error whose system reason is a
// full disk or a file-size limit) names the folder of the full disk; any other error is
// SQLite's own text.
tyxString sqliteErrorText(sqlite3* handle);
