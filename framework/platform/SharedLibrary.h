#pragma once
#include <mutex>
#include <string>

namespace native {

// A shared library opened on first use instead of at program start, so a till that never
// prints or mails does not map it (nor everything it pulls in). Opened once and never
// closed: a library's threads and thread-key destructors may run until the process ends.
// Symbols are looked up in that library alone.
class SharedLibrary {
public:
    // fileName is the run-time name ("libcups.so.2"); what names it in messages.
    SharedLibrary(const char* fileName, const char* what);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Opens the library at the first call; false (and error() says why) when it is missing
    // or lacks a symbol asked for before.
    bool open();
    bool isOpen() const { return handle != nullptr; }
    // The address of a function; null (and error() names it) when the library lacks it.
    void* symbol(const char* name);
    const std::string& error() const { return reason; }

    template <class Function>
    bool resolve(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(symbol(name));
        return function != nullptr;
    }

private:
    std::string file;
    std::string description;
    std::string reason;
    void* handle = nullptr;
    bool tried = false;
};

// A library's table of functions, resolved together at the first call of get(); given out
// only whole, so a caller never meets a missing function half way.
template <class Functions>
class LibraryFunctions {
public:
    using Resolver = bool (*)(SharedLibrary& library, Functions& functions);
    LibraryFunctions(const char* fileName, const char* what, Resolver resolver)
        : library(fileName, what), resolveAll(resolver)
    {
    }

    // Null, and error says why, when the library or one of the functions is missing.
    const Functions* get(std::string& error)
    {
        std::call_once(once, [this] { complete = resolveAll(library, functions); });
        if (!complete) {
            error = library.error();
            return nullptr;
        }
        return &functions;
    }

private:
    SharedLibrary library;
    Resolver resolveAll;
    Functions functions{};
    std::once_flag once;
    bool complete = false;
};

} // namespace native
