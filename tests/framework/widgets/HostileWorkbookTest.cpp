// Workbooks made to cost memory: each is refused or read within 256 MB, measured in a child
// of its own (its peak resident size from getrusage).
#include "framework/widgets/tyxDataImport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HostileWorkbooks.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// AddressSanitizer's shadow memory and quarantine count in the resident size: there the
// bound is the sanitizer's on top of ours.
#if defined(__SANITIZE_ADDRESS__)
constexpr long memoryLimitKilobytes = 1024 * 1024;
#else
constexpr long memoryLimitKilobytes = 256 * 1024;
#endif

struct Spent {
    bool read = false;
    long peakKilobytes = 0;
    std::string error;
};

// Loads the workbook in a child, the way the import's first step does, and reports.
Spent loadInChild(const std::filesystem::path& path)
{
    const std::filesystem::path report = path.string() + ".report";
    ChildProcess child([&](auto) {
        tyxDataImport reader;
        std::vector<tyxString> columns;
        const bool read = reader.loadWorkbook(utf8ToWide(path.string()))
                          && reader.getWorkbookColumns(utf8ToWide(path.string()), u"Sheet1", columns) >= 0;
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        std::ofstream(report) << read << ' ' << usage.ru_maxrss << ' '
                              << reader.getLastError().toUtf8() << '\n';
    });
    child.wait();
    Spent spent;
    std::ifstream in(report);
    in >> spent.read >> spent.peakKilobytes;
    std::getline(in >> std::ws, spent.error);
    return spent;
}

} // namespace

TEST(HostileWorkbookTest, EachIsRefusedOrReadWithinItsMemoryAndTime)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vexa-hostile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const hostileWorkbooks::Book& book : hostileWorkbooks::books()) {
        SCOPED_TRACE(book.name);
        const std::filesystem::path path = folder / book.name;
        ASSERT_TRUE(hostileWorkbooks::writeArchive(path, book.script));
        const Spent spent = loadInChild(path);
        EXPECT_LT(spent.peakKilobytes, memoryLimitKilobytes) << (spent.read ? "read" : spent.error);
        EXPECT_EQ(spent.read ? "read" : spent.error, book.outcome);
    }
    std::filesystem::remove_all(folder);
}
