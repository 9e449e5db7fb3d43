#pragma once
#include "framework/core/tyxString.h"

#include <cstdint>

// The product identity of the running program: application name (names the data folder),
// the maker's texts, the edition text (names the settings, database and log files and
// selects the business kind) and the order-fulfilment switch. One build serves all eight
// editions; screens ask the predicates below.
class App_Software {
public:
    // The one instance, created on first use with the maker's texts and no edition.
    static App_Software* instance();

    App_Software();
    App_Software(const App_Software&) = delete;
    App_Software& operator=(const App_Software&) = delete;
    virtual ~App_Software() = default;

    tyxString getApplicationName() const { return applicationName; }
    tyxString getMakerName() const { return makerName; }
    tyxString getWebAddress() const { return webAddress; }
    tyxString getSupportEmail() const { return supportEmail; }
    tyxString getAddressLine() const { return addressLine; }
    tyxString getCityLine() const { return cityLine; }
    tyxString getEdition() const { return edition; }

    void setApplicationName(const tyxString& name) { applicationName = name; }
    // The only writer of the edition: start-up calls it before any path is built.
    void setWholesaleEdition();
    // Start-up's choice of one of the eight edition texts (ignoring case; the canonical
    // text is stored). False, and nothing changed, for any other text.
    bool selectEdition(const tyxString& text);
    // The eight edition texts, in the order of the edition tests below.
    static const char16_t* const* editionTexts(int& count);
    // Tests reach the other editions through this; the program never calls it.
    void setEditionForTesting(const tyxString& text) { edition = text; }

    void setFulfilmentEnabled(std::int32_t enabled) { fulfilmentEnabled = enabled; }
    std::int32_t isFulfilmentEnabled() const { return fulfilmentEnabled; }

    // Edition tests; the edition text is compared ignoring case.
    bool isCellular() const;
    bool isGasStation() const;
    bool isRetail() const;
    bool isJewelry() const;
    bool isRestaurant() const;
    bool isSalon() const;
    bool isRental() const;
    bool isWholesale() const;

    // The canonical text of the first true test (cellular, gas station, retail, jewelry,
    // wholesale, restaurant, salon, rental); the maker's name when none is.
    tyxString getEditionName() const;

private:
    bool editionIs(const char16_t* text) const { return edition.equalsIgnoreCase(text); }

    tyxString applicationName;
    tyxString makerName;
    tyxString webAddress;
    tyxString supportEmail;
    tyxString addressLine;
    tyxString cityLine;
    tyxString edition;
    std::int32_t fulfilmentEnabled = 0;
};

// Copies the file and fails, leaving the target untouched, when the target exists.
// Paths are UTF-8 inside tyxString.
bool copyFileIfAbsent(const tyxString& from, const tyxString& to);
// The same; reason is left empty.
bool copyFileIfAbsent(const tyxString& from, const tyxString& to, tyxString& reason);
