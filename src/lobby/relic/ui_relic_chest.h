#pragma once

#include "data/records/item_records.h"
#include "framework/core/s_object.h"
#include "widgets/forward.h"

namespace engine {
class Animation;
}
namespace game {
using namespace Kelvarine;

/// Tells what a chest may hold, for as long as it is pressed.
class UIRelicChestInfo final : public SObject {
public:
    void UpdateUI(ChestInfoData::kGRADE grade);
    void OnPress(bool isPressed) override { m_RootOfInfo->SetActive(isPressed); }
    void DisposeObject() override {}

private:
    Ref<Node> m_RootOfInfo;
    Ref<Sprite> m_SpriteOfInfo;
    Ref<Label> m_LabelOfExplain;

    BOOST_DESCRIBE_CLASS(UIRelicChestInfo, (SObject), (), (), (m_RootOfInfo, m_SpriteOfInfo, m_LabelOfExplain))
};

/// The chests and the keys of one grade. It rattles while there is one of each, and a touch then opens one.
class UIRelicChest final : public SObject {
public:
    void UpdateUI(ChestInfoData::kGRADE grade);
    void UpdateUI();
    void DisposeObject() override { ReturnToPool(); }

    void OnTouchOpenChest();
    void OnTouchPlus();

private:
    void UpdateChestCount();
    void UpdateKeyCount();
    void CheckAnimation();

    Ref<Sprite> m_SpriteOfAlcove;
    Ref<Label> m_LabelOfName;
    Ref<Sprite> m_SpriteOfChest;
    Ref<Label> m_LabelOfChestCount;
    Ref<Sprite> m_SpriteOfKey;
    Ref<Label> m_LabelOfKeyCount;
    Ref<engine::Animation> m_Animation;
    Ref<Node> m_RootOfTouch;
    Ref<UIRelicChestInfo> m_RelicChestInfo;
    ChestInfoData::kGRADE m_Grade{};

    BOOST_DESCRIBE_CLASS(UIRelicChest, (SObject), (OnTouchOpenChest, OnTouchPlus), (),
                         (m_SpriteOfAlcove, m_LabelOfName, m_SpriteOfChest, m_LabelOfChestCount, m_SpriteOfKey,
                          m_LabelOfKeyCount, m_Animation, m_RootOfTouch, m_RelicChestInfo))
};

}  // namespace game
