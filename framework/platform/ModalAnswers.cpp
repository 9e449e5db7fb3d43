#include "framework/platform/ModalAnswers.h"

#include "framework/platform/detail/WindowSystem.h"

namespace native {

using detail::WindowSystem;

void pushModalAnswer(ModalAnswer answer)
{
    WindowSystem::instance().answers.push_back(std::move(answer));
}

void clearModalAnswers()
{
    WindowSystem::instance().answers.clear();
}

int pendingModalAnswers()
{
    return static_cast<int>(WindowSystem::instance().answers.size());
}

bool takeModalAnswer(const std::string& text, ModalAnswer& answer)
{
    WindowSystem& system = WindowSystem::instance();
    if (system.answers.empty()) {
        if (system.unexpectedBox)
            system.unexpectedBox(text);
        return false;
    }
    answer = std::move(system.answers.front());
    system.answers.pop_front();
    return true;
}

void setUnexpectedBoxHandler(UnexpectedBoxHandler handler)
{
    WindowSystem::instance().unexpectedBox = std::move(handler);
}

} // namespace native
