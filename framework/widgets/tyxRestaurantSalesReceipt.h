#pragma once
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/TranslatedCaption.h"
#include "framework/ui/tyxComponent.h"
#include "framework/widgets/ReceiptLine.h"
#include "framework/widgets/ReceiptTextLine.h"

#include <vector>

// The order ticket of the sale screen: main lines with their add-on lines, the order's
// texts, tip and surcharge, and totals kept up to date after every change. It paints
// itself with its own scroll arrows, takes clicks, wheel and keys, and prints the
// customer receipt and the kitchen ticket.
//
// Pricing is the order record's: a main line is charged quantity less returned times
// (price + the sum of its add-ons' prices), taxed and discounted as one (priceLine), with
// prices, rates and add-on prices taken as their stored columns keep them. Add-on lines
// add nothing on their own. Subtotal, tax and discount are rounded to cents.
//
// Files: lines and totals here, painting and input in ...Paint.cpp, the receipt in
// ...Receipt.cpp, the kitchen ticket in ...Kitchen.cpp.
class tyxRestaurantSalesReceipt : public tyxComponent {
public:
    tyxRestaurantSalesReceipt();
    ~tyxRestaurantSalesReceipt() override;

    // Lines. An index is 0-based; a bad index is ignored or answered with empty values.
    int insertLine(int index, int quantity, const tyxString& name, double unitPrice, int kitchenExcluded);
    int addLine(int quantity, const tyxString& name, double unitPrice, int kitchenExcluded);
    // -1 when no main line has the parent id.
    int insertAddOnLine(const tyxString& name, const tyxString& priceText, int parentLineId, int kitchenExcluded,
                        int addOnTag);
    int addAddOnLine(const tyxString& name, const tyxString& priceText, int parentLineId, int kitchenExcluded,
                     int addOnTag);
    bool removeLine(int index);
    void clear();
    void getLineCount(int& count) const;
    int getLineCount() const { return static_cast<int>(lines.size()); }
    int getLineId(int index) const;
    int getLineParentId(int index) const;
    int isAddOnLine(int index) const;
    int getSelectedLine() const;
    void setSelectedLine(int index);

    // Line fields.
    void setLineUid(int index, const tyxString& text);
    void setLineProductId(int index, const tyxString& text);
    void setLineSku(int index, const tyxString& text);
    void setLineSerialNumber(int index, const tyxString& text);
    void setLineName(int index, const tyxString& text);
    void setLineEmployee(int index, const tyxString& key, const tyxString& name);
    void setLineCategory(int index, const tyxString& key, const tyxString& text);
    void setLineSpareCount(int index, int count);
    void setLineReturnedQuantity(int index, int quantity);
    void setLinePrintedToKitchenQuantity(int index, int quantity);
    void setLinePrice(int index, double price);
    void setLineTaxes(int index, int isTaxExempt, int vatIncluded, double vatAmountPerUnit, double tax1Rate,
                      double tax2Rate, double tax3Rate);
    void setLineDiscountRate(int index, double percent);
    void setLineProductText(int index, const tyxString& text);
    void setLineDate(int index, const tyxString& text);
    void setLineChangeDate(int index, const tyxString& text);
    void setLineTime(int index, const tyxString& text);
    void setLineSeatNumber(int index, const tyxString& text);
    void setLineProperty(int index, const tyxString& name, const tyxString& value);

    void getLineUid(int index, tyxString& out) const;
    void getLineProductId(int index, tyxString& out) const;
    void getLineSku(int index, tyxString& out) const;
    void getLineSerialNumber(int index, tyxString& out) const;
    void getLineName(int index, tyxString& out) const;
    void getLineSeatNumber(int index, tyxString& out) const;
    void getLineEmployee(int index, tyxString& key, tyxString& name) const;
    void getLineCategory(int index, tyxString& key, tyxString& text) const;
    void getLineQuantity(int index, int& out) const;
    void getLinePrintedToKitchenQuantity(int index, int& out) const;
    void getLinePrice(int index, double& out) const;
    void getLineDiscountRate(int index, double& out) const;
    // taxAmount: a main line's tax with its add-ons', unrounded; 0 for an add-on line.
    void getLineTaxes(int index, int& isTaxExempt, int& vatIncluded, double& vatAmountPerUnit, double& tax1Rate,
                      double& tax2Rate, double& tax3Rate, double& taxAmount) const;
    bool getLineProperty(int index, const tyxString& name, tyxString& value) const;

    // Quantity of the selected line; false when refused.
    bool incrementSelectedQuantity();
    bool decrementSelectedQuantity();

    // The order.
    void setDiscountRateForAllLines(double percent);
    void setTip(double value, bool isPercent, const tyxString& label);
    void getTip(double& value, int& isPercent, double& amount, tyxString& label);
    void setSurcharge(double value, bool isPercent);
    void getSurcharge(double& value, int& isPercent, double& amount);
    void recalculateTotals();
    void getTotals(double& subtotalOut, double& taxOut, double& discountOut, double& tip, double& surcharge,
                   double& total);
    void setPaymentAmount(const tyxString& text) { paymentAmount = text; }
    void setRefundAmount(const tyxString& text) { refundAmount = text; }
    void setOrderNumber(const tyxString& text);
    void setOrderStatus(const tyxString& text);
    const tyxString& getOrderNumber() const { return orderNumber; }
    const tyxString& getOrderStatus() const { return orderStatus; }
    const tyxString& getCustomerName() const { return customerName; }
    void setEmployee(const tyxString& key, const tyxString& name);
    void setCustomer(const tyxString& key, const tyxString& displayName, const tyxString& firstName,
                     const tyxString& lastName, const tyxString& telephone, const tyxString& addressLine1,
                     const tyxString& addressLine2, const tyxString& extra1, const tyxString& extra2,
                     const tyxString& email);
    // The table printed on the kitchen ticket after "Table: ".
    void setTableText(const tyxString& text) { tableText = text; }
    void addHeaderLine(const tyxString& text, int textAlignment);
    void addFooterLine(const tyxString& text, int textAlignment);
    void setReturnedColumnVisible(bool visible);
    void setCheckColumnVisible(bool visible);
    bool isCheckColumnVisible() const { return checkColumnVisible != 0; }
    void markModified() { modified = 1; }
    void clearModified() { modified = 0; }
    int isModified() const { return modified; }

    // False when the printer could not be opened or the document or a page was refused.
    bool printReceipt();
    bool printKitchenTicket();

    // Layout of the last paint.
    const ReceiptLine* getLine(int index) const;
    int getFirstVisibleLine() const { return firstVisibleLine; }
    int getLastVisibleLine() const { return lastVisibleLine; }
    int getVisibleLineCount() const { return visibleLineCount; }
    const tyxRect& getUpArrowRect() const { return upArrowRect; }
    const tyxRect& getDownArrowRect() const { return downArrowRect; }
    // Whether the arrows were drawn dark (there are lines beyond them).
    bool isUpArrowActive() const { return firstVisibleLine > 0; }
    bool isDownArrowActive() const { return lastVisibleLine < getLineCount() - 1; }

    // Event handlers.
    void paint(tyxDrawable* drawable, const tyxRect& area) override;
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void mouseWheel(MouseEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyPageUp(KeyEvent& event) override;
    void keyPageDown(KeyEvent& event) override;
    void keyHome(KeyEvent& event) override;
    void keyEnd(KeyEvent& event) override;

private:
    // What one main line charges, from its stored-form figures.
    struct LineCharge {
        double amount = 0; // quantity x (price + add-ons per unit); 0 when that is not above 0
        double tax = 0;
        double discount = 0;
        double addOnsPerUnit = 0;
    };

    bool isValidIndex(int index) const { return index >= 0 && index < getLineCount(); }
    ReceiptLine* lineAt(int index);
    const ReceiptLine* lineAt(int index) const;
    // Index of the main line with that id, -1 when none.
    int findMainLine(int lineId) const;
    // Sum of the add-ons' prices per main line id, each price as its row stores it.
    std::vector<double> addOnsPerUnitByLine() const;
    LineCharge chargeOf(const ReceiptLine& line, int quantity, double addOnsPerUnit) const;
    // The amount a row shows at the given main-line quantity, so a line's rows add up to
    // what it charges: a main row its own part, an add-on row its price times that quantity.
    double rowAmount(int index, bool netOfReturns) const;
    void changedLine(int index, bool totals, bool paint = true);
    void fireChange();
    double totalAmount() const { return tax + subtotal + tipAmount + surchargeAmount - discount; }

    // Painting helpers.
    void paintTotals(tyxDrawable& drawable, const tyxRect& list, int top, int& edge);
    void paintRow(tyxDrawable& drawable, int index, int y, int lineHeight, const tyxRect& list, int returnedX,
                  int amountX);
    void pressAt(int x, int y);
    void askDelete(int index);

    int nextLineId = 1;
    std::vector<ReceiptTextLine> headerLines;
    std::vector<ReceiptLine> lines;
    std::vector<ReceiptTextLine> footerLines;
    int modified = 0;
    tyxString employeeId;
    tyxString employeeName;
    tyxString customerId;
    tyxString customerName;
    tyxString customerFirstName;
    tyxString customerLastName;
    tyxString customerTelephone;
    tyxString customerAddressLine1;
    tyxString customerAddressLine2;
    tyxString customerExtra1;
    tyxString customerExtra2;
    tyxString customerEmail;
    tyxString orderNumber;
    tyxString orderStatus;
    // The row buttons' captions as shown, kept between paints (every row draws them).
    TranslatedCaption minusCaption, plusCaption, removeCaption;
    tyxString tableText;
    int returnedColumnVisible = 1;
    int checkColumnVisible = 1;
    int firstVisibleLine = 0;
    int lastVisibleLine = -1;
    int selectedLine = 0;
    int visibleLineCount = 0;
    int wheelRemainder = 0;
    tyxRect upArrowRect;
    tyxRect downArrowRect;
    double tipValue = 0;
    int tipIsPercent = 0;
    tyxString tipLabel;
    double surchargeValue = 0;
    int surchargeIsPercent = 0;
    double tipAmount = 0;
    double surchargeAmount = 0;
    double subtotal = 0;
    double tax = 0;
    double discount = 0;
    tyxString paymentAmount = u"0.00";
    tyxString refundAmount = u"0.00";
    // Per line, from the last totals: a main line's add-ons per unit (0 on add-on lines).
    std::vector<double> addOnsPerUnit;
    LifetimeFlag lifetime;
};
