#pragma once

#include "engine/scene/template.h"
#include "story/effects.h"
#include "story/layers/ui_base_vn_layer.h"

namespace Kelvarine {

/// One character on stage: a body, and a face over it.
class UIBaseCharacterSlot : public SObject {
public:
    void DisposeObject() override;
    virtual void UpdateUI(const VNCharacterData& data);
    virtual void FinishDirection();

    bool IsProgress() const { return m_IsProgress; }

protected:
    bool IsDefinefEffect(const VNCharacterData& data) const { return HasDefinedEffect(data); }
    void UpdateBody();
    void UpdateFace();
    void UpdatePosition();
    void UpdateEffect();

    std::string kBUNDLE_NAME = "Character";
    std::string kBUNDLE_PATH = "Textures/Character/{0}";
    float kDURATION = 1;
    float kZOOM_IN_SCALE = 1.5f;

    Ref<Picture> m_TextureOfBody;
    Ref<Picture> m_TextureOfFace;
    std::vector<VNCharacterPosition> m_ListOfPosition;      // by kPOSITION
    std::vector<VNCharacterPosition> m_ListOfBodyPosition;  // by character
    std::vector<VNCharacterPosition> m_ListOfFacePosition;  // by character

    std::optional<VNCharacterData> m_Data;
    bool m_IsProgress = false;
    RoutineHandle m_Coroutine;

private:
    void UpdatePicture(Picture& picture, const std::string& name, const std::vector<VNCharacterPosition>& offsets);
    Routine PlayEffect();
    /// Shows the effect that far along, from 0 to 1.
    void Pose(float share);

    BOOST_DESCRIBE_CLASS(UIBaseCharacterSlot, (SObject), (),
                         (kBUNDLE_NAME, kBUNDLE_PATH, kDURATION, kZOOM_IN_SCALE, m_TextureOfBody, m_TextureOfFace,
                          m_ListOfPosition, m_ListOfBodyPosition, m_ListOfFacePosition),
                         ())
};

/// The stage. Every line replaces the whole cast, and goes on when the last of them has finished its effect.
class UIBaseCharacter : public UIBaseVNLayer {
public:
    void DisposeObject() override;
    void Hide() override;
    void Initialization() override;
    void FinishDirection() override;
    virtual void UpdateUI(const std::vector<VNCharacterData>& list, Action endCallback);

protected:
    std::shared_ptr<const Template> m_PathOfCharacterPrefab;
    std::vector<Lease<UIBaseCharacterSlot>> m_List;

    BOOST_DESCRIBE_CLASS(UIBaseCharacter, (UIBaseVNLayer), (), (m_PathOfCharacterPrefab), ())
};

}  // namespace Kelvarine
