#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "proof/harness/dice.h"

namespace proof {

/// Spoils inputs, and notes what it did to each.
class Mutator {
public:
    explicit Mutator(Dice& dice) : m_Dice(dice) {}

    /// As a bad disk or a cut connection would.
    std::string SpoilBytes(std::string bytes);
    /// As a careless or spiteful editor would: it is still JSON, so it gets past the parser to the rules.
    engine::Json SpoilValues(engine::Json document);
    /// Either of the two.
    std::string SpoilJson(const engine::Json& document);
    /// With tags that are stray, broken or piled up, blanks to fill in, and what is not UTF-8.
    std::string SpoilText(std::string text);

private:
    using Json = engine::Json;

    Json SpoilOne(const Json& value, const std::string& path);
    Json SpoilAll(const Json& value, const std::string& key, const Json& replacement);
    Json SpoilList(Json::Array items, const std::string& path);
    Json OddValue(const Json& usual);

    Dice& m_Dice;
};

}  // namespace proof
