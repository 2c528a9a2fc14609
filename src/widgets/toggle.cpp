/*
 * Keeps a toggle's value, the two nodes that picture it and its rivals of the same group in step,
 * calling onChange after a click alone.
 */
#include "widgets/toggle.h"

#include "engine/scene/register.h"

namespace widgets {

REGISTER_COMPONENT(Toggle);

void Toggle::SetValue(bool isOn) {
    value = isOn;
    ShowValue();
    // Switching off ends here, so the calls on the rivals below go one level deep and cannot come
    // back.
    if (!isOn) return;
    for (Toggle* rival : m_Rivals) {
        if (rival) rival->SetValue(false);
    }
}

void Toggle::OnClick() {
    if (value && !group.empty()) return;
    SetValue(!value);
    onChange();
}

void Toggle::OnBind(engine::Binder& binder) {
    TouchArea::OnBind(binder);
    if (group.empty()) return;
    for (Toggle* other : binder.Root().GetComponentsInChildren<Toggle>()) {
        if (other != this && other->group == group) m_Rivals.emplace_back(other);
    }
}

void Toggle::ShowValue() {
    if (whenOn) whenOn->SetActive(value);
    if (whenOff) whenOff->SetActive(!value);
}

}  // namespace widgets
