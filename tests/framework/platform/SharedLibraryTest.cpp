/*
 * Checks how an optional library is loaded at run time and how its absence is reported. The first
 * test asks one library object for a missing file and another for a function that does not exist.
 * The second counts on a fresh child process, because a library once mapped by an earlier printer
 * question would spoil the "not yet mapped" answer. The child sends one letter per step and the
 * parent reads them in the same order.
 */
#include "framework/platform/Desktop.h"
#include "framework/platform/SharedLibrary.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/MappedLibraries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using native::SharedLibrary;

TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsNamedInTheReason)
{
    SharedLibrary missing("libvexa-not-installed.so.7", "The test library");
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(missing.open()); // asked again: still no library, same reason
    EXPECT_EQ(missing.symbol("anything"), nullptr);
    EXPECT_NE(missing.error().find("The test library is not installed"), std::string::npos) << missing.error();
    EXPECT_NE(missing.error().find("libvexa-not-installed.so.7"), std::string::npos) << missing.error();

    SharedLibrary maths("libm.so.6", "The maths library");
    double (*cosine)(double) = nullptr;
    // No open() comes before this, so resolve has to load the library itself before it looks up
    // the name.
    ASSERT_TRUE(maths.resolve(cosine, "cos")) << maths.error();
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    void (*absent)() = nullptr;
    EXPECT_FALSE(maths.resolve(absent, "vexa_no_such_function"));
    EXPECT_NE(maths.error().find("vexa_no_such_function"), std::string::npos) << maths.error();
}

// A fresh process: the print service's library comes in with the first printer question only.
TEST(SharedLibraryTest, ThePrintingLibraryIsMappedAtTheFirstPrinterQuestion)
{
    if (isMapped("libcups.so"))
        GTEST_SKIP() << "an earlier test of this process asked for printers (ctest runs each test alone)";
    ChildProcess child([](auto tell) {
        ::setenv("CUPS_SERVER", "127.0.0.1:9", 1); // nobody answers: the list is "PDF" alone
        tell(isMapped("libcups.so") ? 'y' : 'n');
        const std::vector<std::string> printers = native::listPrinters();
        // The PDF entry is expected last, after any real queues.
        tell(!printers.empty() && printers.back() == native::pdfPrinterName ? 'p' : '?');
        tell(isMapped("libcups.so") ? 'y' : 'n');
    });
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.nextReport(), 'n');
    EXPECT_EQ(child.nextReport(), 'p');
    EXPECT_EQ(child.nextReport(), 'y');
    ASSERT_TRUE(child.wait());
    EXPECT_TRUE(WIFEXITED(child.status()) && WEXITSTATUS(child.status()) == 0);
}
