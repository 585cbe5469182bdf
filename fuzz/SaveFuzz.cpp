// Fuzzes the settings-file decoder and the record JSON reader: no input may
// crash, hang or over-allocate, and whatever decodes must write back to
// something that decodes to the same thing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "activity/ActivityBoxInfo.h"
#include "activity/ActivityInfo.h"
#include "board/grid/MapInfo.h"
#include "board/pieces/BoxInfo.h"
#include "explore/MapData.h"
#include "frame/player/FoodInfo.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/SettingFileCodec.h"
#include "frame/player/UserData.h"
#include "progression/BadgeInfo.h"
#include "progression/ObjectInfo.h"
#include "progression/orders/OrderInfo.h"
#include "progression/TaskInfo.h"
#include "store/LuckyInfo.h"
#include "tov/data/RecordJson.h"

namespace {

using namespace Mossvale;

// Feeds each input to the settings decoder and to the JSON reader of every record type listed in
// AllRecords, and checks that what was accepted survives being written and read again. A broken
// rule ends in abort, which the fuzzer reports as a crash with the input that caused it. Rejected
// input is a normal result and passes quietly.
void Require(bool condition) {
    if (!condition) std::abort();
}

template <class T>
void RecordRoundTrip(const std::string& text) {
    // Most texts do not fit the record type, so a failed read ends the check. Only a value that
    // was read has to round-trip.
    auto read = TovFramework::ReadRecord<T>(text);
    if (read.status != TovFramework::RecordReadStatus::Ok) return;
    auto again = TovFramework::ReadRecord<T>(TovFramework::ToJsonText(read.value));
    Require(again.status == TovFramework::RecordReadStatus::Ok);
    Require(again.value == read.value);
}

// The text goes to every reader whatever key it was stored under, so each type also meets JSON
// meant for another.
void AllRecords(const std::string& text) {
    RecordRoundTrip<UserData>(text);
    RecordRoundTrip<BoxInfo>(text);
    RecordRoundTrip<MapInfo>(text);
    RecordRoundTrip<FoodInfo>(text);
    RecordRoundTrip<OrderInfo>(text);
    RecordRoundTrip<TaskInfo>(text);
    RecordRoundTrip<ObjectInfo>(text);
    RecordRoundTrip<BadgeInfo>(text);
    RecordRoundTrip<LuckyInfo>(text);
    RecordRoundTrip<ActivityInfo>(text);
    RecordRoundTrip<ActivityBoxInfo>(text);
    RecordRoundTrip<MapData>(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SettingFileCodec codec;
    SettingMap settings;
    if (codec.Decode(bytes, settings).ok) {
        SettingMap back;
        Require(codec.Decode(codec.Encode(settings), back).ok);
        Require(back == settings);
        // The result is not looked at; the call is here to show that it copes with any settings
        // that decode.
        SaveKeys::Damaged(settings);
        for (const auto& [key, value] : settings) AllRecords(value);
    }
    // The raw input also goes straight to the record readers, so the fuzzer can reach them without
    // first finding a valid settings file.
    AllRecords(std::string(bytes));
    return 0;
}
