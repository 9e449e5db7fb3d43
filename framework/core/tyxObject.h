#pragma once

// Root of the framework's value classes and events. Both comparisons test identity, not
// value: they are true only for this very object. No class overrides them; value equality
// lives in each class's own operations (tyxString::equalsIgnoreCase and the like).
class tyxObject {
public:
    tyxObject() = default;
    tyxObject(const tyxObject&) = default;
    tyxObject(tyxObject&&) = default;
    tyxObject& operator=(const tyxObject&) = default;
    tyxObject& operator=(tyxObject&&) = default;
    virtual ~tyxObject() = default;

    virtual bool equals(const tyxObject& other) const { return this == &other; }
    virtual bool isSameObject(const tyxObject& other) const { return this == &other; }
};
