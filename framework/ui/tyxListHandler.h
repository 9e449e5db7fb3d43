#pragma once

class tyxComponent;

// Asked by a combo box's '+' box to add an item. The two later operations are never
// called by the framework; they keep their slots for screens that implement them.
class tyxListHandler {
public:
    virtual ~tyxListHandler() = default;
    virtual void addItemRequested(tyxComponent* source) = 0;
    virtual void itemAdded(tyxComponent*) {}
    virtual void itemRemoved(tyxComponent*) {}
};
