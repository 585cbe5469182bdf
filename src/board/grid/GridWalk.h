// The breadth-first skeleton every board search runs on, shared by the
// island's grid and the explore map: each search takes a new mark and marks
// the tiles it reaches with it, so no mark is ever cleared. Each grid brings
// its own neighbour walk (its own neighbour order and cell layout) and tile
// tests; the walk only needs a tile's QueueIndex, and for the searches below
// IsEmpty() and Index().
#pragma once
#include <cstddef>
#include <limits>
#include <map>
#include <vector>

namespace Mossvale {

// What a search does with a neighbour it reaches for the first time.
enum class WalkStep {
    Skip,   // leave it unmarked: the search may reach it again from another tile
    Mark,   // mark it without going on from it
    Enter,  // mark it and go on from it
    Stop,   // end the search here
};

template <class Tile>
class GridWalk {
public:
    static constexpr std::size_t NoLimit = std::numeric_limits<std::size_t>::max();

    explicit GridWalk(int firstMark) : queueCount(firstMark) {}

    // Searches started so far (the next search's mark).
    int QueueCount() const { return queueCount; }
    int NextMark() { return queueCount++; }

    // From `start` (marked first), breadth-first. `neighbours(tile, visit)`
    // calls `visit(next)` for each neighbour inside the grid in the grid's
    // order and answers true as soon as `visit` does; `step(next)` decides for
    // each neighbour this search has not marked yet. At most `limit` tiles
    // are gone on from.
    template <class Neighbours, class Step>
    void BreadthFirst(Tile* start, Neighbours&& neighbours, Step&& step, std::size_t limit = NoLimit) {
        const int mark = NextMark();
        start->QueueIndex = mark;
        std::vector<Tile*> queue;
        queue.reserve(64);
        queue.push_back(start);
        for (std::size_t i = 0; i < queue.size() && i < limit; ++i) {
            const bool stopped = neighbours(queue[i], [&](Tile* next) {
                if (next->QueueIndex == mark) return false;
                switch (step(next)) {
                    case WalkStep::Skip:
                        return false;
                    case WalkStep::Mark:
                        next->QueueIndex = mark;
                        return false;
                    case WalkStep::Enter:
                        next->QueueIndex = mark;
                        queue.push_back(next);
                        return false;
                    case WalkStep::Stop:
                        return true;
                }
                return false;
            });
            if (stopped) return;
        }
    }

    // Appends the empty tiles nearest `start` to `found` (`start` first when
    // it is empty) until `num` more are taken, searching through every tile
    // whatever it holds; fewer only when the grid has fewer.
    template <class Neighbours>
    void EmptyTiles(Tile* start, Neighbours&& neighbours, std::vector<Tile*>& found, int num) {
        if (num <= 0) return;
        const std::size_t target = found.size() + static_cast<std::size_t>(num);
        if (start->IsEmpty()) {
            found.push_back(start);
            if (found.size() == target) return;
        }
        BreadthFirst(start, neighbours, [&](Tile* next) {
            if (next->IsEmpty()) {
                found.push_back(next);
                if (found.size() == target) return WalkStep::Stop;
            }
            return WalkStep::Enter;
        });
    }

    // The connected group of tiles that pass `same`, `start` first; the
    // group is written into `group`.
    template <class Neighbours, class Same>
    void SameTiles(Tile* start, Neighbours&& neighbours, Same&& same, std::vector<Tile*>& group) {
        group.clear();
        group.push_back(start);
        BreadthFirst(start, neighbours, [&](Tile* next) {
            if (!same(next)) return WalkStep::Skip;
            group.push_back(next);
            return WalkStep::Enter;
        });
    }

    // Gathering: from `start`, the nearest empty tiles, one for each piece of
    // `sames` (keyed by tile Index) that is not met on the way; a piece that
    // `same` recognises on the way is near already and leaves `sames`.
    template <class Neighbours, class Same>
    std::vector<Tile*> CloseSameAndNull(Tile* start, Neighbours&& neighbours, Same&& same,
                                        std::map<int, Tile*>& sames) {
        std::vector<Tile*> list;
        BreadthFirst(start, neighbours, [&](Tile* next) {
            if (same(next)) {
                sames.erase(next->Index());
            } else if (!next->IsEmpty()) {
                return WalkStep::Enter;
            } else {
                list.push_back(next);
            }
            return list.size() == sames.size() ? WalkStep::Stop : WalkStep::Enter;
        });
        return list;
    }

private:
    int queueCount;
};

}  // namespace Mossvale
