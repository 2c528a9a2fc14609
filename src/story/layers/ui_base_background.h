#pragma once

#include "story/effects.h"
#include "story/layers/ui_base_vn_layer.h"

namespace Kelvarine {

/// The picture behind everything. What an effect leaves of its tint, zoom, angle and pan lasts until another picture
/// is loaded, or a line asks for Reset.
class UIBaseBackground : public UIBaseVNLayer {
public:
    /// Which part of the picture the reader looks at.
    enum class kCAMERA_MOVE_TYPE { None, Left, Right };

    void DisposeObject() override;
    void Hide() override;
    void Initialization() override;
    void FinishDirection() override;
    virtual void UpdateUI(const VNBackgroundData& data, Action endCallback);

protected:
    bool IsDefinefEffect(const VNBackgroundData& data) const { return HasDefinedEffect(data); }
    void UpdateTexture();

    std::string kCAMERA_TAG = "MainCamera";
    std::string kBUNDLE_NAME = "BG";
    std::string kBUNDLE_PATH = "Textures/BG/{0}";
    float kDURATION = 1;
    float kZOOM_DELAY = 1;
    float kEXTREME_ZOOM_IN = 5;
    float kFLICKER_DELAY = 0.05f;
    float kLIMITED_RATOTE_TIME = 1;  // seconds to a turn of an endless rotation
    // Looking around: the moves are shares of a quarter of the duration, the wait a share of all of it.
    float kLOOK_CENTER_MOVE_SPEED = 0.45f;
    float kLOOK_WAIT_TIME = 0.3f;
    float kLOOK_LEFT_RIGHT_MOVE_SPEED = 0.7f;
    float kIMAGE_MIN_WIDTH = 720;
    float kIMAGE_MIN_HEIGHT = 1280;

    Ref<Picture> m_Texture;
    std::optional<VNBackgroundData> m_Data;
    Ref<Picture> m_DummyTexture;
    Ref<Camera> m_Camera;
    kCAMERA_MOVE_TYPE m_CameraMoveType = kCAMERA_MOVE_TYPE::None;

private:
    Routine MakeEffect();
    void ApplySkip();
    void CutOff();
    VNEffects::PictureEffect CommonEffect() const;
    float Duration() const { return VNEffects::OrDefault(m_Data->DURATION, kDURATION); }

    Routine CrossFade();
    Routine Flicker();
    Routine Spin(float seconds, bool isVertical);
    Routine Flip();
    Routine ResetLater();
    Routine Pan();
    Routine LookAround();

    /// None when the line looks one way while the picture is panned the other.
    std::optional<kCAMERA_MOVE_TYPE> PanGoal() const;
    Vec2 PlaceOf(kCAMERA_MOVE_TYPE side) const;
    void ResetPicture();
    void DestroyDummy();

    BOOST_DESCRIBE_CLASS(UIBaseBackground, (UIBaseVNLayer), (),
                         (kCAMERA_TAG, kBUNDLE_NAME, kBUNDLE_PATH, kDURATION, kZOOM_DELAY, kEXTREME_ZOOM_IN,
                          kFLICKER_DELAY, kLIMITED_RATOTE_TIME, kLOOK_CENTER_MOVE_SPEED, kLOOK_WAIT_TIME,
                          kLOOK_LEFT_RIGHT_MOVE_SPEED, kIMAGE_MIN_WIDTH, kIMAGE_MIN_HEIGHT, m_Texture),
                         ())
};

}  // namespace Kelvarine
