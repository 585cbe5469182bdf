// Finds objects again in the last build of an index kept in hierarchy order
// (each node holding its object and one past the end of its subtree), so a
// rebuild can copy the subtrees whose shape stayed instead of walking them.
// Works for any node type with `object` and `end` members.
#pragma once
#include <cstdint>
#include <limits>
#include <vector>

namespace Engine {

class GameObject;

template <class Node>
class EarlierNodes {
public:
    static constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();

    // Looks among the children of node `parent` of `nodes`, or among its roots for None.
    EarlierNodes(const std::vector<Node>& nodes, std::uint32_t parent) : nodes(nodes) {
        const std::uint32_t first = parent == None ? 0 : parent + 1;
        const auto end = parent == None ? static_cast<std::uint32_t>(nodes.size()) : nodes[parent].end;
        for (std::uint32_t k = first; k < end; k = nodes[k].end) siblings.push_back(k);
    }

    // The node of `object` among them, or None.
    std::uint32_t Find(const GameObject* object) {
        // Siblings mostly keep their order, so the next one is tried first.
        if (cursor < siblings.size() && nodes[siblings[cursor]].object == object) return siblings[cursor++];
        for (size_t i = 0; i < siblings.size(); ++i) {
            if (nodes[siblings[i]].object == object) {
                cursor = i + 1;
                return siblings[i];
            }
        }
        return None;
    }

private:
    const std::vector<Node>& nodes;
    std::vector<std::uint32_t> siblings;
    size_t cursor = 0;
};

}  // namespace Engine
