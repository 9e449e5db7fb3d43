#pragma once
#include "framework/core/tyxString.h"

// The text form in which the report viewer keeps one query row as one record of its page
// store: "<" + field + ">" + value + "</" + field + ">" for every field, back to back.
// Values and field names are written with "&", "<" and ">" escaped ("&amp;", "&lt;",
// "&gt;"), so no value can hold a tag and every "<" of a record starts one.

// Appends one field to a record.
void appendTaggedValue(tyxString& record, const tyxString& field, const tyxString& value);

// The value of the field whose tag is exactly "<" + field + ">" (letter case ignored),
// unescaped; the empty text when the field is missing, empty or has no closing tag.
tyxString extractTaggedValue(const tyxString& text, const tyxString& field);

tyxString escapeTaggedText(const tyxString& text);
// Undoes escapeTaggedText; any other "&" sequence is kept as it stands.
tyxString unescapeTaggedText(const tyxString& text);
