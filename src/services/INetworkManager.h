// The save-server upload as the wallet asks for it. The base holds no token,
// so, like a player without a save-server account, it uploads nothing.
#pragma once

namespace Mossvale {

class INetworkManager {
public:
    virtual ~INetworkManager() = default;

    // Sends the whole settings file when the player holds a token; nothing
    // waits for it and its failures stay inside the service.
    virtual void UploadData() {}
};

}  // namespace Mossvale
