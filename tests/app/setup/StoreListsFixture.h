#pragma once
#include "SetupFixture.h"

#include "app/records/SchemaCreation.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/ModalAnswers.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The setup fixture over a shop database made by createAllTables, with the build's pictures
// as the images folder when there are any.
class StoreListsFixture : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(createAllTables(database.get()));
        const char* build = std::getenv("VEXA_BUILD_DIR");
        const std::string pictures = build ? std::string(build) + "/images" : std::string();
        images = !pictures.empty() && std::filesystem::exists(pictures + "/add.gif") ? pictures : folder + "/images";
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(images), utf8ToWide(folder + "/Vexa.ini"));
    }

    // Queues the answer of the next question box (AnswerYes, AnswerNo).
    static Step answer(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }

    std::string images;
};
