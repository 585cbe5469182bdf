// JSON records for saves and server answers. TOV_JSON_RECORD lists a record's
// fields once: they are written in that order, and reading leaves a member
// that is missing or of the wrong kind at its default, so old saves and
// partial answers still load.
//
//   struct LuckyInfo { int GiftId = 0; std::vector<int> Gots; };
//   TOV_JSON_RECORD(LuckyInfo, GiftId, Gots)
#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace TovFramework {

using OrderedJson = nlohmann::ordered_json;

namespace JsonDetail {

template <class T>
void Read(const OrderedJson& json, const char* name, T& member) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    try {
        T value = it->template get<T>();
        member = std::move(value);
    } catch (const nlohmann::json::exception&) {
        // Keeps the default: a wrongly typed member must not cost the rest of the record.
    }
}

}  // namespace JsonDetail

class JsonUtility {
public:
    template <class T>
    static std::string ToJson(const T& record) {
        OrderedJson json = record;
        return json.dump();
    }

    // Nullopt (and one log line naming `source`) when the text is not JSON
    // or not an object.
    template <class T>
    static std::optional<T> ToObject(const std::string& text, const std::string& source = "JSON") {
        OrderedJson json = OrderedJson::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            Engine::Log::Warning(source + " is not a JSON object; using none.");
            return std::nullopt;
        }
        T record{};
        from_json(json, record);
        return record;
    }
};

}  // namespace TovFramework

#define TOV_JSON_WRITE_FIELD(field) nlohmann_json_j[#field] = nlohmann_json_t.field;
#define TOV_JSON_READ_FIELD(field) ::TovFramework::JsonDetail::Read(nlohmann_json_j, #field, nlohmann_json_t.field);

// Declares to_json / from_json for `Type` over ordered JSON, in field order.
#define TOV_JSON_RECORD(Type, ...)                                                                     \
    inline void to_json(::TovFramework::OrderedJson& nlohmann_json_j, const Type& nlohmann_json_t) {  \
        nlohmann_json_j = ::TovFramework::OrderedJson::object();                                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TOV_JSON_WRITE_FIELD, __VA_ARGS__))                   \
    }                                                                                                  \
    inline void from_json(const ::TovFramework::OrderedJson& nlohmann_json_j, Type& nlohmann_json_t) { \
        if (!nlohmann_json_j.is_object()) return;                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TOV_JSON_READ_FIELD, __VA_ARGS__))                    \
    }
