/*
 * Checks that writeToPort writes to character devices and refuses other paths, and that a terminal
 * gets the bytes unchanged at the requested speed. A pseudo terminal takes the place of a serial
 * line, so the test can read back both the bytes and the line settings.
 */
#include "framework/platform/PortWriter.h"
#include "tests/support/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(PortWriter, RefusesAnythingButACharacterDevice)
{
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "port_writer";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "plain") << "x";
    const unsigned char bytes[] = {27, 112};
    struct {
        std::string path;
        int baud;
        bool ok;
    } cases[] = {
        {"", 9600, false},
        {"ttyS0", 9600, false},
        {(folder / "plain").string(), 9600, false},
        {(folder / "missing").string(), 9600, false},
        {folder.string(), 9600, false},
        {"/dev/null", 9600, true}, // a character device that is no terminal: written as is
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(native::writeToPort(c.path, c.baud, bytes, sizeof bytes, error), c.ok) << c.path;
        // The error text must be empty exactly when the write succeeds, so a caller can go by
        // either.
        EXPECT_EQ(error.empty(), c.ok) << c.path << ": " << error;
    }
    // Opening a path for writing can create or truncate a file; a refused path must be left as it
    // was.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing")) << "nothing created";
    EXPECT_EQ(std::filesystem::file_size(folder / "plain"), 1u);
    std::filesystem::remove_all(folder);
}

TEST(PortWriter, TerminalGetsRawBytes)
{
    PseudoTerminal line;
    ASSERT_TRUE(line.ready());
    // A terminal in its usual mode would alter or act on several of these: 10 and 13 take part in
    // newline conversion, 3 interrupts, 17 and 19 control the flow and 127 erases.
    const unsigned char bytes[] = {10, 13, 0, 255, 3, 17, 19, 127};
    std::string error;
    ASSERT_TRUE(native::writeToPort(line.devicePath(), 9600, bytes, sizeof bytes, error)) << error;
    EXPECT_EQ(line.received(), std::vector<unsigned char>(bytes, bytes + sizeof bytes));
    termios settings {};
    ASSERT_TRUE(line.lineSettings(settings));
    EXPECT_EQ(cfgetospeed(&settings), static_cast<speed_t>(B9600));

    // 1234 is not one of the termios speeds; it has to be refused before any byte goes out, as the
    // last check shows.
    EXPECT_FALSE(native::writeToPort(line.devicePath(), 1234, bytes, sizeof bytes, error));
    EXPECT_NE(error.find("baud"), std::string::npos) << error;
    EXPECT_TRUE(line.received().empty());
}

} // namespace
