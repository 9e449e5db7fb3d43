#pragma once
#include "app/records/RepairOrderRecord.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDateSelector.h"
#include "framework/ui/tyxMaskedField.h"

#include <vector>

class tyxComponent;

// The repair part both repair entries share: the estimate and the deposit, the status
// and the return of the item to its owner.
class RepairOrderFields {
public:
    // The status a checked "Returned to Owner" stores whatever the list shows.
    static constexpr const char16_t* returnedStatus = u"Returned To Owner";

    RepairOrderFields();

    void show(const RepairOrderRecord& order);
    // The return date is kept only while the item is marked returned: a repair still in
    // the shop has none.
    void store(RepairOrderRecord& order) const;
    // What only a new entry may change (the amounts); the rest stays open.
    std::vector<tyxComponent*> entryControls() { return {&estimateField, &depositField}; }

    tyxMaskedField estimateField;
    tyxMaskedField depositField;
    tyxComboBox statusBox;
    tyxCheckBox returnedBox;
    tyxDateSelector returnedDateField;
};
