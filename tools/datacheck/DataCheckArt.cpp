// The art checks: every file under data/Art/ is an SVG the game's loader
// draws as written, and every sprite name the game can ask for has one: the
// tables' pictures and the pictures the code makes of them, the names in
// templates, atlases and maps, and the names the code holds.
#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "DataCheck.h"
#include "board/grid/IslandView.h"
#include "board/pieces/BoxType.h"
#include "engine/core/Files.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/VectorArt.h"
#include "engine/sdl/SvgRasteriser.h"
#include "explore/ExploreInfo.h"
#include "explore/ExploreMapHelper.h"
#include "frame/tables/DRActivityBox.h"
#include "frame/tables/DRExploreBox.h"
#include "frame/tables/DRObstacle.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

namespace {

// Names the game's code asks for outright, beyond GameConstant's tables.
const char* const kCodeSprites[] = {
    // the island
    "Ground_Shore", "Water_Shallow", "Water_Ripple", "Ground_Sand_Light", "Ground_Sand_Dark", "Cloud",
    // pieces' looks, panels and forms
    "UI_picframe_1", "UI_picframe_2", "UI_picframe_3", "UI_Button_1", "UI_Button_2", "UI_Button_3", "UI_Button_4",
    "Btn_Green", "UI_state_hourglass", "Cage", "Witch", "Arrow", "Move_bg", "Sparkle", "Icon_star_big",
    // pictures of rewards and packs
    "UI_icon_power3", "UI_icon_power4", "UI_pic_Gold_5", "UI_pic_Gold_7", "UI_pic_Diamonds_5", "UI_pic_Diamonds_7",
    "UI_pic_Treasure_2", "UI_pic_Treasure_3", "UI_pic_witch", "UI_icon_treasure", "UI_icon_food",
    "UI_icon_dailyorder", "UI_icon_dailySignin", "UI_icon_merge2", "UI_Icon_advert", "Dandelion_Advert",
    // frames, rows and buttons of the forms still to come
    "UI_Inner_frame_1", "UI_Inner_frame_2", "UI_FrameGrowth_1", "UI_FrameGrowth_2", "UI_Zones_Level_2",
    "UI_Zones_FrameLine", "btn_google",
    // explore
    "Cat", "Monster", "UI_pic_BarrierReward",
};

// Lowers one byte at a time. The lambda takes an unsigned char because std::tolower is undefined
// for negative values, which a plain char can hold when a file name has bytes outside ASCII.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Empty names are dropped here, so callers can pass a row's image without testing it. emplace
// keeps the first entry for a name: a sprite that ten rows share is reported once if it is
// missing, under the first row that asked for it.
void DataCheck::NeedSprite(const std::string& name, const std::string& where) {
    if (!name.empty()) requiredSprites.emplace(name, where);
}

// Each table is looked up on its own, and one that is not loaded gives a null pointer and asks for
// nothing, so the other tables still get their sprites collected.
void DataCheck::CollectTableSprites() {
    if (const auto* boxes = Table<DRBox>("Box")) {
        for (const DRBox* row : boxes->GetAllDataRows()) {
            const std::string where = "Box " + std::to_string(row->Id());
            const std::string& image = row->Image();
            NeedSprite(image, where);
            NeedSprite(GameConstant::PicName(image), where + " (its picture)");
            NeedSprite(GameConstant::PicHeadName(image), where + " (its head picture)");
            // A top plant grows back and withers with the image's last character swapped.
            if (row->Type() == static_cast<int>(BoxType::Plant) && row->Id() % 100 == 4 && !image.empty()) {
                // The variant is made on a copy, since the row's own image is const and is used
                // for both looks. An image that ends in "_4" gives one name ending in "_5" and one
                // ending in "_6". The test for an empty image above is needed because back() on an
                // empty string is undefined.
                for (char look : {'5', '6'}) {
                    std::string variant = image;
                    variant.back() = look;
                    NeedSprite(variant, where + " (growing back and withered)");
                }
            }
        }
    }
    if (const auto* rows = Table<DRActivityBox>("ActivityBox")) {
        for (const DRActivityBox* row : rows->GetAllDataRows()) {
            NeedSprite(row->Image(), "ActivityBox " + std::to_string(row->Id()));
            NeedSprite(GameConstant::PicName(row->Image()), "ActivityBox " + std::to_string(row->Id()) + " (its picture)");
        }
    }
    if (const auto* rows = Table<DRExploreBox>("ExploreBox")) {
        for (const DRExploreBox* row : rows->GetAllDataRows()) {
            NeedSprite(row->Image(), "ExploreBox " + std::to_string(row->Id()));
            NeedSprite(GameConstant::PicName(row->Image()), "ExploreBox " + std::to_string(row->Id()) + " (its picture)");
        }
    }
    if (const auto* rows = Table<DRObstacle>("Obstacle")) {
        for (const DRObstacle* row : rows->GetAllDataRows()) {
            NeedSprite(row->Image(), "Obstacle " + std::to_string(row->Id()));
            NeedSprite(GameConstant::PicName(row->Image()), "Obstacle " + std::to_string(row->Id()) + " (its picture)");
        }
    }
}

// Adds the names that stand in no table row: fixed lists held by the code, and names put together
// from numbers. The second kind has to be built here just as it is spelled in the art folder,
// since a different spelling would ask for a file that nobody draws.
void DataCheck::CollectCodeSprites() {
    const std::string constants = "GameConstant";
    for (auto name : GameConstant::RewardImage) NeedSprite(std::string(name), constants + "::RewardImage");
    for (auto name : GameConstant::BadgeImage) NeedSprite(std::string(name), constants + "::BadgeImage");
    for (auto name : GameConstant::ActivityImageHead) NeedSprite(std::string(name), constants + "::ActivityImageHead");
    for (auto name : GameConstant::UIHeadImage) NeedSprite(std::string(name), constants + "::UIHeadImage");
    for (auto name : GameConstant::UIBottomImage) NeedSprite(std::string(name), constants + "::UIBottomImage");
    for (auto name : GameConstant::UIDropImage) NeedSprite(std::string(name), constants + "::UIDropImage");
    for (auto name : IslandView::CloudSprites) NeedSprite(name, "the island's clouds");
    for (const char* name : kCodeSprites) NeedSprite(name, "the game's code");
    // The layout is an optional, so without it no ground sprites are asked for. The set reduces
    // the many cells to the distinct land kinds, and cells of kind 0 or below add none. Each kind
    // is then asked for with row 0 and row 1, which are the two values of the row that
    // GroundSprite is tried with.
    if (level) {
        std::set<int> kinds;
        for (const auto& cell : level->Levels) {
            if (cell.TileType > 0) kinds.insert(cell.TileType);
        }
        for (int kind : kinds) {
            for (int row : {0, 1}) NeedSprite(IslandView::GroundSprite(kind, row), "the ground of land " + std::to_string(kind));
        }
    }
    // Explore: the task icons, the items, the level pictures, the curses and the track's gifts.
    for (const auto& task : ExploreMapHelper::AllTasks()) NeedSprite(task.Image, "the explore tasks");
    for (const auto& [id, item] : ExploreMapHelper::ObsDrops()) NeedSprite(item.Image, "the explore item " + std::to_string(id));
    // The level's id and its ThornIndex go into different names. A level 3 with ThornIndex 2 needs
    // "UI_pic_Barrier_3", "Curse_2_Small" and "Curse_2_Big". Levels with the same ThornIndex share
    // the curse pictures, and a missing one is then reported for the first of them.
    for (const auto& [id, info] : ExploreMapHelper::AllLevels()) {
        const std::string where = "explore level " + std::to_string(id);
        NeedSprite("UI_pic_Barrier_" + std::to_string(id), where);
        NeedSprite("Curse_" + std::to_string(info.ThornIndex) + "_Small", where + " (its small curses)");
        NeedSprite("Curse_" + std::to_string(info.ThornIndex) + "_Big", where + " (its cursed house)");
        // The map is loaded here on its own, apart from the explore checks. One that does not load
        // is passed over silently because CheckExploreLevel reports it.
        const auto map = ExploreInfo::Load(root / "Level" / ("Level_" + std::to_string(id) + ".asset.json"));
        if (!map) continue;
        for (const auto& cell : map->Levels) {
            if (cell.TileImage > 0) NeedSprite("Massif_" + std::to_string(cell.TileImage), where + " (its ground)");
        }
        for (const auto* list : {&map->DecUp, &map->DecDown}) {
            for (const auto& decoration : *list) NeedSprite(decoration.Image, where + " (its decorations)");
        }
    }
    // Counts from 1 because the file names do: a track with five scores needs
    // "UI_icon_BarrierGift_1" to "UI_icon_BarrierGift_5". A longer track asks for more pictures
    // without a change here.
    for (size_t i = 1; i <= ExploreMapHelper::TaskScores().size(); ++i) {
        NeedSprite("UI_icon_BarrierGift_" + std::to_string(i), "the explore score track");
    }
}

// Every "sprite" and "model" of a template's components, and a frame animation's "Sprites".
void DataCheck::CollectTemplateSprites(const nlohmann::json& node, const std::string& where) {
    // Walks the whole tree, so a component is found at any depth. A field counts only if it holds
    // a string; a "sprite" that holds an object is not a name itself but is still searched by the
    // loop over the members. Numbers, strings and nulls match neither branch and end the
    // recursion.
    if (node.is_object()) {
        for (const char* field : {"sprite", "model"}) {
            if (auto it = node.find(field); it != node.end() && it->is_string()) NeedSprite(it->get<std::string>(), where);
        }
        if (auto it = node.find("Sprites"); it != node.end() && it->is_array()) {
            for (const auto& name : *it) {
                if (name.is_string()) NeedSprite(name.get<std::string>(), where);
            }
        }
        // This also goes into the "Sprites" array just read, but plain strings add nothing at that
        // level, so its names are not collected a second time.
        for (const auto& [key, value] : node.items()) CollectTemplateSprites(value, where);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectTemplateSprites(value, where);
    }
}

void DataCheck::CollectAssetSprites() {
    std::error_code error;
    for (const char* folder : {"Entities", "Prefabs", "UI", "Scenes", "Animal"}) {
        // The iterator is built with an error code, so a missing folder ends its own loop instead
        // of throwing. The code is set anew when the next folder is opened, and the remaining
        // folders are still read.
        for (auto it = std::filesystem::recursive_directory_iterator(root / folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file() || it->path().extension() != ".json") continue;
            const auto text = Engine::Files::ReadAll(it->path());
            // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
            // A file that cannot be read is parsed as empty text, which is not valid JSON either
            // and takes the same way out.
            const auto json = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
            if (json.is_discarded()) continue;  // the template checks name it
            CollectTemplateSprites(json, it->path().filename().string());
        }
    }
    // The atlases' own lists of names (their prefixes stand for the names above).
    for (auto it = std::filesystem::directory_iterator(root / "Sprites" / "SpriteAtlas", error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const auto text = Engine::Files::ReadAll(it->path());
        const auto json = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
        // The list is looked for only in a top-level object. For any other value `names` is end()
        // and the file asks for nothing.
        if (auto names = json.is_object() ? json.find("sprites") : json.end(); !json.is_discarded() && names != json.end()) {
            for (const auto& name : *names) {
                if (name.is_string()) NeedSprite(name.get<std::string>(), it->path().filename().string());
            }
        }
    }
}

// Works in three steps: collect the names that are needed, test each SVG file by itself, then
// match names against files. A missing folder stops the check with a single problem, where going
// on would report every sprite as missing.
void DataCheck::CheckArt() {
    std::error_code error;
    if (!std::filesystem::is_directory(art, error)) {
        Problem(art.string(), "the art folder is missing");
        return;
    }
    // All three must run before the last loop, which reads requiredSprites. Their order also
    // decides who is named for a missing sprite, since the first to ask is kept: tables come
    // before code, and code before templates and atlases.
    CollectTableSprites();
    CollectCodeSprites();
    CollectAssetSprites();

    std::map<std::string, std::filesystem::path> seen, folded;  // by sprite name, and by it in lower case
    Engine::Sdl::SvgRasteriser rasteriser;
    for (auto it = std::filesystem::recursive_directory_iterator(art, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
        const auto& file = it->path();
        const std::string where = std::filesystem::relative(file, art).string();
        // The sprite name is the file name without folder or extension, so Cat.svg in two
        // subfolders is a clash. The lower-case map is tried only when the exact name is new, so a
        // file gets one of the two messages at most: a second Cat.svg gets the first, and cat.svg
        // beside Cat.svg gets the second.
        if (auto [at, added] = seen.emplace(file.stem().string(), file); !added) {
            Problem(where, "names the same sprite as " + std::filesystem::relative(at->second, art).string());
        } else if (auto [same, unique] = folded.emplace(Lower(file.stem().string()), file); !unique) {
            // Two such files are one file where names ignore case, as on many desktops.
            Problem(where, "differs from " + std::filesystem::relative(same->second, art).string() + " only in case");
        }
        const auto text = Engine::Files::ReadAll(file);
        if (!text) {
            Problem(where, "cannot be read");
            continue;
        }
        // This local list hides the member of the same name. Its entries reach the report through
        // Problem below.
        const auto problems = Engine::VectorArt::Problems(*text);
        for (const auto& problem : problems) Problem(where, problem);
        const auto size = Engine::VectorArt::NativeSize(*text);
        // Only a file without problems and with a known size goes on to be drawn, so a blank
        // result is not reported on top of the fault behind it.
        if (!problems.empty() || !size) continue;
        // Drawn small: whether anything shows does not need the full size, and the check runs often.
        const float scale = std::min(1.0f, 32 / std::max(size->x, size->y));
        // A 256 by 64 picture gets the scale 0.125 and is drawn at 32 by 8, while one of 16 by 16
        // keeps its size because the scale stops at 1. A thin one of 1024 by 16 would come to half
        // a pixel in height, which the cast cuts to 0, so both sides are held to at least 1.
        const int w = std::max(1, static_cast<int>(size->x * scale)), h = std::max(1, static_cast<int>(size->y * scale));
        const Engine::ArtImage image = rasteriser.Rasterise(*text, w, h);
        if (image.Empty() || !image.AnyVisible()) Problem(where, "the loader draws nothing of it");
    }

    const Engine::ArtLibrary library(art);
    // The names come in sorted order from the map, so the report does not depend on the order in
    // which they were collected.
    for (const auto& [name, where] : requiredSprites) {
        if (!library.ArtFile(name)) Problem("data/Art", "sprite '" + name + "' has no art file (" + where + ")");
    }
}

}  // namespace Mossvale
