#include "framework/ui/tyxGraphics.h"

tyxGraphics::tyxGraphics() = default;

tyxGraphics::~tyxGraphics() = default;
