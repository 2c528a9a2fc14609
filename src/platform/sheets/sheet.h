#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "platform/sheets/sheets.h"

namespace platform {

/// A stand-in's own screen. It lies over the game, which is suspended as under a system dialog, until the player
/// accepts or declines.
class Sheet : public engine::Component {
public:
    /// Opens "Prefabs/Sheets/<name>", whose root carries a T.
    template <class T>
    static T& Open(std::string_view name, SheetAnswer answer = {}) {
        return dynamic_cast<T&>(OpenAny(name, std::move(answer)));
    }

    void OnAccept() { Close(true); }
    void OnDecline() { Close(false); }

protected:
    virtual void OnBack() { OnDecline(); }
    void Close(bool isAccepted);

    /// A local text, with its "{0}" filled in.
    static std::string Text(int id, std::string_view argument = {});

private:
    static Sheet& OpenAny(std::string_view name, SheetAnswer answer);
    void FrameStep() override;

    SheetAnswer m_Answer;

    BOOST_DESCRIBE_CLASS(Sheet, (Component), (OnAccept, OnDecline), (), ())
};

}  // namespace platform
