/*
 * Writes a trial's notes and counts to stderr as marked lines, and sorts the gathered text back
 * into a Diary. A line with neither mark counts as someone else's message.
 */
#include "proof/harness/diary.h"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace proof {
namespace {

constexpr std::string_view kNOTE_MARK = "> ";
constexpr std::string_view kCOUNT_MARK = "+ ";

}  // namespace

void Note(std::string_view deed) {
    fmt::print(stderr, "{}{}\n", kNOTE_MARK, deed);
}

void Count(std::string_view what, std::int64_t amount) {
    fmt::print(stderr, "{}{} {}\n", kCOUNT_MARK, amount, what);
}

void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

Diary Diary::Read(std::string_view output) {
    Diary diary;
    std::istringstream lines{std::string(output)};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kCOUNT_MARK)) {
            const std::string entry = line.substr(kCOUNT_MARK.size());
            // From "3 wins" the key is "wins", and stoll stops at the space with 3; equal keys add
            // up.
            diary.tally[entry.substr(entry.find(' ') + 1)] += std::stoll(entry);
            continue;
        }
        if (!line.starts_with(kNOTE_MARK)) diary.messages.push_back(line);
        diary.story.push_back(line);
    }
    return diary;
}

std::string Diary::Ending(std::size_t lines) const {
    std::string text;
    // With 10 lines in the story and 60 wanted, min gives 10 and the loop starts at 0 instead of
    // wrapping.
    for (std::size_t i = story.size() - std::min(lines, story.size()); i < story.size(); ++i) {
        text += "    " + story[i] + '\n';
    }
    return text;
}

}  // namespace proof
