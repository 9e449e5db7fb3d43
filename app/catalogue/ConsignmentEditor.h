#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// Edits the consignment detail of a product (empty part key) or of one of its parts.
// 1 when the detail was stored or removed, with the new flag in isConsignment; else 0.
int editConsignment(tyxComponent* parent, const tyxString& productId, const tyxString& partId,
                    bool& isConsignment);
