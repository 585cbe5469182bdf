// The shovel's question (form 147), opened with the piece the shovel was let
// go over: a plant, building, key or magic ball may go for good after the
// player confirms, and the shovel then digs it out; any other piece cannot be
// removed, which the form says with an "Ok" only. A tap beside the panel
// closes it.
#pragma once
#include <any>

#include "board/pieces/BoxType.h"
#include "engine/core/Liveness.h"
#include "frame/kits/UGuiForm.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class BoxEntity;

class ShovelForm : public UGuiForm {
public:
    static constexpr float NativeSizeLimit = 300;  // 3 units of the board

    // Whether a piece of this kind may be removed with the shovel.
    static bool CanRemove(BoxType type);

    void OnInit(const std::any& userData) override;
    // Opened with the piece as a BoxEntity*; without one it closes.
    void OnOpen(const std::any& userData) override;
    bool ClickBgClose() const override { return true; }
    void OkBtnClick();
    void CancelBtnClick();
    void CloseBtnClick();

    bool Removable() const { return canRemove; }
    const Engine::Text* Description() const { return DecText; }
    const Engine::Text* NoLabel() const { return NoText; }
    const Engine::GameObject* OkButton() const { return OkBtnObj; }
    const Engine::Image* Icon() const { return IconImage; }

private:
    // The piece the form was opened for, while it still stands where it did.
    BoxEntity* Piece() const;

    Engine::WeakRef<BoxEntity> boxEntity;
    int boxEntityId = 0;
    Engine::Image* IconImage = nullptr;
    Engine::Image* HeadImage = nullptr;
    Engine::GameObject* OkBtnObj = nullptr;
    Engine::Text* DecText = nullptr;
    Engine::Text* NoText = nullptr;
    bool canRemove = false;
};

}  // namespace Mossvale
