#pragma once
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

// Sets an environment variable for the life of this object and then puts back what the
// process had before (the old value, or no variable at all). Fixtures keep one as a
// member so a test's private folders never leak into the next test of the same process.
class ScopedEnvironmentVariable {
public:
    explicit ScopedEnvironmentVariable(std::string variableName) : name(std::move(variableName)) {}
    ScopedEnvironmentVariable(std::string variableName, const std::string& value)
        : ScopedEnvironmentVariable(std::move(variableName))
    {
        set(value);
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;
    ~ScopedEnvironmentVariable() { restore(); }

    // The first call remembers the value the process had; later calls only overwrite.
    void set(const std::string& value)
    {
        if (!changed) {
            const char* old = std::getenv(name.c_str());
            saved = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
            changed = true;
        }
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    // Puts the remembered value back; nothing when set was never called.
    void restore()
    {
        if (!changed)
            return;
        if (saved)
            ::setenv(name.c_str(), saved->c_str(), 1);
        else
            ::unsetenv(name.c_str());
        changed = false;
    }

private:
    std::string name;
    std::optional<std::string> saved;
    bool changed = false;
};
