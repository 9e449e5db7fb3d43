#pragma once
#include <cstddef>
#include <string>

namespace native {

// Writes bytes to a device such as a serial or USB printer port and closes it again.
// The path must be absolute and name an existing character device: it is opened
// write-only and nothing is ever created. A terminal is first put in raw mode at
// baudRate, 8 data bits, no parity, 1 stop bit. Every byte goes out unchanged.
// False, with the reason in error, on any failure, a short write included.
bool writeToPort(const std::string& devicePath, int baudRate, const unsigned char* data,
                 std::size_t count, std::string& error);

} // namespace native
