/*
 * Loads a library on demand and looks up its functions, turning loader failures into readable
 * reasons.
 */
#include "framework/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace native {

SharedLibrary::SharedLibrary(const char* fileName, const char* what) : file(fileName), description(what) {}

bool SharedLibrary::open()
{
    // A failed load is not tried again: later calls return false and keep the first reason.
    if (handle != nullptr || tried)
        return handle != nullptr;
    tried = true;
    handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* text = ::dlerror();
        reason = description + " is not installed (" + file + " could not be loaded" +
                 (text != nullptr ? std::string(": ") + text : std::string()) + ")";
    }
    return handle != nullptr;
}

void* SharedLibrary::symbol(const char* name)
{
    if (!open())
        return nullptr;
    ::dlerror();
    // Errors left from earlier loader calls were cleared just before this lookup.
    void* address = ::dlsym(handle, name);
    if (address == nullptr)
        reason = description + " (" + file + ") lacks " + name + "; a newer version is needed";
    return address;
}

} // namespace native
