// The save server as start-up reaches it: the player's copy of the whole
// settings file, fetched with the account token. The base has no server and
// answers at once that there is no copy.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Mossvale {

class ISaveServer {
public:
    using DownloadDone = std::function<void(std::optional<std::string> settingsFile)>;

    virtual ~ISaveServer() = default;
    virtual void Download(const std::string& token, DownloadDone done) {
        (void)token;
        done(std::nullopt);
    }
};

}  // namespace Mossvale
