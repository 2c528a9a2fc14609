#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A trial runs in a process of its own, and may die at any moment. So it says what it is about to do, and what it has
// counted, a line at a time among the game's own messages.

namespace proof {

using Tally = std::map<std::string, std::int64_t, std::less<>>;

void Note(std::string_view deed);
void Count(std::string_view what, std::int64_t amount = 1);
/// Fails the trial unless `holds`.
void Require(bool holds, std::string_view otherwise);

/// The output of a trial, sorted out again.
struct Diary {
    static Diary Read(std::string_view output);

    /// The last so many lines of `story`, indented.
    std::string Ending(std::size_t lines) const;

    Tally tally;
    /// What anyone else wrote.
    std::vector<std::string> messages;
    /// The notes and the messages, in their order.
    std::vector<std::string> story;
};

}  // namespace proof
