// The six kinds of explore box data. Only the magic ball has a price of its
// own: ten gold, tripled for every level above the first.
#pragma once
#include "explore/LevelBoxData.h"

namespace Mossvale {

class LevelBoxMagicData final : public LevelBoxData {
public:
    using LevelBoxData::LevelBoxData;
};

class LevelBoxAttackData final : public LevelBoxData {
public:
    using LevelBoxData::LevelBoxData;
    int RemovePrice() const override {
        int price = 10;
        for (int l = 1; l < Level(); ++l) price *= 3;
        return price;
    }
};

class LevelBoxMoneyData final : public LevelBoxData {
public:
    using LevelBoxData::LevelBoxData;
};

class LevelBoxRemoveData final : public LevelBoxData {
public:
    using LevelBoxData::LevelBoxData;
};

class LevelBoxNormalData final : public LevelBoxData {
public:
    using LevelBoxData::LevelBoxData;
};

class LevelBoxCatData final : public LevelBoxData {
public:
    using LevelBoxData::LevelBoxData;
};

}  // namespace Mossvale
