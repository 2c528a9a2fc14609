#pragma once

#include "framework/core/one_shot.h"

namespace Kelvarine {

/// Moves its node into the band by which a tall device exceeds the design screen, so that it keeps to that edge.
class FixedPosition final : public SObject {
public:
    enum class kTYPE { None, Top, Bottom, HalfTop, HalfBottom };
    BOOST_DESCRIBE_NESTED_ENUM(kTYPE, None, Top, Bottom, HalfTop, HalfBottom)

    /// Each call moves the node again.
    void UpdatePosition();
    void UpdatePosition(kTYPE type);
    void DisposeObject() override {}

private:
    void OnCreate() override;

    /// Acts when the template is instantiated, and then removes itself.
    bool kAUTOMATIC_START = true;
    kTYPE m_Type = kTYPE::None;

    BOOST_DESCRIBE_CLASS(FixedPosition, (SObject), (), (), (kAUTOMATIC_START, m_Type))
};

/// Enlarges its node by as much as the device shows beyond the design screen.
class FixedRatio final : public OneShot {
public:
    /// Each axis by its own ratio; both by the height's; both by the width's.
    enum class kTYPE { FitToRatio, FitToPortrait, FitToHorizontal };
    BOOST_DESCRIBE_NESTED_ENUM(kTYPE, FitToRatio, FitToPortrait, FitToHorizontal)

private:
    void Act() override;

    kTYPE m_Type = kTYPE::FitToRatio;

    BOOST_DESCRIBE_CLASS(FixedRatio, (OneShot), (), (), (m_Type))
};

}  // namespace Kelvarine
