#pragma once

#include <string>

namespace game {

struct ShopData;

/// Whether the product's purchase limits allow one more.
bool IsWithinLimits(const ShopData& product);
/// Opens the store on a product, or says that it is not available.
void BuyFromStore(const std::string& productID);

}  // namespace game
