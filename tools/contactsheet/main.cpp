// contactsheet: draws every piece of every chain of the shipped Box,
// ExploreBox and Obstacle tables, and the explore items, from its art, with
// its id and English name, into one PNG for reviewing the art.
//   contactsheet [out.png] [data folder]
#include <cstdio>
#include <map>

#include <pugixml.hpp>

#include "ContactSheet.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlRenderer.h"
#include "explore/ExploreMapHelper.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DRExploreBox.h"
#include "frame/tables/DRObstacle.h"
#include "tov/data/DataTableManager.h"

namespace {

namespace fs = std::filesystem;
using Mossvale::ContactSheet;

// Maps dictionary keys to English texts. A file that does not load gives an empty map, and the
// callers then show each row's own name.
std::map<std::string, std::string> EnglishNames(const fs::path& data) {
    std::map<std::string, std::string> names;
    pugi::xml_document doc;
    const auto file = data / "GameMain" / "Localization" / "English" / "Dictionaries" / "Default.xml";
    if (!doc.load_file(file.c_str())) {
        Engine::Log::Warning("contact sheet: " + file.string() + " does not load; pieces go without names");
        return names;
    }
    // Finds the entries at any depth. A key that occurs twice keeps its last value.
    for (auto node : doc.select_nodes("//String")) {
        names[node.node().attribute("Key").value()] = node.node().attribute("Value").value();
    }
    return names;
}

// Fills `table` in place; the loader answers an error text on failure and nothing on success.
template <class Row>
bool Load(TovFramework::DataTable<Row>& table, const char* name, const fs::path& data) {
    const auto file = data / "GameMain" / "DataTables" / (std::string(name) + ".txt");
    if (auto error = TovFramework::DataTableManager::LoadDataTableFromFile(table, name, file)) {
        std::fprintf(stderr, "contactsheet: %s: %s\n", file.c_str(), error->c_str());
        return false;
    }
    return true;
}

// The rows as chains: rows whose ids share `id / chainOf` are one chain, in id order.
template <class Row>
std::map<int, ContactSheet::Chain> Chains(const TovFramework::DataTable<Row>& table, int chainOf,
                                          const std::map<std::string, std::string>& names) {
    // Nested maps sort by chain and then by id, whatever the order of the rows. With chainOf 100,
    // ids 1303 and 1302 both fall under 13 and come out as 1302, 1303.
    std::map<int, std::map<int, ContactSheet::Piece>> byChain;
    for (const Row* row : table.GetAllDataRows()) {
        const auto name = names.find(row->Name());
        byChain[row->Id() / chainOf][row->Id()] = {row->Id(), row->Image(), name == names.end() ? row->Name() : name->second};
    }
    std::map<int, ContactSheet::Chain> out;
    for (auto& [chain, pieces] : byChain) {
        for (auto& [id, piece] : pieces) out[chain].push_back(std::move(piece));
    }
    return out;
}

// Takes the chains whose key lies in [from, to). lower_bound lets `from` be a key that does not
// exist, and the chains are copied because main cuts several sections from one map.
std::vector<ContactSheet::Chain> Values(const std::map<int, ContactSheet::Chain>& chains, int from, int to) {
    std::vector<ContactSheet::Chain> out;
    for (auto it = chains.lower_bound(from); it != chains.end() && it->first < to; ++it) out.push_back(it->second);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out = argc > 1 ? fs::path(argv[1]) : fs::path("contact-sheet.png");
    const fs::path data = argc > 2 ? fs::path(argv[2]) : fs::path(MOSSVALE_SOURCE_DIR) / "data";
    Engine::Log::SetQuiet(true);
    TovFramework::DataTable<Mossvale::DRBox> boxes("", "DRBox");
    TovFramework::DataTable<Mossvale::DRExploreBox> exploreBoxes("", "DRExploreBox");
    TovFramework::DataTable<Mossvale::DRObstacle> obstacles("", "DRObstacle");
    // Stops at the first table that fails, so only that one is reported.
    if (!Load(boxes, "Box", data) || !Load(exploreBoxes, "ExploreBox", data) || !Load(obstacles, "Obstacle", data)) return 1;
    const auto names = EnglishNames(data);

    ContactSheet sheet;
    // Main island ids: island x 1000 + kind x 100 + level; the shared and event pieces lie above them.
    const auto islandChains = Chains(boxes, 100, names);
    // Islands 1 to 19, ending where the shared chains begin at 200. Island 3 takes chains 30 to
    // 39, which are ids 3000 to 3999; an island without rows gets no section, since AddSection
    // drops it.
    for (int island = 1; island * 10 < 200; ++island) {
        sheet.AddSection("Island " + std::to_string(island), Values(islandChains, island * 10, island * 10 + 10));
    }
    sheet.AddSection("Chests, coins, gems, energy and trees", Values(islandChains, 200, 300));
    sheet.AddSection("Event animals", Values(islandChains, 300, 900));
    sheet.AddSection("Island sites", Values(islandChains, 900, 1000));
    // 1 << 30 lies above any key, as an int id divided by 1000 is at most 2147483, so all chains
    // from 0 up are taken.
    sheet.AddSection("Explore boxes", Values(Chains(exploreBoxes, 1000, names), 0, 1 << 30));
    sheet.AddSection("Explore obstacles", Values(Chains(obstacles, 1000, names), 0, 1 << 30));
    std::map<int, ContactSheet::Chain> items;  // by the family of obstacles that drops them
    for (const auto& [id, item] : Mossvale::ExploreMapHelper::ObsDrops()) {
        const auto name = names.find(item.Name);
        // The pieces of a family stay in the order ObsDrops gives them, unlike those from Chains,
        // which are sorted.
        items[id / 1000].push_back({id, item.Image, name == names.end() ? item.Name : name->second});
    }
    sheet.AddSection("Explore items", Values(items, 0, 1 << 30));

    // Has to live until the PNG is written, because the frame keeps a pointer to it.
    const Engine::ArtLibrary art(data / "Art");
    // The size comes from the same finished sheet as the frame, so the image fits the drawing
    // exactly.
    if (!Engine::Sdl::WriteFramePng(sheet.Frame(art), sheet.Width(), sheet.Height(), out)) {
        std::fprintf(stderr, "contactsheet: %s could not be written\n", out.c_str());
        return 1;
    }
    std::printf("contactsheet: %d pieces in %s (%d x %d)\n", sheet.PieceCount(), out.c_str(), sheet.Width(), sheet.Height());
    return 0;
}
