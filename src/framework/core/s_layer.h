#pragma once

#include "framework/core/enum_value.h"
#include "framework/core/s_object.h"

namespace widgets {
class Panel;
}

namespace Kelvarine {

/// The base of every screen. GameManager opens it, tells it things and closes it.
class SLayer : public SObject {
public:
    /// Overrides call this first, and may then clear IsEscapeEvent or IsTopCheckable.
    virtual void Initialization();
    /// Runs the dispose action, at most once.
    void DisposeObject() override;
    void Show() override;
    void Hide() override;

    virtual void OnEscapeEvent() {}
    virtual void Notify(EnumValue) {}
    virtual bool CheckResult(EnumValue) { return false; }
    virtual void ReceiveObject(EnumValue, SObject*) {}

    void SetDisposeCallback(Action action) { m_ActionOfDispose = std::move(action); }

    int Depth = 0;
    /// Takes the back key.
    bool IsEscapeEvent = false;
    /// May be the top layer.
    bool IsTopCheckable = false;

protected:
    void UpdateDepth();

    Ref<Panel> m_Panel;
    Action m_ActionOfDispose;

private:
    friend class GameManager;

    bool m_IsClosing = false;

    BOOST_DESCRIBE_CLASS(SLayer, (SObject), (OnEscapeEvent), (), ())
};

}  // namespace Kelvarine
