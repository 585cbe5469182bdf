/*
 * Collects titled sections of piece chains and turns them into a list of fill, sprite and text
 * commands. One walk, Lay, decides every position and serves two callers: Height runs it with
 * callbacks that do nothing and keeps the resulting height, Frame runs it with callbacks that
 * draw. Frame needs that height first, because offsets are counted down from the top while the
 * list's y runs upwards. Sections therefore have to be complete before either is called, or the
 * image size and the drawing will not match.
 */
#include "ContactSheet.h"

#include <algorithm>

namespace Mossvale {

void ContactSheet::AddSection(std::string title, std::vector<Chain> chains) {
    // An empty chain would still be given a gap column by Lay, and a section with no chains left
    // would show a bare title.
    std::erase_if(chains, [](const Chain& chain) { return chain.empty(); });
    if (!chains.empty()) sections.push_back({std::move(title), std::move(chains)});
}

int ContactSheet::PieceCount() const {
    int count = 0;
    for (const auto& section : sections) {
        for (const auto& chain : section.chains) count += static_cast<int>(chain.size());
    }
    return count;
}

// Answers the height in pixels without the margins. Chains of 5, 6 and 4 pieces fill columns 0-4
// and 6-11, then the third starts a new row: 2 rows and one title give 2 x 144 + 40 = 328.
template <class PlacePiece, class PlaceTitle>
int ContactSheet::Lay(PlacePiece&& place, PlaceTitle&& title) const {
    // Rows are counted in cells; a title takes a row of its own height, kept apart by `titles`.
    int row = 0, titles = 0;
    for (const auto& section : sections) {
        title(section.title, row, titles);
        ++titles;
        int column = 0;
        for (const auto& chain : section.chains) {
            const int length = static_cast<int>(chain.size());
            // Only a chain that is not already at the row's start moves down, so one longer than
            // 12 leaves no blank row before it.
            if (column > 0 && column + length > Columns) {
                ++row;
                column = 0;
            }
            for (const auto& piece : chain) {
                // Wraps a chain longer than a row, 14 pieces becoming 12 and 2. Testing before
                // placing keeps an exactly full row from opening another.
                if (column == Columns) {
                    ++row;
                    column = 0;
                }
                place(piece, column++, row, titles);
            }
            if (column > 0 && column < Columns) ++column;  // a gap between chains
        }
        // Closes the last row, so that the next title starts below it.
        if (column > 0) ++row;
    }
    return row * CellHeight + titles * TitleHeight;
}

int ContactSheet::Height() const {
    return Margin * 2 + Lay([](const Piece&, int, int, int) {}, [](const std::string&, int, int) {});
}

Engine::DrawList ContactSheet::Frame(const Engine::ArtLibrary& art) const {
    Engine::DrawList frame;
    // Only the address is kept, so `art` has to outlive the returned list.
    frame.art = &art;
    frame.clearColor = {0.96f, 0.95f, 0.91f, 1};
    const float height = static_cast<float>(Height());
    // The list's y runs upwards: a box `top` pixels below the sheet's top edge.
    auto box = [&](float x, float top, float w, float h) { return Engine::Rect{x, height - top - h, w, h}; };
    auto text = [&](const std::string& value, Engine::Rect rect, float size, Engine::Color colour, int align) {
        Engine::DrawCommand c;
        c.kind = Engine::DrawCommand::Kind::Text;
        c.text = value;
        c.screenRect = rect;
        c.fontSize = size;
        c.color = colour;
        c.alignment = align;
        c.verticalAlignment = 1;
        c.richText = false;
        c.shrinkToFit = true;
        frame.commands.push_back(std::move(c));
    };
    const Engine::Color ink{0.23f, 0.16f, 0.12f, 1}, quiet{0.45f, 0.40f, 0.36f, 1};
    Lay(
        [&](const Piece& piece, int column, int row, int titles) {
            const float x = static_cast<float>(Margin + column * CellWidth);
            const float top = static_cast<float>(Margin + row * CellHeight + titles * TitleHeight);
            Engine::DrawCommand tile;
            tile.kind = Engine::DrawCommand::Kind::Fill;
            tile.screenRect = box(x + 2, top + 2, CellWidth - 4, CellHeight - 4);
            tile.color = {1, 1, 1, 0.7f};
            frame.commands.push_back(tile);
            // The picture at its own shape, as large as the cell's picture box allows.
            const Engine::Vec2 native = art.NativeSize(piece.sprite);
            // The tighter side decides: 192 x 96 gets min(0.5, 1) and is drawn 96 x 48, while 48 x
            // 48 is enlarged to 96 x 96. The floor of 1 avoids dividing by a zero size.
            const float scale = std::min(Picture / std::max(1.0f, native.x), Picture / std::max(1.0f, native.y));
            const float w = native.x * scale, h = native.y * scale;
            Engine::DrawCommand sprite;
            sprite.sprite = piece.sprite;
            sprite.screenRect = box(x + (CellWidth - w) / 2, top + 6 + (Picture - h) / 2, w, h);
            sprite.color = Engine::Color::White();
            frame.commands.push_back(std::move(sprite));
            // The id takes 104 to 120 below the cell's top and the name 120 to 136, both inside
            // the cell's 144.
            text(std::to_string(piece.id), box(x + 4, top + Picture + 8, CellWidth - 8, 16), 14, ink, 1);
            text(piece.name, box(x + 4, top + Picture + 24, CellWidth - 8, 16), 11, quiet, 1);
        },
        [&](const std::string& title, int row, int titles) {
            const float top = static_cast<float>(Margin + row * CellHeight + titles * TitleHeight);
            text(title, box(Margin, top + 4, static_cast<float>(Columns * CellWidth), TitleHeight - 8), 22, ink, 0);
        });
    return frame;
}

}  // namespace Mossvale
