#pragma once
#include "app/records/EmployeePermissionsRecord.h"
#include "framework/core/tyxString.h"

#include <vector>

class tyxMultiOptionsTable;

// The employee form's check list of rights, and the rule for changing them: an editor sets
// or clears only the flags it holds itself, so nobody hands out (or takes away) more than
// it may use, and an employee editing its own row cannot raise itself.
class EmployeeRightsList {
public:
    struct Right {
        const char16_t* key;
        const char16_t* caption;
        int EmployeePermissionsRecord::*flag;
    };
    // The 22 rights of the list, in column order; IsAdministrator is the form's own box.
    static const std::vector<Right>& rights();
    static constexpr const char16_t* administratorCaption = u"Is Administrator";

    // Rebuilds the list: the group "Permissions" (several at once), one option per right,
    // selected when its flag is set.
    static void fill(tyxMultiOptionsTable& list, const EmployeePermissionsRecord& permissions);
    // "Is Administrator" ticked: every right of the list is asked for.
    static void selectAll(tyxMultiOptionsTable& list);
    // The flags the list and the administrator box ask for.
    static EmployeePermissionsRecord requested(const tyxMultiOptionsTable& list, bool isAdministrator);

    // Writes the requested flags into stored where editor holds them; a flag the editor
    // lacks keeps its stored value. Returns the captions of the flags the request would have
    // changed but that were left as stored, in column order.
    static std::vector<tyxString> apply(const EmployeePermissionsRecord& request, const EmployeePermissionsRecord& editor,
                                        EmployeePermissionsRecord& stored);
    // The warning of a save that left some flags unchanged.
    static tyxString warningText(const std::vector<tyxString>& leftUnchanged);
};
