// The contact sheet: pieces laid out in a grid for reviewing their art.
// Each section (an island, the shared pieces, ...) starts a new row under
// its title; each chain keeps its levels side by side, starting a new row
// when it does not fit the current one. A cell shows the piece's picture at
// its own shape, with its id and name under it.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/DrawList.h"
#include "engine/render/ArtLibrary.h"

namespace Mossvale {

class ContactSheet {
public:
    struct Piece {
        int id = 0;
        std::string sprite;
        std::string name;
    };
    using Chain = std::vector<Piece>;

    static constexpr int Columns = 12;
    static constexpr int CellWidth = 116, CellHeight = 144, Picture = 96, TitleHeight = 40, Margin = 16;

    void AddSection(std::string title, std::vector<Chain> chains);

    int Width() const { return Margin * 2 + Columns * CellWidth; }
    int Height() const;
    int PieceCount() const;
    // The sheet as a frame to draw, its sprites resolved through `art`.
    Engine::DrawList Frame(const Engine::ArtLibrary& art) const;

private:
    struct Section {
        std::string title;
        std::vector<Chain> chains;
    };
    // Calls place(piece, column, row) for each piece and title(section, row)
    // for each section; answers the rows used.
    template <class PlacePiece, class PlaceTitle>
    int Lay(PlacePiece&& place, PlaceTitle&& title) const;

    std::vector<Section> sections;
};

}  // namespace Mossvale
