#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxString.h"

#include <array>

// The box colours of each appointment status, the same for the whole program: a
// background and a text colour per status, in the order active (any other text),
// completed, cancelled, in progress, waiting, no show.
class AppointmentStatusColors {
public:
    static constexpr int statusCount = 6;

    AppointmentStatusColors();

    // 0 for a text that is none of the five named statuses (compared ignoring case).
    static int statusIndex(const tyxString& status);
    const tyxColor& fillColor(const tyxString& status) const;
    const tyxColor& textColor(const tyxString& status) const;
    const tyxColor& fillColorAt(int index) const;

private:
    std::array<tyxColor, statusCount * 2> colors; // background then text, per status
};

// The global object, built on first use and torn down by shutDownGlobalObjects.
AppointmentStatusColors& appointmentStatusColors();
