/*
 * Picks the text or binary reader by the segment's source and runs the row's column walk through
 * it, turning a DataFormatError into false and a message.
 */
#include "tov/data/DataRowBase.h"

#include "tov/data/DataRowReaders.h"

namespace TovFramework {

bool DataRowBase::ParseDataRow(const DataRowSegment& segment, const DataStringPool* pool, std::string& error) {
    try {
        switch (segment.source) {
            case DataRowSource::Text: {
                TextRowReader reader(segment.Row());
                VisitRow(reader);
                break;
            }
            case DataRowSource::Bytes: {
                BinaryRowReader reader(segment, pool);
                VisitRow(reader);
                break;
            }
            case DataRowSource::None:
                error = "the row has no text or binary source";
                return false;
        }
    } catch (const DataFormatError& e) {
        error = e.what();
        return false;
    }
    // Runs only after every column was read, and outside the try, so its own exceptions reach the
    // caller.
    AfterParse();
    return true;
}

}  // namespace TovFramework
