/*
 * Loads the game's data folder and gathers what is wrong with it as lines of text, going on after
 * a fault instead of stopping. Run fixes the order: the loaders fill shared members (tables,
 * layout, outlines, dictionaries, required keys) and the checks read them afterwards. Text keys
 * are only noted along the way and compared with the dictionaries near the end. Checks that rest
 * on the Box table or the layout are left out when those did not load, so one broken file does not
 * bring a flood of follow-up problems.
 */
#include "DataCheck.h"

#include <pugixml.hpp>

#include "board/pieces/BoxType.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/core/ObjectTemplate.h"
#include "frame/tables/DataTableExtension.h"
#include "tov/data/DataTableManager.h"
#include "tov/core/EventPool.h"
#include "tov/data/LocalizationManager.h"
#include "tov/data/ResourceManager.h"
#include "tov/platform/SDKComponent.h"

namespace Mossvale {

namespace {

// Each name serves three times: as the file's name, to find the row class, and as the key in
// `tables`.
const char* const kTables[] = {"Music", "Scene",  "Sound", "UIForm", "UISound",    "Entity",   "Box",        "Order",
                               "Witch", "Level",  "Sign",  "Castle", "Talk",       "ExploreBox", "Obstacle", "ActivityBox"};

// Each name is the folder, the Language attribute expected in the file and the key in
// `dictionaries`, so all three have to be spelt alike.
const char* const kLanguages[] = {"ChineseSimplified", "English", "French", "German", "Indonesian",
                                  "Italian", "Japanese", "Korean", "Spanish", "Vietnamese"};

// A form localises every text element that is not empty when it opens: the
// text a template gives is the dictionary key.
void CollectTemplateKeys(const Engine::TemplateNode& node, std::vector<std::string>& keys) {
    for (const auto& component : node.components) {
        if (component.value("type", "") != "Text") continue;
        // A text that is absent, empty or not a string adds no key.
        auto it = component.find("text");
        if (it != component.end() && it->is_string() && !it->get<std::string>().empty()) {
            keys.push_back(it->get<std::string>());
        }
    }
    for (const auto& child : node.children) CollectTemplateKeys(child, keys);
}

// The platform helpers the gateways of a scene name, each with its object's name.
void CollectHelperNames(const Engine::TemplateNode& node, std::vector<std::pair<std::string, std::string>>& found) {
    for (const auto& component : node.components) {
        if (component.value("type", "") != "SDKComponent") continue;
        // A gateway that leaves the field out is recorded with the default helper's name, so
        // CheckScenes judges it as well.
        found.emplace_back(node.name, component.value("sdkHelperTypeName",
                                                      TovFramework::SDKComponent::DefaultHelperTypeName));
    }
    for (const auto& child : node.children) CollectHelperNames(child, found);
}

}  // namespace

DataCheck::DataCheck(std::filesystem::path gameMainFolder, std::filesystem::path artFolder)
    : root(std::move(gameMainFolder)), art(std::move(artFolder)) {
    // The art folder defaults to a sibling of the root: \"data/GameMain\" gives \"data/Art\". A
    // trailing slash leaves the path without a filename, so that case goes up one extra step to
    // reach the same folder. `root` is used here because the parameter has been moved from.
    if (art.empty()) art = (root.has_filename() ? root : root.parent_path()).parent_path() / "Art";
}

std::vector<std::string> DataCheck::Run() {
    problems.clear();
    LoadTables();
    LoadAssets();
    LoadDictionaries();
    LoadTemplates();
    // Without this table Box() finds no row for any id, and each id looked up would be reported as
    // missing.
    if (Table<DRBox>("Box")) {
        CheckBoxes();
        CheckChains();
        CheckOrders();
        CheckWitchesAndTalks();
        CheckProgressTables();
        CheckReferences();
    }
    CheckFrameTables();
    // TileType and BoxAt use `level` without testing it, so checks that call them belong behind
    // this condition.
    if (level && Table<DRBox>("Box")) {
        CheckLayoutCells();
        CheckAreas();
        CheckTutorialArea();
        CheckReachablePieces();
    }
    CheckExplore();
    CheckScenes();
    AddPartKeys();
    // Has to follow the steps that add required keys; a key noted after this point would not be
    // looked up.
    CheckKeys();
    if (checkArt) CheckArt();
    return problems;
}

void DataCheck::Problem(const std::string& where, const std::string& what) {
    problems.push_back(where + ": " + what);
}

void DataCheck::LoadTables() {
    for (const char* name : kTables) {
        const auto path = root / "DataTables" / (std::string(name) + ".txt");
        const auto* type = DataTableExtension::FindRowType(name);
        if (!type) {
            Problem(path.string(), "no row class reads this table");
            continue;
        }
        auto table = type->makeTable("");
        if (auto error = TovFramework::DataTableManager::LoadDataTableFromFile(*table, name, path)) {
            Problem(path.string(), *error);
            // A table that fails to load is left out of `tables`, and the Box conditions in Run
            // rely on that.
            continue;
        }
        tables[name] = std::move(table);
    }
}

void DataCheck::LoadAssets() {
    const auto layoutPath = root / "Level" / "Tile.asset.json";
    level = LevelInfo::Load(layoutPath);
    if (!level) {
        Problem(layoutPath.string(), "the layout does not load");
    } else if (level->Levels.size() != static_cast<size_t>(Rows * Cols)) {
        Problem(layoutPath.string(), "holds " + std::to_string(level->Levels.size()) + " cells instead of " +
                                         std::to_string(Rows * Cols));
        // A cell is found at col + row * Cols, so a layout of another size could give wrong cells
        // or reads past its end. Dropping it makes Run skip the layout checks.
        level.reset();
    }
    const auto outlinePath = root / "Level" / "BoxCollider.asset.json";
    colliders = BoxColliderInfo::Load(outlinePath);
    if (!colliders) {
        Problem(outlinePath.string(), "the outlines do not load");
        // `outlinePoints` gains nothing here, so NeedBox will find no outline for the ids it is
        // asked about.
        return;
    }
    for (const auto& attr : colliders->BoxColliders) {
        if (outlinePoints.contains(attr.BoxId)) {
            Problem(outlinePath.string(), "box id " + std::to_string(attr.BoxId) + " has two outlines");
        }
        // After a repeated id has been reported, the later outline's number of points replaces the
        // earlier one.
        outlinePoints[attr.BoxId] = static_cast<int>(attr.Points.size());
    }
}

void DataCheck::LoadDictionaries() {
    // The game's own localisation reads each file as it would at start-up.
    Engine::Time time;
    TovFramework::ResourceManager resources(Engine::AssetPaths(), time);
    TovFramework::EventPool events;
    for (const char* language : kLanguages) {
        const auto path = root / "Localization" / language / "Dictionaries" / "Default.xml";
        // Creates the language's entry before anything can fail, so a language whose file does not
        // load still has an empty set and CheckKeys goes through it.
        auto& keys = dictionaries[language];
        auto text = Engine::Files::ReadAll(path);
        pugi::xml_document doc;
        if (!text || !doc.load_string(text->c_str())) {
            Problem(path.string(), "the dictionary does not load");
            continue;
        }
        // Made anew for each language, so no text read for one can affect the next.
        TovFramework::LocalizationManager localization(resources, events, language);
        localization.SetLanguage(language);
        std::string error;
        if (!localization.ParseData(*text, path.string(), &error)) Problem(path.string(), "the game cannot read it: " + error);
        auto top = doc.child("Dictionaries");
        bool found = false;
        for (auto dictionary : top.children("Dictionary")) {
            // Blocks for other languages are passed over. If none matches, `found` stays false and
            // the file is reported even though it parsed.
            if (std::string(dictionary.attribute("Language").value()) != language) continue;
            found = true;
            for (auto entry : dictionary.children("String")) {
                std::string key = entry.attribute("Key").value();
                if (key.empty() || !entry.attribute("Value")) {
                    Problem(path.string(), "a string without key or value");
                } else if (!keys.insert(key).second) {
                    Problem(path.string(), "key '" + key + "' twice");
                }
            }
        }
        if (!found) Problem(path.string(), std::string("no dictionary for ") + language);
    }
    // The built-in dictionary is parsed first at launch; a key in both would
    // change meaning once "Default" loads.
    const auto builtIn = root / "Configs" / "DefaultDictionary.xml";
    auto builtInText = Engine::Files::ReadAll(builtIn);
    pugi::xml_document builtInDoc;
    if (!builtInText || !builtInDoc.load_string(builtInText->c_str())) {
        Problem(builtIn.string(), "the built-in dictionary does not load");
        return;
    }
    for (auto dictionary : builtInDoc.child("Dictionaries").children("Dictionary")) {
        const std::string language = dictionary.attribute("Language").value();
        for (auto entry : dictionary.children("String")) {
            const std::string key = entry.attribute("Key").value();
            if (dictionaries[language].contains(key)) {
                Problem(builtIn.string(), "key '" + key + "' is also in the " + language + " \"Default\" dictionary");
            }
        }
    }
}

void DataCheck::LoadTemplates() {
    const auto forms = root / "UI" / "UIForms";
    std::error_code error;
    // An absent folder is no problem in itself: the forms are simply not checked.
    if (!std::filesystem::is_directory(forms, error)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(forms, error)) {
        if (!entry.is_regular_file()) continue;
        auto parsed = Engine::ObjectTemplate::Load(entry.path().string());
        if (!parsed) {
            Problem(entry.path().string(), "the template does not load");
            continue;
        }
        std::vector<std::string> keys;
        CollectTemplateKeys(parsed->Root(), keys);
        // The file's name goes along with each key, so that CheckKeys can say which form needs the
        // text.
        for (const auto& key : keys) requiredKeys.emplace(key, entry.path().filename().string());
    }
}

// Only notes the key together with the place that needs it; the lookup happens in CheckKeys, once
// for each language.
void DataCheck::NeedKey(const std::string& key, const std::string& where) { requiredKeys.emplace(key, where); }

// A shipped build is the desktop's: its gateway makes no other platform helper
// (the default one grants every purchase and advert for nothing).
void DataCheck::CheckScenes() {
    const auto scenes = root / "Scenes";
    std::error_code error;
    if (!std::filesystem::is_directory(scenes, error)) return;
    for (const auto& entry : std::filesystem::directory_iterator(scenes, error)) {
        if (!entry.is_regular_file()) continue;
        auto parsed = Engine::ObjectTemplate::Load(entry.path().string());
        if (!parsed) {
            Problem(entry.path().string(), "the scene does not load");
            continue;
        }
        std::vector<std::pair<std::string, std::string>> helpers;
        CollectHelperNames(parsed->Root(), helpers);
        for (const auto& [object, helper] : helpers) {
            // Any other name is a problem, including the default one recorded for a gateway that
            // names none.
            if (helper == TovFramework::SDKComponent::DesktopHelperTypeName) continue;
            Problem(entry.path().filename().string(),
                    "the gateway on '" + object + "' names the platform helper '" + helper + "', not '" +
                        TovFramework::SDKComponent::DesktopHelperTypeName + "'");
        }
    }
}

void DataCheck::CheckKeys() {
    // Two rules are applied. Required keys must have a text in each language, English included;
    // beyond those, each other language must have the keys that English has.
    const auto& english = dictionaries["English"];
    for (const auto& [language, keys] : dictionaries) {
        for (const auto& [key, where] : requiredKeys) {
            if (!keys.contains(key)) Problem("Localization/" + language, "no text for '" + key + "' (" + where + ")");
        }
        if (language == "English") continue;
        for (const auto& key : english) {
            // Required keys are left out here, since the loop above has already reported them with
            // the place that needs them.
            if (!keys.contains(key) && !requiredKeys.contains(key)) {
                Problem("Localization/" + language, "no text for '" + key + "' that English has");
            }
        }
    }
}

// Null means either that the table did not load or that it has no such row.
const DRBox* DataCheck::Box(int id) const {
    const auto* table = Table<DRBox>("Box");
    return table ? table->GetDataRow(id) : nullptr;
}

// The row and the outline are tested separately, so an id that lacks both gives two problems.
void DataCheck::NeedBox(int id, const std::string& where) {
    if (!Box(id)) Problem(where, "box id " + std::to_string(id) + " has no Box row");
    if (!outlinePoints.contains(id)) Problem(where, "box id " + std::to_string(id) + " has no outline");
}

// Cells are stored row by row. Nothing is tested here: the layout must be loaded and the position
// on the board.
int DataCheck::TileType(int row, int col) const { return level->Levels[col + row * Cols].TileType; }

int DataCheck::BoxAt(int row, int col) const {
    const auto& cell = level->Levels[col + row * Cols];
    // Answers 0 when the tile's type is not above 0 or the id is 1000 or less, so callers can take
    // any other answer as a piece's id.
    return cell.TileType > 0 && cell.BoxId > 1000 ? cell.BoxId : 0;
}

std::vector<std::pair<int, int>> DataCheck::Neighbours(int row, int col) const {
    // Odd rows sit half a cell further along than even ones, so the columns touched depend on the
    // row. From (5, 3) the steps lead to (4, 4), (6, 4), (6, 3) and (4, 3); from (4, 3) to (3, 3),
    // (5, 3), (5, 2) and (3, 2). Cells beside each other in one row do not count as neighbours.
    static const int odd[4][2] = {{-1, 1}, {1, 1}, {1, 0}, {-1, 0}};
    static const int even[4][2] = {{-1, 0}, {1, 0}, {1, -1}, {-1, -1}};
    std::vector<std::pair<int, int>> out;
    for (const auto& step : (row % 2 ? odd : even)) {
        int r = row + step[0], c = col + step[1];
        // Positions off the board are dropped, so a corner such as (0, 0) is left with the single
        // neighbour (1, 0).
        if (r >= 0 && r < Rows && c >= 0 && c < Cols) out.emplace_back(r, c);
    }
    return out;
}

std::vector<std::pair<int, int>> DataCheck::FourTiles(int row, int col) const {
    // The tile itself, the next one in its row and the two that touch both, above and below. (5,
    // 3) covers (5, 3), (6, 4), (4, 4) and (5, 4), while (4, 3) covers (4, 3), (5, 3), (3, 3) and
    // (4, 4).
    static const int odd[4][2] = {{0, 0}, {1, 1}, {-1, 1}, {0, 1}};
    static const int even[4][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}};
    std::vector<std::pair<int, int>> out;
    for (const auto& step : (row % 2 ? odd : even)) {
        int r = row + step[0], c = col + step[1];
        // Fewer than four tiles come back when part of the shape would lie off the board.
        if (r >= 0 && r < Rows && c >= 0 && c < Cols) out.emplace_back(r, c);
    }
    return out;
}

bool DataCheck::IsFourPiece(int id) const {
    const auto* row = Box(id);
    // An id without a Box row answers false instead of being reported; NeedBox does the reporting.
    return row && (row->Type() == static_cast<int>(BoxType::Palace) || row->Type() == static_cast<int>(BoxType::Explore));
}

}  // namespace Mossvale
