// The logic base of every world object: keeps the record it was shown with
// and places the object where the record says. Kinds derive from it.
#pragma once
#include <any>
#include <memory>

#include "frame/kits/EntityData.h"
#include "tov/ui/EntityLogic.h"

namespace Mossvale {

class Entity : public TovFramework::EntityLogic {
public:
    // The show argument the entity kit passes: the record, shared with the
    // owner that keeps it.
    using ShowArgument = std::shared_ptr<EntityData>;

    void OnShow(const std::any& userData) override;

    // None when the entity was shown without a record.
    EntityData* Data() const { return m_EntityData.get(); }

protected:
    std::shared_ptr<EntityData> m_EntityData;
};

}  // namespace Mossvale
