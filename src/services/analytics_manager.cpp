/*
 * Builds event names from what happens in the game and passes them through LogEvent to three
 * services. Only FacebookManager receives the number that goes with an event; the other two get
 * the name alone. Level events depend on the values passed in or read from DataManager, while
 * spending and videos add to totals kept in the preferences.
 */
#include "services/analytics_manager.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "battle/manager/in_game_manager.h"
#include "data/arithmetic.h"
#include "data/data_manager.h"
#include "framework/resources/preference_manager.h"
#include "platform/cloud.h"
#include "services/apps_flyer_manager.h"
#include "services/facebook_manager.h"
#include "services/iap_manager.h"

namespace game {
namespace {

using engine::EnumName;

constexpr int kWAVES_PER_MILESTONE = 10;
constexpr int kVIDEOS_PER_MILESTONE = 3;

bool IsAmong(int value, std::initializer_list<int> milestones) {
    return std::ranges::count(milestones, value) > 0;
}

/// Gives the new total.
int AddToCounter(AnalyticsManager::kTYPE counter, int amount) {
    auto& preferences = Kelvarine::PreferenceManager::Instance();
    const int total = ClampedAdd(preferences.LoadInt(counter), amount);
    preferences.SaveInt(counter, total);
    return total;
}

}  // namespace

void AnalyticsManager::LogEvent(const std::string& eventName, float val) {
    FacebookManager::Instance().LogAppEvent(eventName, val);
    AppsFlyerManager::Instance().EventTracking(eventName);
    platform::Cloud::Get().LogEvent(eventName);
}

void AnalyticsManager::LogEvent(kTYPE eventName, float val) {
    LogEvent(std::string(EnumName(eventName)), val);
}

void AnalyticsManager::AppImplement() {
    LogEvent("App_Implement");
}

void AnalyticsManager::StageClear(int stage, int wave) {
    if (wave <= 0) return;
    // Every clear with a positive wave sends this first event, whatever the wave.
    LogEvent(fmt::format("Stage{}-1_Clear", stage));
    // The stage's own maximum caps the milestones. For stage 3, wave 35 and a maximum of 20, the
    // events are Stage3-1_Clear, Stage3-10_Clear and Stage3-20_Clear.
    const int reached = std::min(wave, InGameManager::Instance().GetMaxWave(stage));
    for (int milestone = kWAVES_PER_MILESTONE; milestone <= reached; milestone += kWAVES_PER_MILESTONE) {
        LogEvent(fmt::format("Stage{}-{}_Clear", stage, milestone));
    }
}

void AnalyticsManager::HeroLevelUp(kHERO hero, int level) {
    // Level 20 sends an event, level 21 none.
    if (IsAmong(level, {12, 20, 35, 50, 100, 300})) LogEvent(fmt::format("{}_Level_{}", EnumName(hero), level));
}

// Adds up the levels afresh from DataManager at each call, so a new level must be stored there
// before this is called.
void AnalyticsManager::HeroLevelSum() {
    int sum = 0;
    for (const auto& hero : engine::kMEMBERS_OF<kHERO>) {
        Increase(sum, DataManager::Instance().GetHeroLevel(static_cast<int>(hero.value)));
    }
    if (IsAmong(sum, {50, 100, 150, 250, 1000, 1500})) LogEvent(fmt::format("Total_Level_{}", sum));
}

void AnalyticsManager::SkillMaxLevel(kHERO hero, int skillIndex) {
    // The caller decides when the maximum is reached: the 10 is fixed text and is not checked
    // here.
    LogEvent(fmt::format("{}_Skill_{}_10", EnumName(hero), skillIndex));
}

void AnalyticsManager::BuffMaxLevel(kHERO hero, int buffIndex) {
    LogEvent(fmt::format("{}_Buff_{}_10", EnumName(hero), buffIndex));
}

void AnalyticsManager::PurchaseShop(const ShopData& data) {
    // Sent before the metadata is looked up, so a purchase is counted even when its price is
    // unknown. The revenue reports below need the metadata.
    LogEvent("Cash_Purchase");
    const auto metadata = IAPManager::Instance().GetProductMetaData(data.AOS_ID);
    if (!metadata) return;

    const std::string& price = metadata->price;
    AppsFlyerManager::Instance().RevenueTracking("Cash_Purchase_" + data.AOS_ID, data.AOS_ID, price,
                                                 metadata->currencyCode);
    float amount = 0;
    // Reads a plain decimal such as "4.99" regardless of the locale. If the text does not start
    // with a number, the amount stays 0 and the purchase is still logged.
    std::from_chars(price.data(), price.data() + price.size(), amount);
    FacebookManager::Instance().LogPurchaseEvent(amount, metadata->currencyCode);
}

void AnalyticsManager::ObtainRelic(int relicIndex) {
    LogEvent(fmt::format("Parts_Get_{}", relicIndex));
}

void AnalyticsManager::EquipRelic(int relicIndex) {
    LogEvent(fmt::format("Parts_Use_{}", relicIndex));
}

void AnalyticsManager::OpenRelicBox(ChestInfoData::kGRADE grade) {
    LogEvent(fmt::format("Box_Open_{}", EnumName(grade)));
}

void AnalyticsManager::UseGold(int value) {
    CountSpending(kTYPE::Gold_Use, value, {10'000, 50'000, 100'000});
}

void AnalyticsManager::UseGem(int value) {
    // The counter's name is also its preference key, so renaming Ruby_Use would start a new total
    // and change the event names.
    CountSpending(kTYPE::Ruby_Use, value, {100, 500, 1000, 5000});
}

void AnalyticsManager::UsePiece(int value) {
    CountSpending(kTYPE::Bone_Use, value, {500, 1000, 5000, 10'000});
}

void AnalyticsManager::CountSpending(kTYPE counter, int value, std::initializer_list<int> milestones) {
    const int total = AddToCounter(counter, value);
    // A Gold_Use total of 10000 sends "Gold_Use_10000".
    if (IsAmong(total, milestones)) LogEvent(fmt::format("{}_{}", EnumName(counter), total));
}

void AnalyticsManager::WatchRV(kTYPE type) {
    // The first and second video only raise the count. The third sends the event, and so does the
    // sixth, under the same name.
    if (AddToCounter(type, 1) % kVIDEOS_PER_MILESTONE == 0) LogEvent(fmt::format("{}_3times", EnumName(type)));
}

}  // namespace game
