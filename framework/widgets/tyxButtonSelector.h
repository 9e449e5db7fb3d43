#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

#include <vector>

// A segmented bar of equally wide buttons of which one is selected once the first entry
// exists. Picking another raises one ActionEvent: command = the entry's value, id = the
// value read as a number, text = the caption.
class tyxButtonSelector : public tyxComponent {
public:
    struct Entry {
        tyxString caption;
        tyxString value;
        tyxRect rect; // where the last paint drew it; the click area
    };

    tyxButtonSelector();
    ~tyxButtonSelector() override;

    // An empty value adds nothing; the first entry becomes the selected one.
    void addOption(const tyxString& caption, const tyxString& value);
    // Both outputs emptied first; false while nothing is selected.
    bool getSelected(tyxString& caption, tyxString& value) const;

    const std::vector<Entry>& getEntries() const { return entries; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

    // Event handlers.
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override; // another press
    void focusGained(FocusEvent& event) override;
    void focusLost(FocusEvent& event) override;

private:
    std::vector<Entry> entries;
    int selected = -1;
};
