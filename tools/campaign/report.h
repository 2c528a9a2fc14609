#pragma once

#include <span>
#include <string>
#include <vector>

#include "campaign/diary.h"

namespace campaign {

/// One thing that the campaign promises, and what was measured of it.
struct Verdict {
    std::string promise;
    std::string figure;
    bool holds = false;
};

/// Of whole campaigns, in all three styles.
std::vector<Verdict> Judge(std::span<const Diary> diaries);

/// The thorough players' runs and waves, stage by stage, in Markdown.
std::string Tabulate(std::span<const Diary> diaries);
/// One line, with each wave's seconds and the health that it left.
std::string Describe(const RunEntry& run);

}  // namespace campaign
