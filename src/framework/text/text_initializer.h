#pragma once

#include "framework/core/one_shot.h"

namespace widgets {
class Label;
}

namespace Kelvarine {

/// Fills a label from a text table. With no id it leaves the label as the template has it.
class TextInitializer final : public OneShot {
public:
    enum class kTYPE { Local, Bundle };
    BOOST_DESCRIBE_NESTED_ENUM(kTYPE, Local, Bundle)

private:
    void Act() override;

    Ref<Label> m_Label;
    int m_TextCode = 0;
    kTYPE m_Type = kTYPE::Bundle;

    BOOST_DESCRIBE_CLASS(TextInitializer, (OneShot), (), (), (m_Label, m_TextCode, m_Type))
};

}  // namespace Kelvarine
