#pragma once
#include "tests/app/records/RecordsFixture.h"

#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"

#include <string>
#include <vector>

// The records fixture's fresh SQLite file as the application's database, on the headless
// backend. A box with no queued answer is recorded as "caption: text" in unansweredBoxes
// (a test that expects none checks the list is empty).
class ShellFixture : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(native::initialize(native::BackendKind::headless));
        native::clearModalAnswers();
        native::setUnexpectedBoxHandler([this](const std::string& text) { unansweredBoxes.push_back(text); });
    }

    void TearDown() override
    {
        EXPECT_EQ(native::pendingModalAnswers(), 0) << "answers left unused";
        native::clearModalAnswers();
        native::setUnexpectedBoxHandler([](const std::string& text) { ADD_FAILURE() << "unexpected box: " << text; });
        native::shutdown();
        RecordsFixture::TearDown();
    }

    std::vector<std::string> unansweredBoxes;
};
