#pragma once
#include "tests/app/catalogue/CatalogueFixture.h"

#include "app/setup/SetupScreens.h"

// The store setup dialogs over the catalogue fixture's shop, with the setup folder installed
// too, as main installs it.
class SetupFixture : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        if (HasFatalFailure())
            return;
        installSetupScreens();
    }
};
