#pragma once
#include "framework/core/tyxString.h"

class IDatabase;

// The order lines the kitchen still has to prepare: those whose FullfilledQuantity is empty or below
// OrderQuantity, of orders that are not voided, both rows active. The statements are shared by the kitchen
// screen and its benchmark; on SQLite a partial index holds exactly the open lines, so a table of a million
// lines is read at the cost of its few open ones.
class OpenOrderLines {
public:
    // The open lines, oldest change first, each with its order's number as OrderNumber. No parameters.
    static const tyxString& linesSelect();
    // OrderID, OrderDetailID and Description of the active add-ons of the open lines, the most recently changed
    // first. No parameters.
    static const tyxString& addOnsSelect();
    // Makes the partial index when missing (SQLite only; a server has no partial index).
    static int createIndex(IDatabase* database);

    // Marks one more unit of the stored line done, in one statement, never past its OrderQuantity, so marks made
    // meanwhile elsewhere are kept; then reads both quantities back. 0 when the line is gone or the database
    // refuses, with the reason.
    static int addFulfilledUnit(const tyxString& lineKey, double& orderQuantity, double& fulfilledQuantity,
                                tyxString& error);
};
