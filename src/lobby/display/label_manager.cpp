/*
 * Runs the counts frame by frame: PlayNumberEffect files a Count under its counter, replacing one
 * under way, and FrameStep moves each on and drops those that are done or have lost their label.
 */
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
    // The whole text has to parse. "1,200" stops at the comma, so it gives 0 and not 1.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

void LabelManager::PlayNumberEffect(kLABEL type, Label& label, int dest, float duration) {
    m_Dic.insert_or_assign(type, Count{&label, ReadNumber(label.text), dest, duration});
}

void LabelManager::FrameStep() {
    for (auto count = m_Dic.begin(); count != m_Dic.end();)
        count = count->second.Step() ? std::next(count) : m_Dic.erase(count);
}

bool LabelManager::Count::Step() {
    if (!label) return false;
    time += Time::Delta();
    // A duration of 0 is never divided by: the share is 1 and the first step shows `dest`.
    const float share = time < duration ? time / duration : 1;
    // A float would round whole numbers above 16,777,216, hence the double.
    label->text = std::to_string(ToInt(Lerp<double>(src, dest, share)));
    return share < 1;
}

void LabelManager::DisposeObject() {
    m_Dic.clear();
    SingletonGameObject::DisposeObject();
}

}  // namespace game
