// The first-island tutorial: 32 scripted steps that lead a new player from
// the opening story through merging keys, freeing the first animal, the
// witch's arrival, plants, food, the first order, the first attack, the
// worker wands and a resource cut. It holds the current step, decides what
// each step accepts, runs the timed hand-overs between steps and draws
// through the overlay (NewbieForm). Only the finished step is saved: a
// tutorial left half way starts again from the story at the next launch.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "progression/GuideStep.h"
#include "progression/IGuideManager.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Engine

namespace Mossvale {

class BoxData;
class MapManager;
class NewbieForm;

class GuideManager : public Engine::Component, public IGuideManager {
public:
    static constexpr int MergePlantTask = 1204;
    static constexpr int FeedTask = 1101;
    static constexpr int CutResTask = 1401;
    static constexpr int CutResCount = 2;
    static constexpr int BuildTask = 1302;
    static constexpr int BuildCount = 5;
    static constexpr int FirstAnimal = 1101;
    static constexpr int FirstAnimalIndex = 1;
    static constexpr int FirstAttack = 23001;
    static constexpr float StoryWidth = 7.2f;
    static constexpr float AttackZoom = 9;
    static constexpr float OrderGuideSeconds = 20;
    static constexpr int StartMusic = 1;

    // The step is read from the player record; called at every (re)load of the save.
    void Init();
    int CurStep() const override { return static_cast<int>(curStep); }
    GuideStep Step() const { return curStep; }
    bool FirstStart() const { return curStep == GuideStep::First; }
    // The accepted cell of the current step.
    Cell ClickCell() const { return {curClickRow, curClickCol}; }
    // The foods still to collect at CellectFood.
    std::size_t FoodsLeft() const { return curBoxDatas.size(); }

    // A new game: the wallet and map reset, then the opening story.
    void First() override;

    // Taps on the overlay.
    void Story2();
    void Story3();
    void CloseTheAnimal();
    void MoveWitch();
    void AnimalThank();
    void WitchTalk();
    void MergeFood();
    void StartMergeFood();
    void WitchDefeated();
    void ShowResTask();
    void ResDone();
    void Tip2Click();
    void HideTip4();

    // Board touches (the touch controller's tutorial filter and the info panel).
    bool TouchBox(BoxEntity& piece) override;
    bool ClickRight(int row, int col) override;
    void ClickKey(BoxEntity& piece) override;
    void ClickPlant(BoxEntity& piece) override;
    void CheckCellectFood(BoxEntity& piece) override;
    void OpenOrder(BoxEntity& piece) override;
    void ClickMagic(BoxEntity& piece) override;
    void StartCut(BoxEntity& piece) override;
    void ShowBuild(BoxEntity& piece) override;

    // Drag results of the input manager.
    void HideTip() override;
    void UnlockAnimal(int row, int col) override;
    void MergePaddy1(int row, int col) override;
    void MergePaddy2(int row, int col) override;
    void MergePaddy3(int row, int col) override;
    void DelayShowHand() override;

    // Hooks of the board, the forms and the pieces.
    void FirstDone() override;
    void WitchMoveDone() override;
    void GuideTaskDone() override;
    void GetOrder() override;
    void OrderTaskDone() override;
    void ShowAttackTip() override;
    void CutDone() override;
    void SetNoShowOrder() override { noShowOrderGuide = true; }
    void SetNoShowAttack() override { delayShowAttck = false; }

    // The overlay registers itself while it is open.
    void SetForm(NewbieForm* form) { newbieForm = form; }
    NewbieForm* Form() const { return newbieForm; }
    void SetStep(GuideStep step);

private:
    static Engine::Vec3 LessonCentre(const MapManager& board);
    void OpenFirst();
    void FoodsCollected();
    void AttackWitch();
    void CellectRes();
    void OrderGuide();
    void Later(const std::string& name, float seconds, std::function<void()> action);
    bool At(GuideStep step) const { return curStep == step; }
    bool OnCell(const BoxEntity& piece) const;
    void Accept(int row, int col);
    void PlayStory(const std::string& clip, bool loop);

    GuideStep curStep = GuideStep::First;
    NewbieForm* newbieForm = nullptr;
    int curClickRow = 0;
    int curClickCol = 0;
    std::vector<std::shared_ptr<BoxData>> curBoxDatas;
    bool foodListReady = false;
    bool delayShowHand = false;
    Engine::SkeletonAnimation* armatureComponent = nullptr;
    Engine::GameObject* StartObj = nullptr;
    Engine::GameObject* StartBg = nullptr;
    std::optional<int> thunderSound;
    bool noShowOrderGuide = false;
    bool showAttackGuide = false;
    bool delayShowAttck = false;
};

}  // namespace Mossvale
