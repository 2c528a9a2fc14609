#pragma once

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "story/effects.h"
#include "story/layers/ui_base_vn_layer.h"

namespace Kelvarine {

/// An overlay, a flash or a shake of the camera. Nobody waits for it, so a timed effect runs on into the next line,
/// beside that line's own. An endless one lasts until it is skipped or the next line comes.
class UIBaseScreenEffect : public UIBaseVNLayer {
public:
    void DisposeObject() override;
    void Hide() override;
    void FinishDirection() override;
    virtual void UpdateUI(const VNScreenData& data);

protected:
    void OnDisable() override { SettleCamera(); }

    bool IsDefinefEffect(const VNScreenData& data) const { return HasDefinedEffect(data); }
    Camera* MainCamera();
    void UpdateTexture();

    std::string kCAMERA_TAG = "MainCamera";
    std::string kBUNDLE_NAME = "ScreenEffect";
    std::string kBUNDLE_PATH = "Textures/ScreenEffect/{0}";
    float kDURATION = 1;
    float kBOUNCE_SCALE = 1.5f;
    float kFLICKER_DELAY = 0.05f;
    std::string kFLASH_OUT_CLIP;  // one of m_Animation's clips, best its first: that is the one that a skip ends

    Ref<engine::Animation> m_Animation;
    Ref<Picture> m_Texture;
    Ref<Camera> m_Camera;
    std::optional<VNScreenData> m_Data;

private:
    Routine PlayAlongside(Routine effect);
    Routine MakeEffect();
    VNEffects::PictureEffect CommonEffect() const;
    void EndEndlessEffect();

    Routine Flicker(float seconds);
    Routine Flash();
    Routine Bounce(float peak, float seconds);
    Routine Shake(float seconds);
    void SettleCamera();
    void RemoveOverlay();

    unsigned m_RecordCount = 0;
    bool m_IsCameraShaken = false;
    RandomStream m_Jitter;

    BOOST_DESCRIBE_CLASS(UIBaseScreenEffect, (UIBaseVNLayer), (),
                         (kCAMERA_TAG, kBUNDLE_NAME, kBUNDLE_PATH, kDURATION, kBOUNCE_SCALE, kFLICKER_DELAY,
                          kFLASH_OUT_CLIP, m_Animation, m_Texture),
                         ())
};

}  // namespace Kelvarine
