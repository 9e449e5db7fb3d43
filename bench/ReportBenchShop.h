// The shop the report benchmarks run over: a cached shop file opened as the program opens
// it, the retail edition on the headless backend with its virtual clock, and a frame of
// 1900x1000 for the previews to open over. Printouts go to the "PDF" printer's folder.
#pragma once

#include "bench/BenchScreens.h"
#include "bench/BenchShopFile.h"
#include "bench/BenchSqlite.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Timers.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxReportViewer.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifndef VEXA_BENCH_DATA_DIR
#define VEXA_BENCH_DATA_DIR "."
#endif
#ifndef VEXA_BENCH_IMAGES_DIR
#define VEXA_BENCH_IMAGES_DIR "."
#endif

// The report viewer of an open preview, or null.
inline tyxReportViewer* viewerOf(tyxDialog& dialog)
{
    for (tyxComponent* child : dialog.getContentPanel()->getChildren())
        if (auto* viewer = dynamic_cast<tyxReportViewer*>(child))
            return viewer;
    return nullptr;
}

// The virtual clock is chosen before the headless backend starts.
struct BenchVirtualClock {
    BenchVirtualClock() { native::useVirtualClock(true); }
};

struct ReportBenchShop : BenchVirtualClock, HeadlessBoxes, BenchShopFile {
    std::string folder;
    std::unique_ptr<tyxFrame> frame;

    // name: the working folder's; fileName: the shop file's in the build folder, made by fill
    // and kept while holdsItsRows says it is the one fill writes.
    ReportBenchShop(const char* name, const char* fileName, const std::function<void(BenchShopFile&)>& fill,
                    const std::function<bool(BenchShopFile&)>& holdsItsRows)
        : folder(benchSqlite::benchFolder(name))
    {
        ::setenv("TMPDIR", folder.c_str(), 1);
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(VEXA_BENCH_IMAGES_DIR),
                                     utf8ToWide(folder + "/VexaRetail.ini"));
        theApplication().setCurrentUser(u"0", u"admin", u"");
        App_Software::instance()->setEditionForTesting(u"VexaRetail");
        open(std::string(VEXA_BENCH_DATA_DIR) + "/" + fileName, fill, holdsItsRows);
        theApplication().setDatabase(database.get(), false);
        frame = std::make_unique<tyxFrame>();
        native::setUserData(frame->getHandle(), static_cast<tyxWindow*>(frame.get()));
        native::moveWindow(frame->getHandle(), native::Rect{0, 0, 1900, 1000}, false);
        native::showWindow(frame->getHandle(), native::ShowCommand::show);
    }
    ~ReportBenchShop()
    {
        frame.reset();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        native::shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ReportBenchShop(const ReportBenchShop&) = delete;
    ReportBenchShop& operator=(const ReportBenchShop&) = delete;

    std::vector<std::filesystem::path> prints() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder + "/prints", ignored))
            files.push_back(entry.path());
        return files;
    }
    void clearPrints() const
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder + "/prints", ignored);
    }
};
