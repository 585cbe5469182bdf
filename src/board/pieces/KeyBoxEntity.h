// A key: below the top of its island's chain a tap shows how to merge it;
// at the top it glows, a new one is pointed at for a few seconds, and a tap
// flies it to the island's animal, which it frees. A long press gathers the
// like keys.
#pragma once
#include <any>

#include "board/pieces/BoxEntity.h"
#include "board/pieces/OwnedEffect.h"

namespace Mossvale {

class EffectMaxKeyEntity;

class KeyBoxEntity : public BoxEntity {
public:
    static constexpr float NewArrowSeconds = 4;
    // World units per second of the flight to the animal.
    static constexpr float FlySpeed = 5;
    static constexpr int AnimalPiece = 101;

    void OnShow(const std::any& userData) override;
    void OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                    const std::any& userData) override;
    void OnDetached(TovFramework::EntityLogic& child, const std::any& userData) override;
    void Click() override;
    void LongPress() override;

    // The key stands at the top of its island's chain.
    bool IsMax() const;
    EffectMaxKeyEntity* KeyEffect() const { return keyEffect.Get(); }
    // The glow of a top key; asked for once while it is shown or loading.
    void ShowMaxEffect();
    void RemoveMaxEffect();
    bool Flying() const { return flying; }

private:
    void FlyToAnimal();
    void Arrive(int island);

    OwnedEffect<EffectMaxKeyEntity> keyEffect;
    bool flying = false;
};

}  // namespace Mossvale
