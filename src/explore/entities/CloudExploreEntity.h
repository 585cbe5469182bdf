// A cloud over one cell of a closed explore area: one of the board's cloud
// sprites at random, with the board's tints for the states that have one
// (explore maps show their clouds plain).
#pragma once
#include "board/witch/CloudEntity.h"

namespace Mossvale {

class ExploreManager;

class CloudExploreEntity : public CloudEntity {
public:
    void OnInit(const std::any& userData) override;

protected:
    void SetShow() override;

private:
    ExploreManager* manager = nullptr;
};

}  // namespace Mossvale
