#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace Kelvarine {

/// An advertisement for another game, as the quit popup shows it.
struct BaseAdData {
    std::string AOS_URL;
    std::string IOS_URL;
    std::string IMAGE_NAME;
    std::string BANNER_NAME;
    std::string BUNDLE_NAME;
    std::string AOS_SCHEME;
    std::string IOS_SCHEME;
    int ITEM_CODE = 0;
    int ITEM_QTY = 0;
};
BOOST_DESCRIBE_STRUCT(BaseAdData, (),
                      (AOS_URL, IOS_URL, IMAGE_NAME, BANNER_NAME, BUNDLE_NAME, AOS_SCHEME, IOS_SCHEME, ITEM_CODE,
                       ITEM_QTY))

}  // namespace Kelvarine
