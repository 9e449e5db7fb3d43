#pragma once
#include "app/modules/service/RepairOrderFields.h"
#include "app/modules/service/ServiceDeskEntry.h"

// The jewelry store's repair order: a customer's item taken in with a telephone, an
// estimate and a deposit, its status and its return to the owner. Opened with an order
// number (empty for a new order) and the customer the opener has selected.
class App_GeneralRepair : public ServiceDeskEntry {
public:
    App_GeneralRepair(const tyxString& orderNumber, const tyxString& customer);

    bool loadRepairOrder(const tyxString& number) { return loadDocument(number); }

    RepairOrderFields& getRepairFields() { return repair; }

protected:
    void layOut(tyxFormLayout& layout) override;
    bool loadDocument(const tyxString& number) override;
    Stored storeDocument(tyxString& error) override;
    void printReceipt(const tyxString& number) override;
    std::vector<tyxComponent*> entryControls() override;

private:
    RepairOrderFields repair;
};
