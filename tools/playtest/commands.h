#pragma once

#include <iosfwd>
#include <string_view>

#include "engine/core/json.h"

namespace playtest {

class Driver;

/// Carries out one line, and answers {"ok": true, ...} or {"ok": false, "error": "..."}.
engine::Json Execute(Driver& driver, std::string_view line);

/// Answers every line that is neither blank nor a # comment with one flushed line. Says whether it got to the end.
bool RunScript(Driver& driver, std::istream& script, std::ostream& answers, bool stopsAtFailure);

}  // namespace playtest
