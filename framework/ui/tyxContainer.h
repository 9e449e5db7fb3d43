#pragma once
#include "framework/ui/tyxComponent.h"

#include <vector>

// A component with children, listed in the order added. The children belong to the
// screen that builds them: a container never deletes them.
class tyxContainer : public tyxComponent {
public:
    tyxContainer();
    // A copy lists the same children, which then know it too.
    tyxContainer(const tyxContainer& other);
    tyxContainer& operator=(const tyxContainer& other);
    ~tyxContainer() override;

    int isContainer() override;

    // Appends a non-null child; it does not set the child's parent.
    void addChild(tyxComponent* component);
    const std::vector<tyxComponent*>& getChildren() const { return children; }
    bool hasChild(const tyxComponent* component) const;

    // The deepest showing component under the point, first child in add order winning;
    // the container itself when no child holds the point; null when it does not.
    tyxComponent* findComponentAt(int x, int y);
    // By id, visibility not considered; null for ids of 0 or less.
    tyxComponent* findComponentById(int componentId);
    // The showing descendants in pre-order (later entries lie on top); always 1.
    int collectShowingComponents(std::vector<tyxComponent*>& out);

protected:
    // Every way a child enters the list; the child forgets this container when either goes.
    void listChild(tyxComponent* component);

private:
    friend class tyxComponent;
    void forgetChild(const tyxComponent* component);
    void unlinkChildren();
    std::vector<tyxComponent*> children;
};
