/*
 * Looks up the box and text colour of a table of statuses through appointmentStatusColors(), then
 * shuts the global objects down and looks one up again, to show that the colours come back after a
 * shutdown.
 */
#include "framework/core/GlobalObjects.h"
#include "framework/widgets/AppointmentStatusColors.h"

#include <gtest/gtest.h>

namespace {

TEST(AppointmentStatusColors, EachStatusHasItsBoxAndTextColour)
{
    struct Case {
        const char16_t* status;
        const char* fill;
        const char* text;
    };
    const std::vector<Case> cases = {
        {u"ACTIVE", "52,102,153", "255,255,255"},    {u"", "52,102,153", "255,255,255"},
        {u"BOOKED", "52,102,153", "255,255,255"},    {u"completed", "0,128,0", "255,255,255"},
        {u"CANCELLED", "199,31,34", "255,255,255"},  {u"InProgress", "255,219,27", "0,0,0"},
        {u"WAITING", "237,125,49", "0,0,0"},         {u"NOSHOW", "192,192,192", "0,0,0"},
    };
    // The trace names the status in a failure, since both checks repeat for each row.
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.status).toUtf8());
        EXPECT_EQ(appointmentStatusColors().fillColor(c.status).toString().toUtf8(), c.fill);
        EXPECT_EQ(appointmentStatusColors().textColor(c.status).toString().toUtf8(), c.text);
    }
    shutDownGlobalObjects();
    EXPECT_EQ(appointmentStatusColors().fillColor(u"NOSHOW").toString().toUtf8(), "192,192,192") << "built again";
    // The lookup above built the colours anew, so they are released a second time.
    shutDownGlobalObjects();
}

} // namespace
