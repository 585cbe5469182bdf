// The record of the puff of cloud shown where the witch is beaten.
#pragma once
#include "frame/kits/EntityData.h"

namespace Mossvale {

class CloudRemoveData : public EntityData {
public:
    using EntityData::EntityData;
};

}  // namespace Mossvale
