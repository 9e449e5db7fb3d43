#pragma once
#include <string>

class tyxFrame;

// The report viewer's preview of a payments report over a scratch SQLite database,
// opened over the frame, drawn on its second page and written to path, then closed.
void writeReportPicture(tyxFrame& owner, const std::string& path);
