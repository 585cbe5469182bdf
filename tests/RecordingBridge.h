// The tests' platform layers for the phone and publisher helpers: a bridge
// that records every call (what, on which class or object, with which
// arguments in order) and answers as the test scripts it, keeping the
// callback objects the game hands over so the test can call them back (from
// the main thread or another); a review service, an Apple sign-in and a
// screen that record and answer as scripted.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "tov/platform/BridgeProxy.h"
#include "tov/platform/PlatformLayers.h"

class RecordingBridge final : public TovFramework::IPlatformBridge {
public:
    struct Record {
        std::string what;    // "open", "get", "static", "new", "call", "release"
        std::string target;  // class name, or the name the object was made or read as
        std::string name;    // operation or field
        TovFramework::BridgeArgs args;
    };

    // Scripted results of static and object calls by operation name (a
    // call without a script answers as available with no value).
    std::map<std::string, TovFramework::BridgeResult> results;
    std::vector<Record> records;

    TovFramework::BridgeResult OpenClass(const std::string& className) override {
        records.push_back({"open", className, "", {}});
        return TovFramework::BridgeResult::Of(Handle(className));
    }
    TovFramework::BridgeResult GetStatic(TovFramework::BridgeObject type, const std::string& field) override {
        records.push_back({"get", Name(type), field, {}});
        return TovFramework::BridgeResult::Of(Handle(Name(type) + "." + field));
    }
    TovFramework::BridgeResult CallStatic(TovFramework::BridgeObject type, const std::string& operation,
                                          const TovFramework::BridgeArgs& args) override {
        records.push_back({"static", Name(type), operation, args});
        return Result(operation);
    }
    TovFramework::BridgeResult NewObject(const std::string& className, const TovFramework::BridgeArgs& args) override {
        records.push_back({"new", className, "", args});
        return TovFramework::BridgeResult::Of(Handle("new " + className));
    }
    TovFramework::BridgeResult Call(TovFramework::BridgeObject object, const std::string& operation,
                                    const TovFramework::BridgeArgs& args) override {
        records.push_back({"call", Name(object), operation, args});
        return Result(operation);
    }
    void Release(TovFramework::BridgeObject handle) override { records.push_back({"release", Name(handle), "", {}}); }
    void SetMessageTarget(MessageTarget target) override {
        std::lock_guard lock(mutex);
        messages = std::move(target);
    }

    // The platform side sends the gateway a message (any thread).
    void Send(const std::string& operation, const std::string& text) {
        std::lock_guard lock(mutex);
        if (messages) messages(operation, text);
    }
    // The `nth` callback object handed over with the last call of `operation`.
    std::shared_ptr<TovFramework::BridgeProxy> Proxy(const std::string& operation, int nth = 0) const {
        for (auto at = records.rbegin(); at != records.rend(); ++at) {
            if (at->name != operation) continue;
            for (const auto& arg : at->args) {
                auto* proxy = std::get_if<std::shared_ptr<TovFramework::BridgeProxy>>(&arg);
                if (proxy && nth-- == 0) return *proxy;
            }
            return nullptr;
        }
        return nullptr;
    }
    // The calls from `from` on, written "static AppUtility.payment(...)" with
    // objects by name and callbacks by interface.
    std::vector<std::string> Written(std::size_t from = 0) const {
        std::vector<std::string> lines;
        for (std::size_t i = from; i < records.size(); ++i) lines.push_back(Write(records[i]));
        return lines;
    }
    std::string Write(const Record& record) const;
    std::string Name(TovFramework::BridgeObject object) const {
        for (const auto& [name, id] : handles) {
            if (id == object.id) return name;
        }
        return object ? "?" : "null";
    }

private:
    TovFramework::BridgeObject Handle(const std::string& name) {
        auto [at, made] = handles.emplace(name, handles.size() + 1);
        return TovFramework::BridgeObject{at->second};
    }
    TovFramework::BridgeResult Result(const std::string& operation) const {
        const auto found = results.find(operation);
        return found == results.end() ? TovFramework::BridgeResult::Of({}) : found->second;
    }

    std::map<std::string, std::uint64_t> handles;
    std::mutex mutex;
    MessageTarget messages;
};

inline std::string RecordingBridge::Write(const Record& record) const {
    std::ostringstream out;
    out << record.what << ' ' << record.target;
    if (!record.name.empty()) out << '.' << record.name;
    if (record.what != "static" && record.what != "call" && record.what != "new") return out.str();
    out << '(';
    for (std::size_t i = 0; i < record.args.size(); ++i) {
        if (i) out << ", ";
        const auto& arg = record.args[i];
        if (const auto* flag = std::get_if<bool>(&arg)) out << (*flag ? "true" : "false");
        else if (const auto* number = std::get_if<std::int32_t>(&arg)) out << *number;
        else if (const auto* real = std::get_if<double>(&arg)) out << *real;
        else if (const auto* text = std::get_if<std::string>(&arg)) out << '"' << *text << '"';
        else if (const auto* object = std::get_if<TovFramework::BridgeObject>(&arg)) out << Name(*object);
        else if (const auto* proxy = std::get_if<std::shared_ptr<TovFramework::BridgeProxy>>(&arg)) {
            out << (*proxy ? (*proxy)->InterfaceName() : std::string("null"));
        } else {
            out << "nothing";
        }
    }
    out << ')';
    return out.str();
}

// The review flow: each request and launch is recorded and finishes as the
// test says (`requestError` empty: a ticket "ticket-n").
class RecordingReview final : public TovFramework::IReviewService {
public:
    std::string requestError;
    bool finishAtOnce = true;  // otherwise the test finishes them
    int managers = 0;
    std::vector<std::shared_ptr<TovFramework::PlatformOperation<TovFramework::ReviewInfo>>> requests;
    std::vector<std::string> launched;  // tickets
    std::vector<std::shared_ptr<TovFramework::PlatformOperation<bool>>> launches;

    std::shared_ptr<TovFramework::IReviewManager> NewManager() override;
};

namespace recording_detail {
class Manager final : public TovFramework::IReviewManager {
public:
    explicit Manager(RecordingReview& owner) : owner(owner) {}
    std::shared_ptr<TovFramework::PlatformOperation<TovFramework::ReviewInfo>> RequestReviewFlow() override {
        auto request = std::make_shared<TovFramework::PlatformOperation<TovFramework::ReviewInfo>>();
        owner.requests.push_back(request);
        if (owner.finishAtOnce) {
            if (owner.requestError.empty()) {
                request->Finish({"ticket-" + std::to_string(owner.requests.size())});
            } else {
                request->Fail(owner.requestError);
            }
        }
        return request;
    }
    std::shared_ptr<TovFramework::PlatformOperation<bool>> LaunchReviewFlow(const TovFramework::ReviewInfo& info) override {
        owner.launched.push_back(info.ticket);
        auto launch = std::make_shared<TovFramework::PlatformOperation<bool>>();
        owner.launches.push_back(launch);
        if (owner.finishAtOnce) launch->Finish(true);
        return launch;
    }

private:
    RecordingReview& owner;
};
}  // namespace recording_detail

inline std::shared_ptr<TovFramework::IReviewManager> RecordingReview::NewManager() {
    ++managers;
    return std::make_shared<recording_detail::Manager>(*this);
}

// Sign in with Apple: keeps each answer for the test to give.
class RecordingAppleSignIn final : public TovFramework::IAppleSignInService {
public:
    std::vector<LoginAnswer> logins;
    std::vector<std::pair<std::string, CredentialAnswer>> checks;
    void Login(LoginAnswer answer) override { logins.push_back(std::move(answer)); }
    void GetCredentialState(const std::string& userId, CredentialAnswer answer) override {
        checks.emplace_back(userId, std::move(answer));
    }
};

class ScriptedScreen final : public TovFramework::IScreenService {
public:
    TovFramework::ScreenFacts facts;
    TovFramework::ScreenFacts Screen() override { return facts; }
};
