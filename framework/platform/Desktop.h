#pragma once
#include <string>
#include <vector>

namespace native {

// Size of the primary screen in pixels. Resolution is always 96 pixels per inch.
int getScreenWidth();
int getScreenHeight();
constexpr int pixelsPerInch = 96;
// True when a window manager draws the title bars of our windows; without one (a kiosk
// on a bare X server, or headless) a dialog shows its title itself.
bool windowManagerDecorates();
// Headless only: the screen size the placement code sees (1280 by 1024 by default).
void setHeadlessScreenSize(int width, int height);

// The shell's "open" for a file or address: xdg-open with an argument vector, no shell.
// False when it cannot be started. Headless records the request instead.
bool shellOpen(const std::string& target);
// Headless: the targets given to shellOpen so far.
std::vector<std::string> headlessShellRequests();

// The installed printers: the CUPS destinations, then "PDF" (kept as a file).
std::vector<std::string> listPrinters();
constexpr const char* pdfPrinterName = "PDF";

// Submits a PDF file to a CUPS queue; the job id, or 0 with the reason in
// getLastErrorText ("PDF" is no queue: the caller keeps the file instead).
int printFile(const std::string& printer, const std::string& pdfPath, const std::string& title);

// The page size of a queue's default media, in points; Letter (612 by 792) for "PDF", a
// queue that names none, or one that cannot be asked.
void defaultPageSize(const std::string& printer, double& widthPoints, double& heightPoints);

// Installed font family names, sorted.
std::vector<std::string> listFontFamilies();

} // namespace native
