#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxTimerHandler.h"

class tyxWindow;

// The tip popup every window owns.
// FIXME: the popup itself comes with the tooltip; until then the tip keeps its text and
// shows nothing.
class tyxTooltip : public tyxTimerHandler {
public:
    tyxTooltip();
    ~tyxTooltip() override;

    void setText(const tyxString& text) { tipText = text; }
    tyxString getText() const { return tipText; }
    void show(tyxWindow* owner, int x, int y, int width, int height, int borderOnly);
    void close();
    void timerFired(std::int64_t timerId) override;

private:
    tyxString tipText;
};
