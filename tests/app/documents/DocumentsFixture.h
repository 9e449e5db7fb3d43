#pragma once
#include "tests/app/catalogue/CatalogueFixture.h"

#include "app/dashboards/ScreenOpeners.h"
#include "app/documents/DocumentScreens.h"

// The customer documents' screens over a fresh shop database on the headless backend, with
// the folders up to this one installed as main installs them.
class DocumentsFixture : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        if (HasFatalFailure())
            return;
        installDocumentScreens();
    }

    void TearDown() override
    {
        clearScreenOpeners();
        CatalogueFixture::TearDown();
    }
};
