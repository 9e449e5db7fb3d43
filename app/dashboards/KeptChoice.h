#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComboBox.h"

// A stored value shown in a combo box whose list has no item for it: the box shows none,
// and the value is kept until the user picks an item, so a form never stores the choice
// the box still held from the record shown before.
class KeptChoice {
public:
    void show(tyxComboBox& box, const tyxString& value)
    {
        stored = value;
        unmatched = !box.setSelectedValue(value);
        if (unmatched)
            box.setSelectedValue(tyxString());
    }
    tyxString toStore(const tyxComboBox& box) const
    {
        if (unmatched && box.getSelectedIndex() < 0)
            return stored;
        return box.getSelectedValue();
    }

private:
    tyxString stored;
    bool unmatched = false;
};
