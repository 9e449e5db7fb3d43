#pragma once
#include "framework/platform/detail/Backend.h"

#include <memory>

namespace native::detail {

// SDL2 windows on X11 or Wayland (or SDL's dummy driver). Each window shows its own
// surface through SDL's software window surface; input and window events go through
// SdlEventTranslator.
std::unique_ptr<Backend> makeSdlBackend();

} // namespace native::detail
