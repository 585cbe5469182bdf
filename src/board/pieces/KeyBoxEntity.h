// A key: below the top of its island's chain a tap shows how to merge it;
// at the top it glows, and a new one is pointed at for a few seconds. A
// long press gathers the like keys.
#pragma once
#include <any>

#include "board/pieces/BoxEntity.h"
#include "board/pieces/OwnedEffect.h"

namespace Mossvale {

class EffectMaxKeyEntity;

class KeyBoxEntity : public BoxEntity {
public:
    static constexpr float NewArrowSeconds = 4;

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

private:
    OwnedEffect<EffectMaxKeyEntity> keyEffect;
};

}  // namespace Mossvale
