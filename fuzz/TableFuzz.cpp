// Fuzzes the binary table reader with every row class: no input may crash,
// hang or over-allocate; a table that reads must write back to bytes that
// read to the same rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "frame/tables/DRActivityBox.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DRCastle.h"
#include "frame/tables/DREntity.h"
#include "frame/tables/DRExploreBox.h"
#include "frame/tables/DRLevel.h"
#include "frame/tables/DRMusic.h"
#include "frame/tables/DRObstacle.h"
#include "frame/tables/DROrder.h"
#include "frame/tables/DRScene.h"
#include "frame/tables/DRSign.h"
#include "frame/tables/DRSound.h"
#include "frame/tables/DRTalk.h"
#include "frame/tables/DRUIForm.h"
#include "frame/tables/DRUISound.h"
#include "frame/tables/DRWitch.h"
#include "tov/data/DataTable.h"
#include "tov/data/DataTableFile.h"

namespace {

using namespace Mossvale;
using TovFramework::DataRowType;

// Reads each input as a table of one of the 16 row classes, then writes the accepted rows out and
// reads them back. The first byte selects the class and the input form, and the remaining bytes
// are the table. Types holds the classes in a fixed order, so moving an entry changes what the
// inputs of an existing corpus test.
const std::vector<DataRowType>& Types() {
    static const std::vector<DataRowType> types = {
        DataRowType::Of<DRMusic>("DRMusic"),       DataRowType::Of<DRScene>("DRScene"),
        DataRowType::Of<DRSound>("DRSound"),       DataRowType::Of<DRUIForm>("DRUIForm"),
        DataRowType::Of<DRUISound>("DRUISound"),   DataRowType::Of<DREntity>("DREntity"),
        DataRowType::Of<DRBox>("DRBox"),           DataRowType::Of<DROrder>("DROrder"),
        DataRowType::Of<DRWitch>("DRWitch"),       DataRowType::Of<DRLevel>("DRLevel"),
        DataRowType::Of<DRSign>("DRSign"),         DataRowType::Of<DRCastle>("DRCastle"),
        DataRowType::Of<DRTalk>("DRTalk"),         DataRowType::Of<DRActivityBox>("DRActivityBox"),
        DataRowType::Of<DRExploreBox>("DRExploreBox"), DataRowType::Of<DRObstacle>("DRObstacle"),
    };
    return types;
}

// Rows are written in the order the table gives them, so equal output for two tables also means
// equal row order.
std::string Compile(const TovFramework::DataTableBase& table) {
    TovFramework::BinaryTableWriter writer;
    for (const auto* row : table.Rows()) writer.AddRow(*row);
    return writer.Finish();
}

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The remainder picks the class and the quotient's parity picks the form. With 16 classes, a
    // first byte of 5 gives DREntity in binary form, and 21 gives DREntity again (21 % 16 = 5) but
    // as text, since 21 / 16 = 1 is odd.
    const auto& type = Types()[data[0] % Types().size()];
    // The empty input has already returned, so size - 1 cannot wrap round.
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Odd selector bytes feed the text form, so both readers are covered.
    const bool fromBytes = (data[0] / Types().size()) % 2 == 0;

    auto table = type.makeTable("");
    // Read gives back something that tests true when it fails. A refused table must hold no rows,
    // so a half-read one is caught here.
    if (TovFramework::DataTableFile::Read(*table, "Fuzz", bytes, fromBytes)) {
        Require(table->Count() == 0);
        return 0;
    }
    const std::string compiled = Compile(*table);
    auto again = type.makeTable("");
    // The second read is always binary, even when the first was text, because Compile writes only
    // the binary form.
    Require(!TovFramework::DataTableFile::Read(*again, "Fuzz", compiled, true));
    // Comparing the compiled bytes stands in for comparing the rows, so no row class needs an
    // equality of its own.
    Require(Compile(*again) == compiled);
    return 0;
}
