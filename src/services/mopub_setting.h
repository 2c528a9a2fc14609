/*
 * Holds the ad placements, app ids and revenue figures as plain data, read in once by the
 * constructor. Callers go through Instance and see const values, so nothing outside the class can
 * change them.
 */
#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace game {

/// The ad units, and what an impression is reckoned to earn: the member "MopubSetting" of the settings.
class MopubSetting {
public:
    static const MopubSetting& Instance();
    MopubSetting();

    // The string getters return references into this object, so a caller that may outlive it has
    // to take a copy.
    const std::string& BannerPlacement() const { return m_AOSBannerPlacement; }
    const std::string& InterstitialPlacement() const { return m_AOSInterstitialPlacement; }
    const std::string& RewardedVideoPlacement() const { return m_AOSRewardedVideoPlacement; }
    const std::string& ItunesAppID() const { return m_ItunesAppID; }
    const std::string& AdmobAppID() const { return m_AdmobAppID; }
    const std::string& AppLovinSdkKey() const { return m_AppLovinSdkKey; }
    float RewardedVideoRevenue() const { return m_RewardedVideoRevenue; }
    float InterstitialRevenue() const { return m_InterstitialRevenue; }

private:
    std::string m_AOSBannerPlacement, m_AOSInterstitialPlacement, m_AOSRewardedVideoPlacement;
    std::string m_IOSBannerPlacement, m_IOSInterstitialPlacement, m_IOSRewardedVideoPlacement;
    std::string m_ItunesAppID, m_AdmobAppID, m_AppLovinSdkKey;
    float m_RewardedVideoRevenue = 0;
    float m_InterstitialRevenue = 0;

    // This list gives generic code, such as the JSON reader, the names of the private members. A
    // field that is declared above but left out here stays unknown to it.
    BOOST_DESCRIBE_CLASS(MopubSetting, (), (), (),
                         (m_AOSBannerPlacement, m_AOSInterstitialPlacement, m_AOSRewardedVideoPlacement,
                          m_IOSBannerPlacement, m_IOSInterstitialPlacement, m_IOSRewardedVideoPlacement, m_ItunesAppID,
                          m_AdmobAppID, m_AppLovinSdkKey, m_RewardedVideoRevenue, m_InterstitialRevenue))
};

}  // namespace game
