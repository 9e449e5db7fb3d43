#pragma once
#include "framework/core/tyxString.h"

// What the search panel asks of its owner when the user presses its two buttons: "Find
// Matches" adds one filter and reloads, "Show All" resets the filters and reloads.
class SearchPanelListener {
public:
    virtual ~SearchPanelListener() = default;
    virtual void resetFilters() = 0;
    virtual void addFilter(const tyxString& column, const tyxString& operatorText, const tyxString& value) = 0;
    virtual void reload() = 0;
};
