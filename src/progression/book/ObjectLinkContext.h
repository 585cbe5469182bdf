// The building, plant, resource and money tabs of the collection book: one
// row per island (three money rows), filled from the book's chains of the
// tab's category, which is the tab's index.
#pragma once
#include <vector>

#include "tov/ui/UITabContext.h"

namespace Mossvale {

class ObjectLinkBuild;

class ObjectLinkContext : public TovFramework::UITabContext {
public:
    void Show() override;
    const std::vector<ObjectLinkBuild*>& Rows() const { return LinkBuilds; }

protected:
    void Awake() override;

private:
    std::vector<ObjectLinkBuild*> LinkBuilds;
};

// The four tabs by name, as the layout names them.
class ObjectBuildContext final : public ObjectLinkContext {};
class ObjectPlantContext final : public ObjectLinkContext {};
class ObjectResContext final : public ObjectLinkContext {};
class ObjectMoneyContext final : public ObjectLinkContext {};

}  // namespace Mossvale
