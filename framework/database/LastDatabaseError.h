#pragma once
#include "framework/core/tyxString.h"

// The application database's text of its last failure, or fallback when it has none.
tyxString lastDatabaseError(const tyxString& fallback = tyxString());
// message, followed by ": " and the database's text when it has one.
tyxString withDatabaseReason(const tyxString& message);
// What a station is told when another station's save held what its save needed.
inline constexpr const char16_t* stationBusyMessage = u"Another station is saving. Try again in a moment.";
// The text a shop is shown for a failed write: one refused because another station holds
// the file ("database is locked" once the busy timeout ran out) says what to do, with the
// database's text after it; any other text is returned as it is.
tyxString explainWriteFailure(const tyxString& reason);
