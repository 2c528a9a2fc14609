#pragma once

#include <string>

#include "engine/core/json.h"
#include "platform/callable_functions.h"
#include "playtest/driver.h"

namespace proof {

/// A back end that gives one answer to every call, when and if the switchboard lets it.
class ScriptedServer final : public platform::CallableFunctions {
public:
    /// A server record that lets this client play.
    static engine::Json UsualRecord();
    /// Has every game that starts from `launch` call such a server.
    static void Install(playtest::Launch& launch, std::string answer);

    explicit ScriptedServer(std::string answer) : m_Answer(std::move(answer)) {}

    std::shared_ptr<const platform::FunctionTask> Call(const std::string&, const platform::FunctionArguments&) override;

private:
    std::string m_Answer;
};

}  // namespace proof
