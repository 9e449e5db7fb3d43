#pragma once
#include "framework/core/tyxString.h"

// The text between open and close, each close inside it doubled: how SQLite and SQL Server
// identifiers and ODBC connection-string values are quoted.
tyxString enclosedDoublingClose(const tyxString& text, char16_t open, char16_t close);
// A name as a SQLite identifier: in double quotes, inner quotes doubled.
tyxString quotedIdentifier(const tyxString& name);
// A name as a MariaDB identifier: in backticks, inner backticks doubled.
tyxString backtickedIdentifier(const tyxString& name);
