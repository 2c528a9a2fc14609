#pragma once

#include <string>
#include <utility>

#include "engine/scene/register.h"

/// Notes what it is told by fingers, buttons, tweens and clips.
class Witness final : public engine::Component {
public:
    /// The words noted since the last call.
    std::string Take() { return std::exchange(m_Heard, {}); }

    void OnPress(bool isPressed) override { Note(isPressed ? "press" : "release"); }
    void OnDrag(engine::Vec2) override { Note("drag"); }
    void OnClick() override { Note("click"); }

    void First() { Note("first"); }
    void Second() { Note("second"); }
    void Hide() { GetNode().SetActive(false); }
    void Vanish() { GetNode().Destroy(); }

private:
    void Note(const char* word) { m_Heard.append(m_Heard.empty() ? "" : " ").append(word); }

    std::string m_Heard;

    BOOST_DESCRIBE_CLASS(Witness, (engine::Component), (First, Second, Hide, Vanish), (), ())
};

REGISTER_COMPONENT(Witness);
