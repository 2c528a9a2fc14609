#pragma once

#include "data/enumerations.h"
#include "data/notifications.h"
#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

class UIChapterSlot;
class UIQuestProgress;

/// The lobby's first tab. It shows one stage at a time and starts a run on it, plainly or through the offer of a buff
/// for a video. Around that stand the ways to the quests, the settings, the offerwall and the no-ads product.
class UIChapter final : public SLayer {
public:
    using kNOTIFY = kCHAPTER_NOTIFY;

    void Initialization() override;
    /// Always comes back to the player's own stage.
    void Show() override;
    void Notify(EnumValue value) override;

    void OnTouchStart();
    void OnTouchAutoSkill() { Offer(kRUN_BUFF::AutoSkill); }
    void OnTouchSkillBoost() { Offer(kRUN_BUFF::SkillBoost); }
    void OnTouchPrevStage() { Browse(-1); }
    void OnTouchNextStage() { Browse(1); }
    void OnTouchBuyNoAds();
    void OnTouchOfferwall();
    void OnTouchQuest();
    void OnTouchSetting();

private:
    void Offer(kRUN_BUFF buff) const;
    void Browse(int step);
    void ShowTweenStage(float tx);
    void TakeChapterSlot();

    void UpdateStageName();
    void UpdateChangeButton();
    void UpdateBuff(bool isPlayable);
    void UpdateNoAdsPrice();

    /// From 1 to one past the last stage, which is a page that promises more.
    int m_StageNo = 1;
    kRUN_BUFF m_Buff = kRUN_BUFF::None;
    Lease<UIChapterSlot> m_ChapterSlot;

    Ref<Node> m_TransOfChapter;
    Ref<Label> m_LabelOfName, m_LabelOfWaveInfo, m_LabelOfPlayButton, m_LabelOfRemoveAdPrice;
    Ref<Node> m_RootOfPrevButton, m_RootOfNextButton;
    Ref<Node> m_RootOfPlayButton, m_RootOfAutoSkill, m_RootOfSkillBoost;
    Ref<Node> m_RootOfNoAds, m_RootOfOfferwall;
    Ref<UIQuestProgress> m_QuestProgress;

    BOOST_DESCRIBE_CLASS(UIChapter, (SLayer),
                         (OnTouchStart, OnTouchAutoSkill, OnTouchSkillBoost, OnTouchPrevStage, OnTouchNextStage,
                          OnTouchBuyNoAds, OnTouchOfferwall, OnTouchQuest, OnTouchSetting),
                         (),
                         (m_TransOfChapter, m_LabelOfName, m_LabelOfWaveInfo, m_LabelOfPlayButton,
                          m_LabelOfRemoveAdPrice, m_RootOfPrevButton, m_RootOfNextButton, m_RootOfPlayButton,
                          m_RootOfAutoSkill, m_RootOfSkillBoost, m_RootOfNoAds, m_RootOfOfferwall, m_QuestProgress))
};

}  // namespace game
