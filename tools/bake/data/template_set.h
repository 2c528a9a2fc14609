#pragma once

#include <map>

#include "bake/source/files.h"
#include "bake/source/value.h"

namespace bake {

/// Trees of named nodes that extend one another. Resolving leaves plain trees, so the game never sees `extends`,
/// `params` or `with`.
class TemplateSet {
public:
    /// The templates of the first folder may extend those of the others.
    explicit TemplateSet(const std::vector<Path>& folders);

    /// The templates of the first folder that are not abstract, by their path without an extension.
    std::map<std::string, Value> ResolveAll();

private:
    void ReadFolder(const Path& folder, bool isOwn);
    const Value& Document(const Value& id) const;
    Value Defaults(const Value& document, size_t depth = 0) const;
    Value Instantiate(const Value& id, const Value& arguments);
    Value Resolve(Value node, Value inherited);

    std::map<std::string, Value> m_Documents;
    std::vector<std::string> m_Concrete;
    std::vector<std::string> m_InProgress;
};

}  // namespace bake
