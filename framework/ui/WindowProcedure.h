#pragma once
#include "framework/platform/Message.h"

#include <cstdint>
#include <string>

// The one window procedure of the framework's window classes "TYXDialog" and
// "TYXFrame": it finds the tyxWindow linked through the window's user data and turns
// each message into one call on it, at once.
std::int64_t windowProcedure(const native::Message& message);

// Registers a framework window class once per run (class style: redraws, double
// clicks, own surface). False when the platform refuses it.
bool registerFrameworkClass(const std::string& className);

// Destroys a window whose framework object is going away: the link is cut first, and
// the destroy of the unlinked window then posts no quit message.
void destroyUnlinkedWindow(native::WindowHandle window);

// A timer message with this id closes every window of the program.
constexpr std::uint64_t closeAllTimerId = 9748;
