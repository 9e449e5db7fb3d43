#include "framework/platform/Desktop.h"

#include "framework/platform/detail/CupsLibrary.h"
#include "framework/platform/detail/HeadlessBackend.h"
#include "framework/platform/detail/WindowSystem.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace native {

using detail::WindowSystem;

int getScreenWidth()
{
    int width = 0, height = 0;
    WindowSystem::instance().backend().screenSize(width, height);
    return width;
}

int getScreenHeight()
{
    int width = 0, height = 0;
    WindowSystem::instance().backend().screenSize(width, height);
    return height;
}

bool windowManagerDecorates() { return WindowSystem::instance().backend().decoratesWindows(); }

void setHeadlessScreenSize(int width, int height)
{
    WindowSystem::instance();
    if (auto* headless = detail::headlessBackend()) {
        headless->screenWidth = width;
        headless->screenHeight = height;
    }
}

bool shellOpen(const std::string& target)
{
    WindowSystem& system = WindowSystem::instance();
    if (target.empty()) {
        system.setError("nothing to open");
        return false;
    }
    std::string error;
    if (!system.backend().shellOpen(target, error)) {
        system.setError(error);
        return false;
    }
    return true;
}

std::vector<std::string> headlessShellRequests()
{
    WindowSystem::instance();
    auto* headless = detail::headlessBackend();
    return headless == nullptr ? std::vector<std::string>{} : headless->shellRequests;
}

std::vector<std::string> listPrinters()
{
    std::vector<std::string> names;
    std::string error;
    // Without the printing library "PDF" is still there.
    if (const detail::CupsFunctions* cups = detail::cupsLibrary(error)) {
        cups_dest_t* destinations = nullptr;
        int count = cups->getDests(CUPS_HTTP_DEFAULT, &destinations);
        for (int i = 0; i < count; ++i)
            if (destinations[i].instance == nullptr)
                names.emplace_back(destinations[i].name);
        cups->freeDests(count, destinations);
    }
    names.emplace_back(pdfPrinterName);
    return names;
}

int printFile(const std::string& printer, const std::string& pdfPath, const std::string& title)
{
    WindowSystem& system = WindowSystem::instance();
    if (printer.empty() || printer == pdfPrinterName) {
        system.setError("\"" + printer + "\" is not a print queue");
        return 0;
    }
    std::string error;
    const detail::CupsFunctions* cups = detail::cupsLibrary(error);
    if (cups == nullptr) {
        system.setError("printing to \"" + printer + "\" failed: " + error);
        return 0;
    }
    int job = cups->printFile(CUPS_HTTP_DEFAULT, printer.c_str(), pdfPath.c_str(), title.c_str(), 0, nullptr);
    if (job <= 0) {
        system.setError("printing to \"" + printer + "\" failed: " + cups->lastErrorString());
        return 0;
    }
    return job;
}

void defaultPageSize(const std::string& printer, double& widthPoints, double& heightPoints)
{
    widthPoints = 612;
    heightPoints = 792;
    if (printer.empty() || printer == pdfPrinterName)
        return;
    std::string error;
    const detail::CupsFunctions* cups = detail::cupsLibrary(error);
    if (cups == nullptr)
        return;
    cups_dest_t* destination = cups->getNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr);
    if (destination == nullptr)
        return;
    cups_dinfo_t* info = cups->copyDestInfo(CUPS_HTTP_DEFAULT, destination);
    cups_size_t size{};
    if (info != nullptr && cups->getDestMediaDefault(CUPS_HTTP_DEFAULT, destination, info, 0, &size) == 1 &&
        size.width > 0 && size.length > 0) {
        // Media sizes come in hundredths of a millimetre.
        widthPoints = size.width * 72.0 / 2540.0;
        heightPoints = size.length * 72.0 / 2540.0;
    }
    cups->freeDestInfo(info);
    cups->freeDests(1, destination);
}

std::vector<std::string> listFontFamilies()
{
    std::vector<std::string> names;
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(map, &families, &count);
    for (int i = 0; i < count; ++i)
        names.emplace_back(pango_font_family_get_name(families[i]));
    g_free(families);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace native
