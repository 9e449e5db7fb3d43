#include "framework/ui/tyxTooltip.h"

tyxTooltip::tyxTooltip() = default;
tyxTooltip::~tyxTooltip() = default;
void tyxTooltip::show(tyxWindow*, int, int, int, int, int) {}
void tyxTooltip::close() {}
void tyxTooltip::timerFired(std::int64_t) {}
