// Record JSON: a save record lists its public fields once, in declared order
// (a static Fields()), and is written as one compact JSON object with a member
// per field. Reading is lenient about shape (missing members keep the new
// record's value, unknown members are ignored) but strict about types.
#pragma once
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace TovFramework {

using Json = nlohmann::ordered_json;

template <class Record, class Member>
struct Field {
    const char* name;
    Member Record::*member;
};

template <class Record, class Member>
constexpr Field<Record, Member> MakeField(const char* name, Member Record::*member) {
    return {name, member};
}

template <class T>
concept JsonRecord = requires { T::Fields(); };

// A text that is not JSON of the record's shape.
class RecordJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Deeper nesting than any record has is damage; refusing it up front keeps
// hostile texts from costing stack or memory.
inline constexpr int MaxRecordJsonDepth = 32;

// Where a reader is inside a record; spelled out ("Foods[1].Id") only when
// a member is refused, so a good read builds no strings.
struct JsonPath {
    const JsonPath* parent = nullptr;
    const char* name = nullptr;  // the member's name; none for an array element
    std::size_t index = 0;

    JsonPath Member(const char* member) const { return {this, member, 0}; }
    JsonPath Element(std::size_t at) const { return {this, nullptr, at}; }
    std::string Text() const {
        if (!parent) return "record";
        std::string text = parent->parent ? parent->Text() : std::string{};
        if (name) return text.empty() ? std::string(name) : text + "." + name;
        return text + "[" + std::to_string(index) + "]";
    }
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// A std::vector or a RecordList: written and read as a JSON array.
template <class T>
concept JsonSequence = IsVector<T>::value || requires { typename T::RecordListTag; };

// A float keeps its shortest decimal form ("0.3", not 0.30000001192092896).
inline double ShortestDouble(float value) {
    if (!std::isfinite(value)) return 0.0;
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double wide = 0;
    std::from_chars(buffer, end, wide);
    return wide;
}

// A float as the JSON writer gives its shortest form. Whole numbers below
// a million (most positions of a save) are written without the writer, in
// the same text ("0.0", "-3.0").
inline void AppendFloat(std::string& out, float value) {
    if (std::isfinite(value) && std::abs(value) < 1e6f && value == std::trunc(value)) {
        if (std::signbit(value)) out += '-';
        char buffer[16];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, static_cast<long>(std::abs(value))).ptr);
        out += ".0";
        return;
    }
    out += Json(ShortestDouble(value)).dump();
}

[[noreturn]] inline void Refuse(const JsonPath& path, const char* what) {
    throw RecordJsonError(path.Text() + ": " + what);
}

inline std::int64_t ReadInteger(const Json& json, std::int64_t low, std::int64_t high, const JsonPath& path) {
    if (!json.is_number_integer()) Refuse(path, "expected an integer");
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(high))
        Refuse(path, "integer out of range");
    auto value = json.get<std::int64_t>();
    if (value < low || value > high) Refuse(path, "integer out of range");
    return value;
}

inline float ReadFloat(const Json& json, const JsonPath& path) {
    if (!json.is_number()) Refuse(path, "expected a number");
    auto value = static_cast<float>(json.get<double>());
    if (!std::isfinite(value)) Refuse(path, "number out of range");
    return value;
}

}  // namespace detail

// Appends the compact JSON text of `value` to `out`, straight from the
// fields (no document in between: the board record is written at every merge).
template <class T>
void AppendJson(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, float>) {
        detail::AppendFloat(out, value);
    } else if constexpr (std::is_integral_v<T>) {
        char buffer[24];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    } else if constexpr (detail::JsonSequence<T>) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) out += ',';
            AppendJson(out, value[i]);
        }
        out += ']';
    } else if constexpr (std::is_same_v<T, Engine::Vec2> || std::is_same_v<T, Engine::Vec3>) {
        out += "{\"x\":";
        AppendJson(out, value.x);
        out += ",\"y\":";
        AppendJson(out, value.y);
        if constexpr (std::is_same_v<T, Engine::Vec3>) {
            out += ",\"z\":";
            AppendJson(out, value.z);
        }
        out += '}';
    } else {
        static_assert(JsonRecord<T>, "a record needs a static Fields() list");
        out += '{';
        bool first = true;
        std::apply(
            [&](const auto&... field) {
                auto writeOne = [&](const auto& f) {
                    if (!first) out += ',';
                    first = false;
                    out += '"';
                    out += f.name;
                    out += "\":";
                    AppendJson(out, value.*(f.member));
                };
                (writeOne(field), ...);
            },
            T::Fields());
        out += '}';
    }
}

// Fills `out` from `json`; throws RecordJsonError naming the member path.
template <class T>
void FromJson(const Json& json, T& out, const JsonPath& path = {}) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) detail::Refuse(path, "expected true or false");
        out = json.get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        out = detail::ReadFloat(json, path);
    } else if constexpr (std::is_integral_v<T>) {
        out = static_cast<T>(detail::ReadInteger(json, std::numeric_limits<T>::min(),
                                                 static_cast<std::int64_t>(std::numeric_limits<T>::max()), path));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) detail::Refuse(path, "expected a string");
        out = json.get<std::string>();
    } else if constexpr (detail::JsonSequence<T>) {
        if (!json.is_array()) detail::Refuse(path, "expected an array");
        out.clear();
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            FromJson(json[i], element, path.Element(i));
            out.push_back(std::move(element));
        }
    } else if constexpr (std::is_same_v<T, Engine::Vec2> || std::is_same_v<T, Engine::Vec3>) {
        if (!json.is_object()) detail::Refuse(path, "expected an object");
        if (auto it = json.find("x"); it != json.end()) out.x = detail::ReadFloat(*it, path.Member("x"));
        if (auto it = json.find("y"); it != json.end()) out.y = detail::ReadFloat(*it, path.Member("y"));
        if constexpr (std::is_same_v<T, Engine::Vec3>) {
            if (auto it = json.find("z"); it != json.end()) out.z = detail::ReadFloat(*it, path.Member("z"));
        }
    } else {
        static_assert(JsonRecord<T>, "a record needs a static Fields() list");
        if (!json.is_object()) detail::Refuse(path, "expected an object");
        std::apply(
            [&](const auto&... field) {
                auto readOne = [&](const auto& f) {
                    if (auto it = json.find(f.name); it != json.end())
                        FromJson(*it, out.*(f.member), path.Member(f.name));
                };
                (readOne(field), ...);
            },
            T::Fields());
    }
}

// Nesting depth of a JSON text, counted outside strings; stops early once
// past `limit`.
int JsonDepth(std::string_view text, int limit);

template <class T>
std::string ToJsonText(const T& record) {
    std::string text;
    AppendJson(text, record);
    return text;
}

// Parses `text` into a new record. False (with the reason in `error`) when it
// is not JSON or not of the record's shape.
template <class T>
bool FromJsonText(std::string_view text, T& out, std::string* error = nullptr) {
    try {
        if (JsonDepth(text, MaxRecordJsonDepth) > MaxRecordJsonDepth)
            throw RecordJsonError("nested deeper than " + std::to_string(MaxRecordJsonDepth));
        T record{};
        FromJson(Json::parse(text), record);
        out = std::move(record);
        return true;
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return false;
    }
}

enum class RecordReadStatus { Missing, Ok, Bad };

// The outcome of reading a stored record text: a missing or empty text is
// Missing and gives a new record.
template <class T>
struct RecordRead {
    RecordReadStatus status = RecordReadStatus::Missing;
    T value{};
    std::string error;
};

template <class T>
RecordRead<T> ReadRecord(const std::optional<std::string>& text) {
    RecordRead<T> read;
    if (!text || text->empty()) return read;
    read.status = FromJsonText(*text, read.value, &read.error) ? RecordReadStatus::Ok : RecordReadStatus::Bad;
    if (read.status == RecordReadStatus::Bad) read.value = T{};
    return read;
}

}  // namespace TovFramework
