/*
 * Declares a pooled slot that shows either a picture or a video, chosen by the TYPE of its current
 * data. The layer calls UpdateUI for a new line, FinishDirection to skip and DisposeObject to give
 * the slot back. Without data the slot counts as neither a video nor a match for any name.
 */
#pragma once

#include "engine/video/video_player.h"
#include "story/effects.h"
#include "story/layers/ui_base_vn_layer.h"
#include "widgets/panel.h"

namespace Kelvarine {

/// One illustration, in a panel that can clip it, or one video. A picture that a later line names again keeps what
/// earlier effects left of it.
class UIBaseIllustSlot : public SObject {
public:
    void DisposeObject() override;
    /// A video is not skipped.
    virtual void FinishDirection();
    virtual void UpdateUI(const VNIllustData& data);

    bool IsProgress() const { return m_IsProgress; }
    bool IsVideo() const { return m_Data && m_Data->TYPE == VNIllustData::kTYPE::Video; }
    bool IsSame(std::string_view imageName) const { return m_Data && m_Data->IMAGE_NAME == imageName; }

protected:
    void OnCreate() override;
    // Covers a slot that is switched off in the middle of a tilt, without a skip or a disposal.
    void OnDisable() override { SettleCamera(); }

    bool IsDefinefEffect(const VNIllustData& data) const { return HasDefinedEffect(data); }
    Camera* MainCamera();
    void UpdateTexture();
    void EnableClipping();
    // A clip size of zero stands for no clipping, so the whole picture shows again.
    void DisableClipping() { m_Panel->clip = {0, 0}; }

    std::string kCAMERA_TAG = "MainCamera";
    std::string kBUNDLE_NAME = "Illust";
    // The image name takes the place of {0}.
    std::string kBUNDLE_PATH = "Textures/Illust/{0}";
    float kDURATION = 1;
    float kZOOM_DELAY = 1;
    float kEXTREME_ZOOM_IN = 5;

    Ref<Panel> m_Panel;
    Ref<Picture> m_Texture;
    Ref<Node> m_RootOfVideo;
    Ref<VideoPlayer> m_VideoPlayer;

    std::optional<VNIllustData> m_Data;
    // Found on first use by MainCamera, which searches again as long as this is null.
    Ref<Camera> m_Camera;
    RoutineHandle m_Coroutine;
    // True from UpdateUI until the effect ends or is skipped, or until the video ends or fails.
    bool m_IsProgress = false;

private:
    void SettleCamera();
    void ShowVideo();
    Routine PlayToEnd(Routine effect);
    Routine MakeEffect();
    VNEffects::PictureEffect CommonEffect();

    Routine TurnOn(float seconds);
    Routine TurnOff(float seconds);
    Routine Clip(Vec2 from, Vec2 to, float seconds);
    Routine SwingUp(float seconds);

    BOOST_DESCRIBE_CLASS(UIBaseIllustSlot, (SObject), (),
                         (kCAMERA_TAG, kBUNDLE_NAME, kBUNDLE_PATH, kDURATION, kZOOM_DELAY, kEXTREME_ZOOM_IN, m_Panel,
                          m_Texture, m_RootOfVideo, m_VideoPlayer),
                         ())
};

}  // namespace Kelvarine
