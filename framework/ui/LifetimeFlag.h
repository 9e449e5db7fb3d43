#pragma once
#include <memory>

// Tells a control whether it still exists after it called out: a handler may close the
// dialog and destroy the control that called it. Take watch() before the call and touch
// no member afterwards unless isAlive(token). A copied control gets a flag of its own.
class LifetimeFlag {
public:
    using Token = std::shared_ptr<const bool>;

    LifetimeFlag() : alive(std::make_shared<bool>(true)) {}
    LifetimeFlag(const LifetimeFlag&) : LifetimeFlag() {}
    LifetimeFlag& operator=(const LifetimeFlag&) { return *this; }
    ~LifetimeFlag() { *alive = false; }

    Token watch() const { return alive; }
    static bool isAlive(const Token& token) { return token && *token; }

private:
    std::shared_ptr<bool> alive;
};
