// Reading an object of a million members, against reading a list of as many items, each an object of one member: the
// same text but for four brackets to an item. The ratio should stay at or below 1.5, whatever the count.

#include "engine/core/json.h"

#include <fmt/core.h>

#include "compare.h"

using engine::Json;

namespace {

void json_object(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::string object = "{", list = "[";
    for (int i = 0; i < count; ++i) {
        const std::string member = fmt::format(R"({}"member{}":{})", i > 0 ? "," : "", i, i);
        object += member;
        list += (i > 0 ? ",{" : "{") + member.substr(i > 0 ? 1 : 0) + "}";
    }
    object += "}";
    list += "]";

    Compare(
        state, [&] { benchmark::DoNotOptimize(Json::Parse(object)); },
        [&] { benchmark::DoNotOptimize(Json::Parse(list)); });
}

BENCHMARK(json_object)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
