#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"
#include "framework/widgets/tyxOptionItem.h"

#include <cstdint>
#include <vector>

// The buttons of the options table's design mode ask the owning screen.
class tyxMultiOptionsTableListener {
public:
    virtual ~tyxMultiOptionsTableListener() = default;
    // May rename the group and change its flag in place; true applies them.
    virtual bool editGroup(tyxString& groupName, int* multipleChoice) = 0;
    virtual void addOption(const tyxString& groupName, int multipleChoice) = 0;
    // True removes the option's row.
    virtual bool deleteOption(const tyxString& groupName, const tyxString& key, const tyxString& optionId) = 0;
    virtual bool editOption(tyxString groupName, const tyxString& key, const tyxString& optionId) = 0;
};

// Named groups of options with prices: exactly one picked in a single-choice group, any
// number in a multiple-choice group. In design mode the headers carry "Edit Group" and
// "Add Selection", every option an editable price and, as set, "Delete" and "Edit".
class tyxMultiOptionsTable : public tyxComponent {
public:
    struct OptionGroup {
        tyxString name; // compared ignoring case
        int multipleChoice = 0;
    };
    struct OptionRow {
        tyxString groupName;
        int isHeader = 0;
        int multipleChoice = 0;
        tyxString id;
        tyxString caption;
        tyxString key;
        tyxString price; // two decimals when added; then what is typed in design mode
        tyxString note;
        int selected = 0;
        tyxRect rowRect;
        tyxRect priceRect;
        tyxRect addRect;
        tyxRect deleteRect;
        tyxRect editRect;
    };

    tyxMultiOptionsTable();
    ~tyxMultiOptionsTable() override;

    void setTitle(const tyxString& text);
    void setDesignMode(bool on);
    // Off: a list of checks without amounts (a choice that costs nothing shows no "0.00");
    // design mode shows them whatever this says.
    void setPricesShown(bool on) { pricesShown = on; }
    void setListener(tyxMultiOptionsTableListener* newListener, bool showDelete, bool showEdit);
    void addGroup(const tyxString& name, bool multipleChoice);
    void addOption(const tyxString& groupName, const tyxString& optionId, const tyxString& caption,
                   const tyxString& key, double price, bool selected, const tyxString& note);
    void removeGroup(const tyxString& name);
    void clear();
    int getOptionCount() const { return static_cast<int>(rows.size()); }
    int countGroupOptions(const tyxString& groupName) const;
    bool getOption(int index, tyxString& group, int& isHeader, tyxString& optionId, tyxString& caption,
                   tyxString& key, double& price, int& selected, tyxString& note) const;
    bool getSelectedGroup(tyxString& name, int& multipleChoice) const;
    void setMultiChoiceSelected(bool on);
    // Appends, in row order, the chosen options; the list is not emptied first.
    void getSelectedOptions(std::vector<tyxOptionItem>& out) const;

    const std::vector<OptionRow>& getRows() const { return rows; }
    int getFirstShown() const { return firstShown; }
    int getLastShown() const { return lastShown; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    int isScrollable() override { return 1; }
    std::int64_t getItemCount() override { return getOptionCount(); }
    std::int64_t getFirstVisibleItem() override { return firstShown; }
    int getVisibleItemCount() override { return rowsThatFit; }
    void scrollTo(std::int64_t first) override;

    // Event handlers.
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override; // another press
    void mouseWheel(MouseEvent& event) override;
    void keyTyped(KeyEvent& event) override;
    void keyDelete(KeyEvent& event) override;
    void keyBackspace(KeyEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyPageUp(KeyEvent& event) override;
    void keyPageDown(KeyEvent& event) override;

private:
    const OptionGroup* findGroup(const tyxString& name) const;
    bool canScroll() const;
    tyxString* editedPrice();
    void pressHeader(MouseEvent& event, int index);
    void pressOption(MouseEvent& event, int index);

    std::vector<OptionGroup> groups;
    std::vector<OptionRow> rows;
    int firstShown = 0;
    int lastShown = -1;
    int rowsThatFit = 0;
    int priceEditRow = -1;
    // The edited price is selected whole (by the click that starts the edit, or Ctrl+A):
    // what is typed next replaces it instead of being refused after its two decimals.
    int priceSelected = 0;
    tyxString selectedGroup;
    int showDelete = 0;
    int showEdit = 0;
    tyxMultiOptionsTableListener* listener = nullptr;
    int designMode = 0;
    bool pricesShown = true;
    LifetimeFlag lifetime;
};
