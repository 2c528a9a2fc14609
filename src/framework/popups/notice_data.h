#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

namespace Kelvarine {

/// One notice of the board: a picture that may link to a page.
struct NoticeData {
    std::string AOS_URL;
    std::string IOS_URL;
    std::int64_t STDT = 0;  // shown from this date; 0 for always
    std::int64_t EDDT = 0;  // and up to this one
    int ORDER_BY_ASC = 0;
    std::string PLATFORM;    // empty for every platform
    std::string IMAGE_PATH;  // the address of a PNG file
};
BOOST_DESCRIBE_STRUCT(NoticeData, (), (AOS_URL, IOS_URL, STDT, EDDT, ORDER_BY_ASC, PLATFORM, IMAGE_PATH))

/// Says that a notice's picture is on the device.
struct NoticeFileData {
    int WIDTH = 0;
    int HEIGHT = 0;
    std::string IMAGE_PATH;
};
BOOST_DESCRIBE_STRUCT(NoticeFileData, (), (WIDTH, HEIGHT, IMAGE_PATH))

}  // namespace Kelvarine
