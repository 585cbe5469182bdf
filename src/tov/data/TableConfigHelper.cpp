/*
 * Turns a configuration asset into entries of the configuration manager. Install registers
 * LoadConfig, which picks the binary or the text reader by the asset's path; both pass name and
 * value pairs to AddConfig. Reading stops at the first bad row or refused entry, and entries added
 * before it are not taken back here.
 */
#include "tov/data/TableConfigHelper.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <vector>

#include "tov/data/ByteReader.h"
#include "tov/data/ConfigManager.h"

namespace TovFramework {

namespace {

std::vector<std::string_view> SplitRows(std::string_view text) {
    std::vector<std::string_view> rows;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        rows.push_back(text.substr(start, i - start));
        // A "\r\n" pair counts as one break, so it gives no extra empty row.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Text after the last break is a row too; when the text ends in a break this row is empty and
    // ParseText skips it.
    rows.push_back(text.substr(start));
    return rows;
}

std::vector<std::string_view> SplitColumns(std::string_view row) {
    std::vector<std::string_view> columns;
    std::size_t start = 0;
    // Empty columns are kept, so "a", two tabs and "b" give three columns and positions stay
    // fixed.
    for (std::size_t tab = row.find('\t'); tab != std::string_view::npos; tab = row.find('\t', start)) {
        columns.push_back(row.substr(start, tab - start));
        start = tab + 1;
    }
    columns.push_back(row.substr(start));
    return columns;
}

bool ParseBool(const std::string& text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "true";
}

template <class T>
T ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number in range. "3.5" read as an int stops at the point and gives
    // 0, while as a float it gives 3.5; "3000000000" is too large for an int and also gives 0.
    return (error == std::errc() && ptr == end) ? value : T{};
}

}  // namespace

void TableConfigHelper::Install(ConfigManager& config) { config.SetParser(&TableConfigHelper::LoadConfig); }

bool TableConfigHelper::LoadConfig(ConfigManager& config, const LoadedAsset& asset, const std::any&) {
    try {
        return asset.path.ends_with(BytesAssetExtension) ? ParseBytes(config, asset.bytes)
                                                         : ParseText(config, asset.Text());
    } catch (const std::exception&) {
        return false;
    }
}

bool TableConfigHelper::ParseText(ConfigManager& config, std::string_view text) {
    for (std::string_view row : SplitRows(text)) {
        if (row.empty() || row.front() == '#') continue;
        const auto columns = SplitColumns(row);
        // One row with more or fewer columns fails the whole text.
        if (columns.size() != ColumnCount) return false;
        if (!AddConfig(config, std::string(columns[2]), std::string(columns[4]))) return false;
    }
    return true;
}

bool TableConfigHelper::ParseBytes(ConfigManager& config, std::string_view bytes) {
    try {
        ByteReader reader(bytes);
        while (reader.Remaining() > 0) {
            std::string name = reader.ReadString();
            std::string value = reader.ReadString();
            if (!AddConfig(config, name, value)) return false;
        }
        // Reached only when the data ends exactly after a value; empty input succeeds with no
        // entries.
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TableConfigHelper::AddConfig(ConfigManager& config, const std::string& name, const std::string& value) {
    return config.AddConfig(name, ParseBool(value), ParseNumber<int>(value), ParseNumber<float>(value), value);
}

}  // namespace TovFramework
