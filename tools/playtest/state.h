#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/json.h"

namespace playtest {

// Places are in design units from the screen's centre, y up. The field names are the keys of the `state` command.

struct Touchable {
    std::string handler;
    float x = 0, y = 0;
};
BOOST_DESCRIBE_STRUCT(Touchable, (), (handler, x, y))

struct VisibleLabel {
    std::string text;
    float x = 0, y = 0;
};
BOOST_DESCRIBE_STRUCT(VisibleLabel, (), (text, x, y))

/// What a player could see and do at one moment, and what the game knows behind it.
struct State {
    bool HasLayer(std::string_view className) const;
    bool CanTouch(std::string_view handler) const;
    /// Whether some visible label contains that text.
    bool Shows(std::string_view text) const;
    bool Played(std::string_view sound) const;

    std::int64_t frame = 0;
    float time_scale = 1;
    int nodes = 0;
    std::vector<std::string> layers;
    std::vector<Touchable> touchable;
    std::vector<VisibleLabel> labels;
    engine::Json player;
    engine::Json run;
    std::vector<engine::Json> units;
    /// These two reach back to the state that was taken before.
    std::vector<std::string> sounds;
    std::vector<std::string> warnings;
};
BOOST_DESCRIBE_STRUCT(State, (),
                      (frame, time_scale, nodes, layers, touchable, labels, player, run, units, sounds, warnings))

/// Of the running game.
State TakeState();

}  // namespace playtest
