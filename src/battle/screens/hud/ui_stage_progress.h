/*
 * Declares the wave progress layer and the star it places along its gauge; the layer keeps a start
 * width, a target width and a clock between frames.
 */
#pragma once

#include <vector>

#include "data/notifications.h"
#include "framework/core/s_layer.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {

using namespace Kelvarine;

/// The star that marks an ability wave on the progress bar.
class UIAbilityPoint final : public SObject {
public:
    // The star is returned for reuse, not destroyed.
    void DisposeObject() override { ReturnToPool(); }

    BOOST_DESCRIBE_CLASS(UIAbilityPoint, (SObject), (), (), ())
};

/// How far the run has come through the stage's waves.
class UIStageProgress final : public SLayer {
public:
    using kNOTIFY = kSTAGE_PROGRESS_NOTIFY;

    void Initialization() override;
    void DisposeObject() override;
    void Notify(EnumValue value) override;

private:
    void FrameStep() override;
    void UpdateWave();
    void UpdateAbilityPoint();
    int GetGaugeWidth(int wave) const;

    // Seconds for one move of the gauge, however far it goes.
    float kEFFECT_DURATION = 1;
    // The width at the last wave.
    float kGAUGE_WIDTH = 86;
    Ref<Node> m_TransOfGauge;
    Ref<Label> m_Label;
    Ref<Sprite> m_SpriteOfGauge;
    Ref<Node> m_TransOfAbilityPoint;
    // Where the running move began; equal to the destination when the gauge is at rest.
    int m_CurrentGauge = 0;
    int m_DestinationGauge = 0;
    float m_Time = 0;
    // Holds the stars until DisposeObject gives them back.
    std::vector<Lease<UIAbilityPoint>> m_ListOfAbilityPoint;

    BOOST_DESCRIBE_CLASS(UIStageProgress, (SLayer), (), (),
                         (kEFFECT_DURATION, kGAUGE_WIDTH, m_TransOfGauge, m_Label, m_SpriteOfGauge,
                          m_TransOfAbilityPoint))
};

}  // namespace game
