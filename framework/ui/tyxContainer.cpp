/*
 * Holds an ordered list of child components and searches the tree that nested containers form.
 * Each entry has two sides: listChild adds the child here and this container to the child's
 * listedIn, and unlinkChildren undoes both. Hit-testing, id lookup and collection recurse through
 * asContainer, which decides whether a child is entered or treated as a leaf. A listed child must
 * stay alive until its entry is removed, because unlinking reaches into it.
 */
#include "framework/ui/tyxContainer.h"

#include <algorithm>

namespace {

// A child that says it is a container and is one of ours.
tyxContainer* asContainer(tyxComponent* child)
{
    return child != nullptr && child->isContainer() ? dynamic_cast<tyxContainer*>(child) : nullptr;
}

} // namespace

tyxContainer::tyxContainer()
{
    typeName = u"tyxContainer";
    focusable = 0;
    borderShown = 0;
}

tyxContainer::tyxContainer(const tyxContainer& other) : tyxComponent(other)
{
    for (tyxComponent* child : other.children)
        listChild(child);
}

tyxContainer& tyxContainer::operator=(const tyxContainer& other)
{
    if (this == &other)
        return *this;
    tyxComponent::operator=(other);
    // The old children must drop their links first, or a child found only in the old list would
    // still point to this container.
    unlinkChildren();
    for (tyxComponent* child : other.children)
        listChild(child);
    return *this;
}

tyxContainer::~tyxContainer() { unlinkChildren(); }

void tyxContainer::unlinkChildren()
{
    // std::erase removes every matching link, so a child listed twice is done at its first visit
    // and the second finds nothing.
    for (tyxComponent* child : children)
        std::erase(child->listedIn.containers, this);
    children.clear();
}

void tyxContainer::listChild(tyxComponent* component)
{
    children.push_back(component);
    component->listedIn.containers.push_back(this);
}

void tyxContainer::forgetChild(const tyxComponent* component) { std::erase(children, component); }

int tyxContainer::isContainer() { return 1; }

void tyxContainer::addChild(tyxComponent* component)
{
    if (component != nullptr)
        listChild(component);
}

bool tyxContainer::hasChild(const tyxComponent* component) const
{
    return std::find(children.begin(), children.end(), component) != children.end();
}

tyxComponent* tyxContainer::findComponentAt(int x, int y)
{
    if (!isShowing() || !containsPoint(x, y))
        return nullptr;
    for (tyxComponent* child : children) {
        if (child == nullptr || !child->isShowing() || !child->containsPoint(x, y))
            continue;
        if (auto* inner = asContainer(child)) {
            tyxComponent* found = inner->findComponentAt(x, y);
            return found != nullptr ? found : child;
        }
        return child;
    }
    return this;
}

tyxComponent* tyxContainer::findComponentById(int componentId)
{
    if (componentId <= 0)
        return nullptr;
    if (id == componentId)
        return this;
    // Leaves listed directly here come before nested containers. If two components share an id, as
    // a copy does with its source, the direct leaf wins over one deeper down.
    for (tyxComponent* child : children)
        if (child != nullptr && asContainer(child) == nullptr && child->getId() == componentId)
            return child;
    for (tyxComponent* child : children)
        if (auto* inner = asContainer(child))
            if (tyxComponent* found = inner->findComponentById(componentId))
                return found;
    return nullptr;
}

int tyxContainer::collectShowingComponents(std::vector<tyxComponent*>& out)
{
    if (!isShowing())
        return 1;
    for (tyxComponent* child : children) {
        if (child == nullptr || !child->isShowing())
            continue;
        out.push_back(child);
        if (auto* inner = asContainer(child))
            inner->collectShowingComponents(out);
    }
    return 1;
}
