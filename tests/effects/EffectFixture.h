// The merge and drag board of the merge tests with the board's effects added:
// the "Effect" and "MoveBg" groups, the effect rows of the Entity table and
// the shipped effect templates. Pieces shown through the board are real
// entities, so effects can attach under them.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/grid/BoardTypes.h"
#include "board/pieces/BoxEntity.h"
#include "board/pieces/EffectEntity.h"
#include "board/pieces/MoveEntity.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Files.h"
#include "frame/tables/DREntity.h"
#include "merge/MergeFixture.h"
#include "tov/ui/EntityManager.h"

namespace EffectTest {

class EffectFixture : public MergeTest::MergeFixture {
protected:
    EffectFixture() {
        Mossvale::BoardTypes::Register(app->Types());
        const std::vector<std::pair<int, std::string>> rows{
            {1, "Box"},          {5, "MoveBg"},        {9, "Aperture"},      {10, "EffectMerge"},
            {11, "EffectMine"},  {12, "EffectMaxPlant"}, {13, "EffectUp"},   {14, "EffectMagic"},
            {15, "EffectUpgrade"}, {16, "EffectTrail"}, {18, "EffectMaxKey"}, {19, "EffectGather"}};
        std::string table;
        for (const auto& [id, asset] : rows) {
            table += "\t" + std::to_string(id) + "\t\t" + asset + "\n";
            if (asset != "Box") CopyShipped("Entities/" + asset + ".prefab.json");
        }
        tables->DestroyDataTable(typeid(Mossvale::DREntity));
        Table<Mossvale::DREntity>(table);
        entities->AddEntityGroup("Effect");
        entities->AddEntityGroup("MoveBg");
    }

    void CopyShipped(const std::string& relative) {
        const auto text = Engine::Files::ReadAll(Engine::AssetPaths().DataRoot() / "GameMain" / relative);
        ASSERT_TRUE(text) << relative;
        WriteAsset(relative, *text);
    }
    // The entities of a group, as their logic type.
    template <class T>
    std::vector<T*> InGroup(const std::string& group) {
        std::vector<T*> out;
        for (auto* logic : entities->GetEntityGroup(group)->Entities()) {
            if (auto* typed = dynamic_cast<T*>(logic)) out.push_back(typed);
        }
        return out;
    }
    // The only entity of type T in `group`, or null (with a failure) when there is not exactly one.
    template <class T>
    T* OnlyOne(const std::string& group) {
        auto all = InGroup<T>(group);
        EXPECT_EQ(all.size(), 1u) << group;
        return all.size() == 1 ? all.front() : nullptr;
    }
    // Turns frames of `seconds` until the entity has arrived.
    void AwaitEntity(int id, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < 10 && !entities->HasEntity(id); ++i) Frame(seconds);
        ASSERT_TRUE(entities->HasEntity(id)) << "entity " << id;
    }
    // The piece an entity hangs under, or null.
    Mossvale::BoxEntity* ParentPiece(const TovFramework::EntityLogic& child) {
        return dynamic_cast<Mossvale::BoxEntity*>(entities->GetParentEntity(child.Id()));
    }
};

}  // namespace EffectTest
