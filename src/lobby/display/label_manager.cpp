#include "lobby/display/label_manager.h"

#include <charconv>

#include "engine/core/time.h"
#include "widgets/label.h"

namespace game {
namespace {

/// 0 for a text that is not a number.
int ReadNumber(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

Routine Count(Ref<Label> label, int dest, float duration) {
    const int src = ReadNumber(label->text);
    for (float time = 0, share = 0; share < 1;) {
        co_await NextFrame{};
        if (!label) break;
        time += Time::Delta();
        share = time < duration ? time / duration : 1;
        label->text = std::to_string(ToInt(Lerp<double>(src, dest, share)));
    }
}

}  // namespace

void LabelManager::PlayNumberEffect(kLABEL type, Label& label, int dest, float duration) {
    RoutineHandle& count = m_Dic[type];
    count.Stop();
    count = StartRoutine(Count(&label, dest, duration));
}

void LabelManager::DisposeObject() {
    m_Dic.clear();
    SingletonGameObject::DisposeObject();
}

}  // namespace game
