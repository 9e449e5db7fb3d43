/*
 * Maps a status text to an index and the index to a pair of colours in one flat array, background
 * at index * 2 and text right after it. CANCELLED has index 2, so its background is colors[4] and
 * its text colour colors[5]. One shared object is built on first request and lives until tearDown
 * resets it, after which references to it are no longer valid.
 */
#include "framework/widgets/AppointmentStatusColors.h"

#include "framework/core/GlobalObjects.h"

#include <memory>

namespace {

constexpr const char16_t* statusNames[AppointmentStatusColors::statusCount] = {
    u"ACTIVE", u"COMPLETED", u"CANCELLED", u"INPROGRESS", u"WAITING", u"NOSHOW"};

std::unique_ptr<AppointmentStatusColors>& slot()
{
    static std::unique_ptr<AppointmentStatusColors> value;
    return value;
}

void tearDown() { slot().reset(); }

} // namespace

AppointmentStatusColors::AppointmentStatusColors()
    : colors{tyxColor(52, 102, 153),  tyxColor(255, 255, 255), tyxColor(0, 128, 0),     tyxColor(255, 255, 255),
             tyxColor(199, 31, 34),   tyxColor(255, 255, 255), tyxColor(255, 219, 27), tyxColor(0, 0, 0),
             tyxColor(237, 125, 49),  tyxColor(0, 0, 0),       tyxColor(192, 192, 192), tyxColor(0, 0, 0)}
{
}

int AppointmentStatusColors::statusIndex(const tyxString& status)
{
    // Starts at 1 because ACTIVE shares index 0 with every unknown text.
    for (int i = 1; i < statusCount; ++i)
        if (status.equalsIgnoreCase(statusNames[i]))
            return i;
    return 0;
}

const tyxColor& AppointmentStatusColors::fillColorAt(int index) const
{
    // An index outside 0 to 5 gets the active background.
    if (index < 0 || index >= statusCount)
        index = 0;
    return colors[static_cast<std::size_t>(index * 2)];
}

const tyxColor& AppointmentStatusColors::fillColor(const tyxString& status) const
{
    return fillColorAt(statusIndex(status));
}

const tyxColor& AppointmentStatusColors::textColor(const tyxString& status) const
{
    return colors[static_cast<std::size_t>(statusIndex(status) * 2 + 1)];
}

AppointmentStatusColors& appointmentStatusColors()
{
    std::unique_ptr<AppointmentStatusColors>& value = slot();
    if (!value) {
        value = std::make_unique<AppointmentStatusColors>();
        registerGlobalTeardown(GlobalObject::appointmentStatusColors, &tearDown);
    }
    return *value;
}
