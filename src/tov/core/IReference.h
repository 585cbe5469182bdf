// Something a ReferencePool can hand out again: Clear puts it back into the
// state of a fresh instance (or leaves the values that every user sets anyway).
#pragma once

namespace TovFramework {

class IReference {
public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;
};

}  // namespace TovFramework
