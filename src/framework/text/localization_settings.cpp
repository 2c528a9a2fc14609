/*
 * Chooses the language from the saved name, the device and the list in the settings asset. The
 * choice is not cached: each question about the current language reads the preference again, and
 * SetLanguage changes only that preference.
 */
#include "framework/text/localization_settings.h"

#include <algorithm>

#include "engine/window/desktop.h"
#include "framework/resources/preference_manager.h"
#include "framework/util/s_debug.h"

namespace Kelvarine {
namespace {

SystemLanguage DeviceLanguage() {
    const std::string code = Desktop::Language();
    // Any other code gives Unknown, which normally is not in the list, so the choice moves on to
    // the default.
    return code == "en" ? SystemLanguage::English : code == "ko" ? SystemLanguage::Korean : SystemLanguage::Unknown;
}

}  // namespace

LocalizationSettings& LocalizationSettings::Instance() {
    const auto settings = Resources::Load<LocalizationSettings>(kASSET_NAME);
    SDebug::Assert("the resources have no LocalizationSettings", settings != nullptr);
    // The reference stays valid after the local pointer is gone only because the resources hold
    // the asset too.
    return *settings;
}

SystemLanguage LocalizationSettings::ChooseLanguage(std::string_view savedName) const {
    // An empty or unknown name gives no member, and a saved language that has left the list is
    // passed over as well.
    if (const auto saved = EnumFromName<SystemLanguage>(savedName); saved && IsSupported(*saved)) return *saved;
    if (const SystemLanguage device = DeviceLanguage(); IsSupported(device)) return device;
    const auto fallback = std::ranges::find_if(m_List, &LocalizationData::m_IsDefault);
    // The first entry marked as default wins; with none marked, or an empty list, it is English.
    return fallback != m_List.end() ? fallback->m_Language : SystemLanguage::English;
}

void LocalizationSettings::SetLanguage(SystemLanguage language) {
    if (!IsCurrentLanguage(language) && IsSupported(language)) SaveData(language);
}

std::string LocalizationSettings::GetSaveData() const {
    return PreferenceManager::Instance().LoadString(kPREFERENCE_KEY);
}

void LocalizationSettings::SaveData(SystemLanguage language) {
    PreferenceManager::Instance().SaveString(kPREFERENCE_KEY, EnumName(language));
}

bool LocalizationSettings::IsSupported(SystemLanguage language) const {
    return std::ranges::count(m_List, language, &LocalizationData::m_Language) > 0;
}

}  // namespace Kelvarine
