#pragma once
#include "app/modules/service/RepairOrderFields.h"
#include "app/modules/service/ServiceDeskEntry.h"
#include "framework/ui/tyxCheckBox.h"

// The cellular store's repair order: a customer's phone with its carrier, IMEI, number and
// pass code, an estimate, a deposit, its status and its return to the owner. The pass code
// shows as stars until "Show" is checked; the table keeps it only enciphered.
class App_RepairOrderDialog : public ServiceDeskEntry {
public:
    explicit App_RepairOrderDialog(const tyxString& orderNumber);

    bool loadRepairOrder(const tyxString& number) { return loadDocument(number); }

    tyxTextField& getImeiField() { return imeiField; }
    tyxTextField& getPassCodeField() { return passCodeField; }
    tyxCheckBox& getShowBox() { return showBox; }
    RepairOrderFields& getRepairFields() { return repair; }

protected:
    void layOut(tyxFormLayout& layout) override;
    bool loadDocument(const tyxString& number) override;
    Stored storeDocument(tyxString& error) override;
    void printReceipt(const tyxString& number) override;
    std::vector<tyxComponent*> entryControls() override;
    void otherAction(ActionEvent& event) override;

private:
    tyxTextField imeiField;
    tyxTextField passCodeField;
    tyxCheckBox showBox;
    RepairOrderFields repair;
};
