// The save slot of an explore level: normal levels share one map record,
// event levels the other, so each slot holds the last map entered in it.
#pragma once

namespace Mossvale {

struct MapData;

class IExploreHelper {
public:
    virtual ~IExploreHelper() = default;

    // The slot's current record.
    virtual MapData& GetData() = 0;
    // Stores the record in the settings; `save` also writes the settings file.
    virtual void SaveData(bool save) = 0;

    // The slot of a level id: the event slot from id 100 on, else the normal one.
    static IExploreHelper& ForLevel(int levelId);
};

}  // namespace Mossvale
