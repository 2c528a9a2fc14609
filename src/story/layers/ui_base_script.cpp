/*
 * Cuts a line's text into tokens and types them into one of two labels. UpdateUI stores the data
 * first, because the name, the box and the choice of label all read it, then fills m_TextQueue and
 * directs UpdateScript. That routine and FinishDirection empty the same queue through TypeToken,
 * so a skip carries on where the typing stands. Empty text hides the layer and calls back at once.
 */
#include "story/layers/ui_base_script.h"

#include "engine/scene/register.h"
#include "framework/text/text_manager.h"
#include "story/effects.h"

namespace Kelvarine {
namespace {

// A colour tag is a bracket, six hex digits and one closing character, as in [ff0000].
constexpr std::size_t kCOLOR_DIGITS = 6;

/// Where the UTF-8 character that starts at `start` ends.
std::size_t CharacterEnd(std::string_view text, std::size_t start) {
    // Bytes of the form 10xxxxxx continue a character, so the two bytes C3 A9 are taken as one.
    std::size_t end = start + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end;
}

}  // namespace

REGISTER_COMPONENT(UIBaseScript);

void UIBaseScript::DisposeObject() {
    // Typing reads m_Data to find its label, so it has to stop before the data goes.
    StopVNCoroutine();
    m_Data.reset();
    SLayer::DisposeObject();
}

void UIBaseScript::UpdateUI(const VNScriptData& data, int torsoCharacter, Action endCallback) {
    UpdateEndCallback(std::move(endCallback));
    m_Data = data;
    if (data.TEXT.empty()) {
        Hide();
        return ExecuteEndCallback();
    }

    Show();
    SplitText(data.TEXT);
    UpdateName();
    UpdateTalkBox();
    UpdateTorso(torsoCharacter);
    Direct(UpdateScript());
}

void UIBaseScript::FinishDirection() {
    if (!m_IsEnableDirection || !m_Data || m_Data->AUTO) return;
    while (!m_TextQueue.empty()) TypeToken();
    EndDirection();
}

void UIBaseScript::UpdateName() {
    // A NAME_CODE of 0 means no name, and hides the whole name plate.
    m_RootOfName->SetActive(m_Data->NAME_CODE != 0);
    if (m_Data->NAME_CODE != 0) m_LabelOfName->text = BundleText(m_Data->NAME_CODE);
}

void UIBaseScript::UpdateTalkBox() {
    const bool hasBox = m_Data->TYPE != VNScriptData::kTYPE::NoneTalkBox;
    if (hasBox) {
        const auto place = std::ranges::find(m_ListOfPosition, static_cast<int>(m_Data->TYPE), &VNScriptPosition::TYPE);
        // A type without an entry in the list puts the box at the origin.
        m_RootOfTalkBox->SetLocalPosition(place == m_ListOfPosition.end() ? Vec2{0} : place->POS);
    }
    m_RootOfTalkBox->SetActive(hasBox);
    m_LabelOfNoneTalkBoxScript->SetEnabled(!hasBox);
}

void UIBaseScript::UpdateTorso(int torsoCharacter) {
    // The torso picture is optional, and character 0 stands for none.
    if (m_TextureOfTorso) m_TextureOfTorso->SetEnabled(torsoCharacter != 0);
}

Label& UIBaseScript::GetLabelWithType() const {
    return m_Data->TYPE == VNScriptData::kTYPE::NoneTalkBox ? *m_LabelOfNoneTalkBoxScript : *m_LabelOfTalkBoxScript;
}

Routine UIBaseScript::UpdateScript() {
    UpdateLabel("");
    const float speed = VNEffects::OrDefault(m_Data->SPEED, 1);
    for (float clock = 0; !m_TextQueue.empty();) {
        // Types at most one token a frame and carries the spare time over. With frames of 0.02
        // seconds at speed 1, the clock reaches 0.04 on the second, types a token and keeps 0.015.
        clock += speed * Time::Delta();
        if (clock >= kTYPING_DELAY) {
            TypeToken();
            clock -= kTYPING_DELAY;
        }
        co_await NextFrame{};
    }
    co_await Seconds{kTYPING_END_DELAY};
}

void UIBaseScript::TypeToken() {
    GetLabelWithType().text += m_TextQueue.front();
    m_TextQueue.pop();
}

void UIBaseScript::SplitText(std::string_view text) {
    // Drops what an unfinished line left behind. Each token is at least one byte long, so the loop
    // below comes to an end.
    m_TextQueue = {};
    while (!text.empty()) text.remove_prefix(m_TextQueue.emplace(text.substr(0, TokenLength(text))).size());
}

std::size_t UIBaseScript::TokenLength(std::string_view text) {
    // Tags are typed whole, so that no half of one shows on screen: "[b]Hi" gives "[b]", "H" and
    // "i".
    if (text.front() != '[') return CharacterEnd(text, 0);

    for (const std::string_view tag : {text.substr(0, 3), text.substr(0, 4)}) {
        if (IsOpenSymbol(tag) || IsCloseSymbol(tag)) return tag.size();
    }
    const bool isColor = text.size() > 1 + kCOLOR_DIGITS &&
                         text.substr(1, kCOLOR_DIGITS).find_first_not_of("0123456789abcdefABCDEF") == text.npos;
    // CharacterEnd keeps the character after the digits whole, even if it has several bytes. A
    // bracket that opens no known tag is typed as an ordinary character.
    return isColor ? CharacterEnd(text, 1 + kCOLOR_DIGITS) : 1;
}

bool UIBaseScript::IsOpenSymbol(std::string_view code) {
    return code == "[b]" || code == "[i]" || code == "[u]" || code == "[s]";
}

bool UIBaseScript::IsCloseSymbol(std::string_view code) {
    return code == "[-]" || code == "[/b]" || code == "[/i]" || code == "[/u]" || code == "[/s]";
}

}  // namespace Kelvarine
