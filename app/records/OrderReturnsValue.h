#pragma once
#include "framework/core/tyxString.h"

// What the customer was credited for the goods brought back against an order: the sum over
// the active Returns rows of its lines of ReturnsRecord::computeValue, rounded to cents, so
// it is what those rows moved the balance by. false (out 0) when the rows cannot be read.
bool sumOrderReturnsValue(const tyxString& orderId, double& out);
