/*
 * Replaces the label's text from the table that m_Type selects, which must be loaded by then, or
 * the label becomes empty.
 */
#include "framework/text/text_initializer.h"

#include "engine/scene/register.h"
#include "framework/text/text_manager.h"
#include "widgets/label.h"

namespace Kelvarine {

REGISTER_COMPONENT(TextInitializer);

void TextInitializer::Act() {
    if (!m_Label || m_TextCode == 0) return;
    m_Label->text = m_Type == kTYPE::Local ? LocalText(m_TextCode) : BundleText(m_TextCode);
}

}  // namespace Kelvarine
