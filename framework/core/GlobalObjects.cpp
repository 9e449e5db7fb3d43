// The registry of global-object teardowns and the foundation's own global objects.
#include "framework/core/GlobalObjects.h"

#include <array>
#include <memory>

namespace {

constexpr std::size_t objectCount = 16;

// The teardown of each object built since the last shut-down, by its number - 1.
std::array<void (*)(), objectCount>& teardowns()
{
    static std::array<void (*)(), objectCount> registered{};
    return registered;
}

std::size_t indexOf(GlobalObject object) { return static_cast<std::size_t>(object) - 1; }

// One global value built on first use from its initial value and dropped by its teardown.
template <typename T, GlobalObject object>
struct GlobalValue {
    static std::unique_ptr<T>& slot()
    {
        static std::unique_ptr<T> value;
        return value;
    }
    static T& get(T (*initial)())
    {
        std::unique_ptr<T>& value = slot();
        if (!value) {
            value = std::make_unique<T>(initial());
            registerGlobalTeardown(object, &GlobalValue::drop);
        }
        return *value;
    }
    static void drop() { slot().reset(); }
};

} // namespace

void registerGlobalTeardown(GlobalObject object, void (*teardown)())
{
    const std::size_t index = indexOf(object);
    if (index < objectCount)
        teardowns()[index] = teardown;
}

void shutDownGlobalObjects()
{
    std::array<void (*)(), objectCount>& registered = teardowns();
    for (std::size_t i = objectCount; i-- > 0;) {
        // Taken out first: a teardown that builds another object registers it anew.
        void (*teardown)() = registered[i];
        registered[i] = nullptr;
        if (teardown)
            teardown();
    }
}

tyxString& settingsFilePath()
{
    return GlobalValue<tyxString, GlobalObject::settingsFilePath>::get([] { return tyxString(); });
}

tyxString& programVersion()
{
    return GlobalValue<tyxString, GlobalObject::programVersion>::get([] { return tyxString(u"2.26"); });
}

tyxColor& reportTextGray()
{
    return GlobalValue<tyxColor, GlobalObject::reportTextGray>::get([] { return tyxColor(92, 92, 92); });
}

tyxString& toolBarColorName()
{
    return GlobalValue<tyxString, GlobalObject::toolBarColorName>::get([] { return tyxString(u"silver"); });
}
