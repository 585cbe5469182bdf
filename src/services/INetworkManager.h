// The save-server uploads as the wallet and the cloud-save dialog ask for
// them. The base holds no token, so, like a player without a save-server
// account, it uploads nothing and reports nothing.
#pragma once

namespace Mossvale {

class INetworkManager {
public:
    virtual ~INetworkManager() = default;

    // Sends the whole settings file when the player holds a token; nothing
    // waits for it and its failures stay inside the service.
    virtual void UploadData() {}
    // The cloud-save dialog's own upload: sent when the player holds both a
    // user id and a token, then, in every case, the network event reports
    // success without a login reward.
    virtual void UploadDataDirect() {}
};

}  // namespace Mossvale
