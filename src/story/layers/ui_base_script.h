#pragma once

#include <queue>

#include "story/layers/ui_base_vn_layer.h"
#include "widgets/label.h"
#include "widgets/picture.h"

namespace Kelvarine {

/// Types a line's text, into the talk box or straight onto the screen, a letter or a whole tag at a time.
class UIBaseScript : public UIBaseVNLayer {
public:
    void DisposeObject() override;
    /// Shows the rest of the text at once, unless the line is AUTO.
    void FinishDirection() override;
    virtual void UpdateUI(const VNScriptData& data, int torsoCharacter, Action endCallback);
    virtual void UpdateTalkBox();
    /// Only switches the torso on or off. A game overrides it to load the picture.
    virtual void UpdateTorso(int torsoCharacter);

protected:
    void UpdateName();
    Routine UpdateScript();
    void SplitText(std::string_view text);
    void UpdateLabel(std::string text) { GetLabelWithType().text = std::move(text); }
    Label& GetLabelWithType() const;
    static bool IsOpenSymbol(std::string_view code);
    static bool IsCloseSymbol(std::string_view code);

    float kTYPING_DELAY = 0.025f;  // seconds to a token, at speed 1
    float kTYPING_END_DELAY = 0.25f;

    Ref<Node> m_RootOfTalkBox;
    Ref<Picture> m_TextureOfTorso;
    Ref<Node> m_RootOfName;
    Ref<Label> m_LabelOfName;
    Ref<Label> m_LabelOfTalkBoxScript;
    Ref<Label> m_LabelOfNoneTalkBoxScript;
    std::vector<VNScriptPosition> m_ListOfPosition;

    std::queue<std::string> m_TextQueue;
    std::optional<VNScriptData> m_Data;

private:
    /// In bytes, of the token that the text starts with.
    static std::size_t TokenLength(std::string_view text);
    void TypeToken();

    BOOST_DESCRIBE_CLASS(UIBaseScript, (UIBaseVNLayer), (),
                         (kTYPING_DELAY, kTYPING_END_DELAY, m_RootOfTalkBox, m_TextureOfTorso, m_RootOfName,
                          m_LabelOfName, m_LabelOfTalkBoxScript, m_LabelOfNoneTalkBoxScript, m_ListOfPosition),
                         ())
};

}  // namespace Kelvarine
