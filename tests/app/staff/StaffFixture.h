#pragma once
#include "tests/app/documents/DocumentsFixture.h"

#include "app/staff/StaffScreens.h"

// The staff screens over a fresh shop database on the headless backend, with the folders
// up to this one installed as main installs them.
class StaffFixture : public DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        if (HasFatalFailure())
            return;
        installStaffScreens();
    }
};
