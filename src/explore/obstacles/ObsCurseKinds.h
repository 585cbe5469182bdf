// The obstacle kinds that are supplied rather than mined. A thorn (Thorn)
// goes once it gets the box it asks for; a small cursed object (Small) has
// its curse lifted by one and stays; the cursed house (House) takes the
// level's targets through the end form and so finishes the map. The small
// object and the house wear the curse overlay ("Curse_{n}_Small" or
// "Curse_{n}_Big" with the level's ThornIndex) until their curse is lifted.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "explore/LevelMap.h"
#include "explore/entities/ObsEntity.h"

namespace Engine { class GameObject; }

namespace Mossvale {

class ObsThornEntity final : public ObsEntity {
public:
    bool Click() override;
    // The thorn leaves the model and the record with the boxes it gets;
    // its picture goes 0.5 s later.
    void DoneTask(const std::vector<LevelBoxEntity*>& boxes) override;
    void RemoveSelf();

private:
    Engine::Routine RemoveLater(int round);

    LevelMap::ObsList reached;
};

// What the small object and the house share: the overlay, which takes the
// obstacle's material and order.
class ObsCurseEntity : public ObsEntity {
public:
    void OnHide(bool isShutdown, const std::any& userData) override;
    void SetMat() override;
    void RemoveThornGo();
    virtual void RemoveThorn() = 0;
    // The dialogue of the lifted curse.
    virtual int TaskId() const = 0;

    Engine::GameObject* ThornGo() const { return thornGo; }

protected:
    void AddThornGo(const std::string& sprite, Engine::Vec3 local);
    Engine::Routine RemoveThornLater(int round);

    Engine::GameObject* thornGo = nullptr;
};

class ObsSmallEntity final : public ObsCurseEntity {
public:
    static constexpr int TalkBase = 2000601;

    void OnShow(const std::any& userData) override;
    bool Click() override;
    void DoneTask(const std::vector<LevelBoxEntity*>& boxes) override;
    // The overlay goes; the lift that completes the second target opens its dialogue.
    void RemoveThorn() override;
    int TaskId() const override;
};

class ObsHouseEntity final : public ObsCurseEntity {
public:
    static constexpr int TalkBase = 2000701;
    // The overlay's place over the house's four cells.
    static constexpr Engine::Vec3 ThornPos{0.95f, 0, -0.01f};

    void OnShow(const std::any& userData) override;
    // Opens the end form with this house, whose done button hands the targets over.
    bool Click() override;
    // The targets: the map is finished and stored at once.
    void DoneTask(const std::vector<LevelBoxEntity*>& boxes) override;
    void RemoveThorn() override;
    int TaskId() const override;
};

}  // namespace Mossvale
