#pragma once

#include <string>

#include "framework/bundles/bundle_manager.h"
#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

/// The content check, over the title. It asks the server whether this client may run, then downloads and loads a whole
/// set of bundles: the server's, or those shipped with the game when it is offline, new or under review. Whatever goes
/// wrong, the player is told and has a way on.
class UIValidClient final : public SLayer {
public:
    void Initialization() override;
    /// Tells the title, provided that the check got to its end.
    void DisposeObject() override;

private:
    void CheckServerData();
    void OnServerData(bool isError);
    void OpenAppStore();

    void CheckServerBundle();
    void CheckLocalBundle();
    void CheckBundleState(BundleManager::kRESULT_TYPE result);
    void CheckDownload();
    void DownloadBundle();
    void LoadBundle();
    void CheckNextStep();
    void Complete();
    void ShowFailure();

    void BeginPhase(bool isDownload, int bundleCount);
    void UpdateProgress(float per);
    void UpdateProgressCount();

    float kMAX_PROGRESS_WIDTH = 598;
    Ref<Sprite> m_SpriteProgressBar;
    Ref<Label> m_LabelOfCount;

    std::string m_DefaultText;
    int m_CurProgressIndex = 0;  // the bundle being worked on, from 1
    int m_MaxProgressIndex = 0;
    bool m_IsDownloadProgress = false;
    bool m_IsLocalBundle = true;
    bool m_IsComplete = false;

    BOOST_DESCRIBE_CLASS(UIValidClient, (SLayer), (), (), (kMAX_PROGRESS_WIDTH, m_SpriteProgressBar, m_LabelOfCount))
};

}  // namespace game
