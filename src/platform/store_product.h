#pragma once

#include <string>

namespace platform {

/// What the store charges for a product.
struct ProductMetadata {
    std::string priceText;  // as the player reads it
    std::string price;      // a plain decimal
    std::string currencyCode;
};

enum class kPURCHASE_FAILURE { UserCancelled, ProductUnavailable, PaymentDeclined, Unknown };

}  // namespace platform
