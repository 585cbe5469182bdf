/*
 * Shows two pictures, a piece and the one that follows it in a merge, and closes after
 * ShowSeconds. OnInit finds the images once, and each OnOpen works out both sprites before
 * touching either image.
 */
#include "progression/TipMergeForm.h"

#include <cstdint>
#include <optional>
#include <string>

#include "board/pieces/RewardSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "tov/data/DataTableManager.h"

namespace Mossvale {

namespace {

Engine::Image* FindImage(Engine::GameObject& form, const char* path) {
    auto* object = form.Find(path);
    return object ? object->GetComponent<Engine::Image>() : nullptr;
}

// The picture-atlas sprite of a piece.
std::optional<std::string> PicSprite(int id) {
    // A missing table manager, table or row all end in no sprite.
    const auto* table =
        TovFramework::Game::DataTable ? TovFramework::Game::DataTable->GetDataTable<DRBox>() : nullptr;
    const DRBox* row = table ? table->GetDataRow(id) : nullptr;
    if (!row) return std::nullopt;
    return GameConstant::PicName(row->Image());
}

}  // namespace

void TipMergeForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    leftImage = FindImage(GetGameObject(), "Bg/LeftImage");
    rightImage = FindImage(GetGameObject(), "Bg/RightImage");
    if (!leftImage || !rightImage) Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its two images.");
}

void TipMergeForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    time = 0;
    // The cast needs exactly a std::int32_t; any other type counts as no id.
    const auto* id = std::any_cast<std::int32_t>(&userData);
    const int next = id ? RewardSystem::NextId(*id) : 0;
    const auto left = id ? PicSprite(*id) : std::nullopt;
    const auto right = next > 0 ? PicSprite(next) : std::nullopt;
    // Both sprites and both images are required, so half a hint is never shown.
    if (!left || !right || !leftImage || !rightImage) {
        // A piece with no next one closes quietly, as that is an expected case; only missing
        // pictures or images are logged.
        if (next > 0) Engine::Log::Warning("Merge hint for " + std::to_string(id ? *id : 0) + " has no pictures.");
        Close();
        return;
    }
    leftImage->SetSprite(*left);
    rightImage->SetSprite(*right);
}

void TipMergeForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    time += elapseSeconds;
    if (time > ShowSeconds) Close();
}

}  // namespace Mossvale
