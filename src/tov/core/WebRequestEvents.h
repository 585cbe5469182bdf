// Events of the web-request service, fired into the event pool.
#pragma once
#include <any>
#include <string>

#include "tov/core/GameEventArgs.h"

namespace TovFramework {

class WebRequestSuccessEventArgs final : public EventArgsOf<WebRequestSuccessEventArgs> {
public:
    // Resetting UserData keeps a pooled event from holding on to the requester's object.
    void Clear() override { SerialId = 0; WebRequestUri.clear(); Status = 0; ResponseBytes.clear(); UserData.reset(); }
    // Matches the id that AddWebRequest returned.
    int SerialId = 0;
    std::string WebRequestUri;
    long Status = 0;
    std::string ResponseBytes;
    std::any UserData;
};

class WebRequestFailureEventArgs final : public EventArgsOf<WebRequestFailureEventArgs> {
public:
    void Clear() override { SerialId = 0; WebRequestUri.clear(); Status = 0; ErrorMessage.clear(); UserData.reset(); }
    int SerialId = 0;
    std::string WebRequestUri;
    long Status = 0;
    // The response's own error text, or one made from the status, such as "HTTP status 404", when
    // that is empty.
    std::string ErrorMessage;
    std::any UserData;
};

}  // namespace TovFramework
