// The pictures the order form draws a piece with: its picture and its head
// from the picture atlas, by the piece's "Box" row; "" for an id without one.
#pragma once
#include <string>

#include "frame/tables/DRBox.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "tov/data/DataTableManager.h"

namespace Mossvale {

class OrderPictures {
public:
    static std::string Pic(int id) {
        const DRBox* row = Row(id);
        return row ? GameConstant::PicName(row->Image()) : std::string();
    }
    static std::string Head(int id) {
        const DRBox* row = Row(id);
        return row ? GameConstant::PicHeadName(row->Image()) : std::string();
    }

private:
    static const DRBox* Row(int id) {
        auto* tables = TovFramework::Game::DataTable;
        const auto* table = tables ? tables->GetDataTable<DRBox>() : nullptr;
        return table ? table->GetDataRow(id) : nullptr;
    }
};

}  // namespace Mossvale
