#pragma once
#include "SetupFixture.h"

#include "app/records/SchemaCreation.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/ModalAnswers.h"

#include <filesystem>
#include <string>
#include <vector>

// The setup fixture with the answers of question boxes.
class StoreListsFixture : public SetupFixture {
protected:
    // Queues the answer of the next question box (AnswerYes, AnswerNo).
    static Step answer(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }

};
