#pragma once

#include "framework/core/s_object.h"

namespace Kelvarine {

/// A component that does its work when its template is instantiated, and then removes itself from its node.
class OneShot : public SObject {
public:
    void DisposeObject() override {}

protected:
    virtual void Act() = 0;

private:
    void OnCreate() override {
        Act();
        Destroy();
    }

    BOOST_DESCRIBE_CLASS(OneShot, (SObject), (), (), ())
};

}  // namespace Kelvarine
