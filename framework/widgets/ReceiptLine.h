#pragma once
#include "framework/core/tyxProperty.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"

#include <cstdint>
#include <vector>

// One line of an order ticket: a main line, or an add-on line that belongs to the main
// line named by parentLineId. The rectangles are the row and its cells as last painted.
struct ReceiptLine {
    std::int32_t lineId = -1;
    std::int32_t parentLineId = -1;
    std::int32_t isAddOn = 0;
    std::int32_t addOnTag = 0;
    std::int32_t kitchenExcluded = 1;
    tyxString uid;
    tyxString productId;
    tyxString sku;
    tyxString serialNumber;
    tyxString name;
    tyxString employeeId;
    tyxString employeeName;
    tyxString categoryId;
    tyxString categoryText;
    std::int32_t spareCount = 0;
    std::int32_t quantity = 0;
    std::int32_t returnedQuantity = 0;
    std::int32_t printedToKitchenQuantity = 0;
    double unitPrice = 0;
    std::int32_t isTaxExempt = 0;
    std::int32_t vatIncluded = 0;
    double vatAmountPerUnit = 0;
    double tax1Rate = 0;
    double tax2Rate = 0;
    double tax3Rate = 0;
    double discountRate = 0;
    tyxString productText;
    tyxString lineDate;
    tyxString lineTime;
    tyxString changeDate;
    tyxString seatOrCheckNo = u"1";
    std::vector<tyxProperty> properties;
    tyxRect rowRect;
    tyxRect returnedCellRect;
    tyxRect checkCellRect;
    tyxRect minusButtonRect;
    tyxRect plusButtonRect;
    tyxRect quantityCellRect;
    tyxRect deleteButtonRect;
};
