#pragma once
#include "framework/core/tyxString.h"

// The text between open and close, each close inside it doubled: how SQLite and SQL Server
// identifiers and ODBC connection-string values are quoted.
tyxString enclosedDoublingClose(const tyxString& text, char16_t open, char16_t close);
// A name as a SQLite identifier: in double quotes, inner quotes doubled.
tyxString quotedIdentifier(const tyxString& name);
// The escape character of every LIKE the layer writes ("LIKE ? ESCAPE '!'"): it needs no
// quoting in any dialect.
constexpr char16_t likeEscapeCharacter = u'!';
// A value made literal inside a LIKE pattern: "%", "_" and the escape character itself
// get the escape character before them, and so does "[" where the dialect reads it as a
// character class (SQL Server, escapeBracket).
tyxString escapedLikeValue(const tyxString& value, bool escapeBracket);
