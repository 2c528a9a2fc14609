/*
 * Shows a story line's characters, each in a slot taken from a pool. The layer gives back the old
 * slots, fills new ones and passes the list to WaitForSlots. A slot sets its pictures and
 * position, then runs one routine that calls Pose with a rising share; m_IsProgress stays true
 * until it ends. Finishing early stops the routine and calls Pose with 1.
 */
#include "story/layers/ui_base_character.h"

#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/util/text_extension.h"

namespace Kelvarine {
namespace {

using namespace VNEffects;
using kEFFECT = VNCharacterData::kEFFECT;

/// Without an entry the node stays where it is.
void Place(Node& node, const std::vector<VNCharacterPosition>& places, int code) {
    const auto place = std::ranges::find(places, code, &VNCharacterPosition::CODE);
    if (place != places.end()) node.SetLocalPosition(place->POS);
}

}  // namespace

REGISTER_COMPONENT(UIBaseCharacterSlot);
REGISTER_COMPONENT(UIBaseCharacter);

// The slot goes back to the pool for another character, so its textures, tint, scale and data are
// cleared first.
void UIBaseCharacterSlot::DisposeObject() {
    m_Coroutine.Stop();
    for (Picture* picture : {m_TextureOfBody.Get(), m_TextureOfFace.Get()}) {
        picture->texture = nullptr;
        MakePlain(*picture);
    }
    m_Data.reset();
    m_IsProgress = false;
    ReturnToPool();
}

void UIBaseCharacterSlot::UpdateUI(const VNCharacterData& data) {
    m_Data = data;
    m_IsProgress = true;
    UpdateBody();
    UpdateFace();
    Show();
    UpdatePosition();
    UpdateEffect();
}

void UIBaseCharacterSlot::FinishDirection() {
    m_Coroutine.Stop();
    // Pose reads the data, so the reset has to follow it. A second call then leaves the pictures
    // alone.
    if (m_Data) Pose(1);
    m_Data.reset();
    m_IsProgress = false;
}

void UIBaseCharacterSlot::UpdateBody() {
    UpdatePicture(*m_TextureOfBody, std::to_string(m_Data->CODE), m_ListOfBodyPosition);
}

void UIBaseCharacterSlot::UpdateFace() {
    UpdatePicture(*m_TextureOfFace, Format("{0}_{1}", m_Data->CODE, m_Data->FACE), m_ListOfFacePosition);
}

void UIBaseCharacterSlot::UpdatePicture(Picture& picture, const std::string& name,
                                        const std::vector<VNCharacterPosition>& offsets) {
    // A picture that is already up keeps its alpha and place; the steps below are for a new one
    // only.
    if (Shows(picture, name)) return;
    picture.texture = LoadPicture(kBUNDLE_NAME, kBUNDLE_PATH, name);
    picture.alpha = 1;
    picture.MakePixelPerfect();
    Place(picture.GetNode(), offsets, m_Data->CODE);
}

void UIBaseCharacterSlot::UpdatePosition() {
    // In this table CODE holds a position, while the body and face tables are searched by the
    // character's code.
    Place(GetNode(), m_ListOfPosition, static_cast<int>(m_Data->POSITION));
}

void UIBaseCharacterSlot::UpdateEffect() {
    m_Coroutine.Stop();
    // A line without a defined effect counts as finished at once, and no routine is started for
    // it.
    m_IsProgress = m_Data->EFFECT != kEFFECT::None && HasDefinedEffect(*m_Data);
    if (m_IsProgress) m_Coroutine = StartRoutine(PlayEffect());
}

Routine UIBaseCharacterSlot::PlayEffect() {
    if (m_Data->EFFECT == kEFFECT::FadeIn) Pose(0);
    co_await Over(OrDefault(m_Data->DURATION, kDURATION), [this](float share) { Pose(share); });
    m_IsProgress = false;
}

// The result depends on the share and not on earlier calls, so a skip can go straight to 1. At a
// share of 0.25, FadeOut gives an alpha of 0.75 and FadeIn 0.25.
void UIBaseCharacterSlot::Pose(float share) {
    Node& body = m_TextureOfBody->GetNode();
    switch (m_Data->EFFECT) {
        case kEFFECT::FadeOut: m_TextureOfBody->alpha = m_TextureOfFace->alpha = 1 - share; break;
        case kEFFECT::FadeIn: m_TextureOfBody->alpha = m_TextureOfFace->alpha = share; break;
        case kEFFECT::ZoomIn: body.SetLocalScale(Vec2{Lerp(1.f, kZOOM_IN_SCALE, share)}); break;
        case kEFFECT::ZoomOut: body.SetLocalScale(Vec2{Lerp(kZOOM_IN_SCALE, 1.f, share)}); break;
        case kEFFECT::None: break;
    }
}

void UIBaseCharacter::Initialization() {
    SLayer::Initialization();
    PoolManager::Instance().Create<UIBaseCharacterSlot>(m_PathOfCharacterPrefab, 1);
}

void UIBaseCharacter::DisposeObject() {
    GameManager::DisposeObjectList(m_List);
    SLayer::DisposeObject();
}

void UIBaseCharacter::Hide() {
    SLayer::Hide();
    GameManager::DisposeObjectList(m_List);
}

void UIBaseCharacter::UpdateUI(const std::vector<VNCharacterData>& list, Action endCallback) {
    UpdateEndCallback(std::move(endCallback));
    if (list.empty()) {
        Hide();
        return ExecuteEndCallback();
    }

    // The old slots go back before new ones are popped, so the pool can hand them out again.
    GameManager::DisposeObjectList(m_List);
    Show();
    for (const VNCharacterData& data : list) {
        if (data.POSITION == VNCharacterData::kPOSITION::Torso) continue;
        // When the pool gives no slot, that character is left out and the rest are still shown.
        if (auto* slot = PoolManager::Instance().Pop<UIBaseCharacterSlot>(&GetNode())) {
            slot->UpdateUI(data);
            m_List.emplace_back(slot);
        }
    }
    Direct(WaitForSlots(m_List));
}

void UIBaseCharacter::FinishDirection() {
    if (!m_IsEnableDirection) return;
    for (UIBaseCharacterSlot* slot : m_List) {
        if (slot) slot->FinishDirection();
    }
    EndDirection();
}

}  // namespace Kelvarine
