#pragma once
#include "SetupFixture.h"

#include "app/records/SchemaCreation.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/ModalAnswers.h"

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
        images = buildPictures();
        if (images.empty())
            images = folder + "/images";
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(images), utf8ToWide(folder + "/Vexa.ini"));
    }

    // The build's images folder, four levels above this program (build/tests/app/setup).
    static std::string buildPictures()
    {
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        const std::filesystem::path pictures =
            program.parent_path().parent_path().parent_path().parent_path() / "images";
        return !error && std::filesystem::exists(pictures / "add.gif", error) ? pictures.string() : std::string();
    }

    // Queues the answer of the next question box (AnswerYes, AnswerNo).
    static Step answer(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }

    std::string images;
};
