#pragma once
#include "framework/core/tyxString.h"

#include <functional>
#include <vector>

// A note as printed lines: its own lines (CR LF, LF or CR end one), each broken at blanks
// into pieces for which fits is true. A word that does not fit alone keeps a line of its
// own; breaks at the note's end give no lines. Always at least one line.
std::vector<tyxString> receiptNoteLines(const tyxString& note, const std::function<bool(const tyxString&)>& fits);
