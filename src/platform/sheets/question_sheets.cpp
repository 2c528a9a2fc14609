/*
 * Opens the sheets that put a yes-or-no question to the player: buying, claiming an offer, signing
 * in, posting and following a link. Each Open function passes the answer callback to Sheet::Open
 * and then fills in what the template cannot know. The link sheet is the exception in that it
 * takes no callback and acts on the answer itself.
 */
#include "engine/scene/register.h"
#include "engine/window/desktop.h"
#include "platform/sheets/sheet.h"
#include "widgets/label.h"

namespace platform {

using namespace widgets;

/// Asks whether to buy a product, for nothing.
class PurchaseSheet final : public Sheet {
public:
    void Fill(const std::string& productId, int titleText, const std::string& price) {
        m_Title->text = Text(titleText);
        m_Price->text = price;
        // Shows the picture named after the product and hides the others. A product without a
        // picture leaves them all hidden.
        for (const auto& picture : m_Pictures->Children()) picture->SetActive(picture->Name() == productId);
    }

private:
    Ref<Label> m_Title;
    Ref<Label> m_Price;
    Ref<Node> m_Pictures;  // one child for each product, named by its id

    BOOST_DESCRIBE_CLASS(PurchaseSheet, (Sheet), (), (), (m_Title, m_Price, m_Pictures))
};

/// A question with one piece of text that its template cannot know.
class DetailSheet : public Sheet {
public:
    void SetDetail(std::string text) { m_Detail->text = std::move(text); }

private:
    Ref<Label> m_Detail;

    BOOST_DESCRIBE_CLASS(DetailSheet, (Sheet), (), (), (m_Detail))
};

// Adds nothing to DetailSheet but a type of its own, which Sheet::Open and the registration below
// need to tell it from the link and post sheets.
class OfferwallSheet final : public DetailSheet {
    BOOST_DESCRIBE_CLASS(OfferwallSheet, (DetailSheet), (), (), ())
};

class LinkSheet final : public DetailSheet {
    BOOST_DESCRIBE_CLASS(LinkSheet, (DetailSheet), (), (), ())
};

class PostSheet final : public DetailSheet {
    BOOST_DESCRIBE_CLASS(PostSheet, (DetailSheet), (), (), ())
};

// Has no text to fill in, so it comes straight from Sheet.
class SignInSheet final : public Sheet {
    BOOST_DESCRIBE_CLASS(SignInSheet, (Sheet), (), (), ())
};

REGISTER_COMPONENT(PurchaseSheet);
REGISTER_COMPONENT(OfferwallSheet);
REGISTER_COMPONENT(LinkSheet);
REGISTER_COMPONENT(PostSheet);
REGISTER_COMPONENT(SignInSheet);

namespace {

/// As much of an address as tells the player where it leads, with nothing in it that a label would take for a tag.
std::string ReadableAddress(std::string_view address) {
    constexpr std::size_t kMOST_CHARACTERS = 96;
    // Cuts the subject, body and other fields off a mail link. Without a question mark, find gives
    // npos and the whole address stays.
    if (address.starts_with("mailto:")) address = address.substr(0, address.find('?'));

    std::string shown;
    for (const char character : address.substr(0, kMOST_CHARACTERS)) {
        const bool isPlain = character >= ' ' && character <= '~' && character != '[';
        shown += isPlain ? character : '?';
    }
    // An address of 96 bytes is shown whole, and one of 97 as its first 96 and an ellipsis.
    return address.size() > kMOST_CHARACTERS ? shown + "…" : shown;
}

}  // namespace

void OpenPurchaseSheet(const std::string& productId, int titleText, const std::string& price, SheetAnswer answer) {
    Sheet::Open<PurchaseSheet>("PurchaseSheet", std::move(answer)).Fill(productId, titleText, price);
}

void OpenOfferwallSheet(int reward, SheetAnswer answer) {
    Sheet::Open<OfferwallSheet>("OfferwallSheet", std::move(answer)).SetDetail("+" + std::to_string(reward));
}

void OpenSignInSheet(SheetAnswer answer) {
    Sheet::Open<SignInSheet>("SignInSheet", std::move(answer));
}

void OpenPostSheet(const std::string& message, SheetAnswer answer) {
    PostSheet& sheet = Sheet::Open<PostSheet>("PostSheet", std::move(answer));
    // An empty message keeps the template's text, which the activity's share relies on.
    if (!message.empty()) sheet.SetDetail(message);
}

void OpenLinkSheet(const std::string& address) {
    // Keeps its own copy of the full address, because the answer comes after this function has
    // returned. The link that opens is therefore the whole one, not the shortened text on the
    // sheet.
    const auto goOn = [address](bool isAccepted) {
        if (isAccepted) Desktop::OpenLink(address);
    };
    Sheet::Open<LinkSheet>("LinkSheet", goOn).SetDetail(ReadableAddress(address));
}

}  // namespace platform
