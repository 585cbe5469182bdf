// The names the task kinds go by: the analytics names of the daily and main
// task kinds, the dictionary key that describes a main task, and the slot a
// main-task kind lives in.
#pragma once
#include <string>

namespace Mossvale {

struct MainTaskInfo;

class TaskNames {
public:
    // The DayTaskType's name ("OpenGame" ...), empty outside 0..11.
    static std::string DayTask(int type);
    // The MainTaskType's name ("Build" ...), empty outside 1..10.
    static std::string MainTask(int type);
    // "Save animal" for the key chain's animal, else the kind's description.
    static std::string Description(const MainTaskInfo& task);
    // The column slot of a kind: 1 build, 2 key, 3 every random kind.
    static int SlotKey(int type) { return type < 3 ? type : 3; }
    // The key chain's animal (id ending in 101) or the build chain's palace (701).
    static bool IsAnimal(const MainTaskInfo& task);
    static bool IsPalace(const MainTaskInfo& task);
};

}  // namespace Mossvale
