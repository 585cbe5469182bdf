// The bridge to a platform's native side (a phone's Java classes, a page's
// script), as the helpers use it: open a class by name, read a static field,
// call a static or an object's operation by name with its arguments in
// order, make an object, and hand over callback objects (BridgeProxy) that
// the platform side calls back. Every call answers whether the platform has
// it and, when it has, its result. The platform side may also send the
// gateway a message naming one of its inbound operations, with a text.
//
// A phone build puts its bridge behind this; the desktop has none
// (AbsentPlatformBridge) and the tests record and script one.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace TovFramework {

class BridgeProxy;

// A class or an object the bridge handed out; 0 is none (a null reference).
struct BridgeObject {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const BridgeObject&) const = default;
};

using BridgeValue =
    std::variant<std::monostate, bool, std::int32_t, double, std::string, BridgeObject, std::shared_ptr<BridgeProxy>>;
using BridgeArgs = std::vector<BridgeValue>;

struct BridgeResult {
    bool available = false;  // the platform has the class, field or operation
    BridgeValue value;       // nothing for an operation without a result

    static BridgeResult NotAvailable() { return {}; }
    static BridgeResult Of(BridgeValue value) { return {true, std::move(value)}; }
    // The result read as its kind; false, "" or none when it is of another.
    bool AsBool() const;
    std::string AsString() const;
    BridgeObject AsObject() const;
};

class IPlatformBridge {
public:
    // Where the platform side's messages go: an inbound operation's name and its text.
    using MessageTarget = std::function<void(const std::string& operation, const std::string& text)>;

    virtual ~IPlatformBridge() = default;
    virtual BridgeResult OpenClass(const std::string& className) = 0;
    virtual BridgeResult GetStatic(BridgeObject type, const std::string& field) = 0;
    virtual BridgeResult CallStatic(BridgeObject type, const std::string& operation, const BridgeArgs& args) = 0;
    virtual BridgeResult NewObject(const std::string& className, const BridgeArgs& args) = 0;
    virtual BridgeResult Call(BridgeObject object, const std::string& operation, const BridgeArgs& args) = 0;
    // Lets go of a class or object handle.
    virtual void Release(BridgeObject handle) = 0;
    // The platform side may send from any thread; an empty target stops them.
    virtual void SetMessageTarget(MessageTarget target) = 0;
};

}  // namespace TovFramework
