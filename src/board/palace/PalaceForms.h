// What the palace and land forms share: the Box rows they show, pictures at
// their native size, and the palace a form was opened for.
#pragma once
#include <any>
#include <string>

#include "engine/core/Liveness.h"

namespace Engine {
class Image;
}

namespace Mossvale {

class DRBox;
class PalaceBoxEntity;

class PalaceForms {
public:
    // The Box row of the registry's table, or none.
    static const DRBox* BoxRow(int id);
    static void ShowNative(Engine::Image* image, const std::string& sprite);
    // The palace a form's open argument (a PalaceBoxEntity*) names; none for anything else.
    static Engine::WeakRef<PalaceBoxEntity> PalaceOf(const std::any& userData);
};

}  // namespace Mossvale
