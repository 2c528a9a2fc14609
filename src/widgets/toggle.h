#pragma once

#include <string>

#include "engine/scene/component_type.h"
#include "widgets/touch_area.h"

namespace widgets {

/// A switch that a click flips. Of the toggles in one template that share a `group` only one is on, and a click cannot
/// switch that one off.
class Toggle final : public TouchArea {
public:
    bool GetValue() const { return value; }
    /// Does not call `onChange`: only the player's click does.
    void SetValue(bool isOn);

    void OnClick() override;

private:
    void OnBind(engine::Binder& binder) override;
    void OnCreate() override { ShowValue(); }

    void ShowValue();

    bool value = false;
    std::string group;
    engine::Ref<engine::Node> whenOn;
    engine::Ref<engine::Node> whenOff;
    engine::Handler onChange;

    std::vector<engine::Ref<Toggle>> m_Rivals;

    BOOST_DESCRIBE_CLASS(Toggle, (TouchArea), (), (), (value, group, whenOn, whenOff, onChange))
};

}  // namespace widgets
