#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

namespace game {

/// What the server says about this client's platform.
struct PlatformData {
    int ESSENTIAL_VERSION = 0;  // the oldest version code that may run
    int REVIEW_VERSION = 0;     // the version code that the store is reviewing
    std::string URL;            // the store page
    int BUNDLE_VERSION = 0;     // the bundles' folder on the content server
};
BOOST_DESCRIBE_STRUCT(PlatformData, (), (ESSENTIAL_VERSION, REVIEW_VERSION, URL, BUNDLE_VERSION))

/// The server record, fetched once at each start.
struct ServerData {
    std::int64_t DT = 0;  // the server's time, in milliseconds since 1970 UTC
    PlatformData PLATFORM;
};
BOOST_DESCRIBE_STRUCT(ServerData, (), (DT, PLATFORM))

}  // namespace game
