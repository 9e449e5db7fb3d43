#pragma once
#include "framework/core/tyxString.h"

// The application database's text of its last failure, or fallback when it has none.
tyxString lastDatabaseError(const tyxString& fallback = tyxString());
// message, followed by ": " and the database's text when it has one.
tyxString withDatabaseReason(const tyxString& message);
