#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace platform {

/// A call's named arguments; empty for a call without any.
using FunctionArguments = std::map<std::string, std::string>;

/// One call in flight. It changes on the main thread only, so its caller simply looks at it each frame, and may let go
/// of it at any time.
struct FunctionTask {
    enum class kSTATE { Running, Completed, Faulted, Cancelled };

    kSTATE state = kSTATE::Running;
    std::string result;  // the answer's data as text, once completed
    bool isText = true;  // false when the data came as a number, a list or an object, and `result` is its JSON
};

/// The back end's callable functions.
class CallableFunctions {
public:
    /// An answer is a small record: a longer one is a failed call.
    static constexpr std::size_t kMOST_ANSWER_BYTES = 1 << 20;

    /// The client for the `functions_url` setting. With no address set, every call is faulted at once.
    static std::shared_ptr<CallableFunctions> DefaultInstance();

    virtual ~CallableFunctions() = default;

    /// Starts a call. Never gives null.
    virtual std::shared_ptr<const FunctionTask> Call(const std::string& name, const FunctionArguments& arguments) = 0;
};

}  // namespace platform
