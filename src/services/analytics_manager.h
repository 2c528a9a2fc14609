#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "data/enumerations.h"
#include "data/records/item_records.h"
#include "framework/core/singleton.h"

namespace game {

/// Names every analytics event of the game, and sends each to the social network, the attribution service and the
/// cloud analytics at once. Spending and videos are counted in the preferences and reported at milestones only.
class AnalyticsManager final : public Kelvarine::SingletonObject<AnalyticsManager> {
public:
    /// Counters and kinds of video. The name is the preference key, and part of the event's name.
    enum class kTYPE {
        Ads_Bonus,
        Ads_Dealer,
        Ads_Revive,
        Ads_UniqueBox,
        Ads_LegendBox,
        Ads_Ability,
        Ads_Auto_3times,
        Ads_Boost_3times,
        Gold_Use,
        Ruby_Use,
        Bone_Use
    };
    BOOST_DESCRIBE_NESTED_ENUM(kTYPE, Ads_Bonus, Ads_Dealer, Ads_Revive, Ads_UniqueBox, Ads_LegendBox, Ads_Ability,
                               Ads_Auto_3times, Ads_Boost_3times, Gold_Use, Ruby_Use, Bone_Use)

    void LogEvent(const std::string& eventName, float val = 0);
    void LogEvent(kTYPE eventName, float val = 0);

    void AppImplement();
    void StageClear(int stage, int wave);
    void HeroLevelUp(kHERO hero, int level);
    void HeroLevelSum();
    void SkillMaxLevel(kHERO hero, int skillIndex);
    void BuffMaxLevel(kHERO hero, int buffIndex);
    void PurchaseShop(const ShopData& data);
    void ObtainRelic(int relicIndex);
    void EquipRelic(int relicIndex);
    void OpenRelicBox(ChestInfoData::kGRADE grade);
    void UseGold(int value);
    void UseGem(int value);
    void UsePiece(int value);
    void WatchRV(kTYPE type);

private:
    void CountSpending(kTYPE counter, int value, std::initializer_list<int> milestones);
};

}  // namespace game
