// Local notifications. The desktop has no notification centre, so a notice
// asked for is only remembered, not scheduled.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace TovFramework {

class NotificationComponent : public Engine::Component {
public:
    // A notice asked for: its title and text keys, shown `seconds` after it was asked.
    struct News {
        std::string title;
        std::string content;
        std::int32_t seconds = 0;
    };

    void Init() { inited = true; }
    bool Inited() const { return inited; }

    // Asks for a notice `seconds` from now with the localised title and text of the keys.
    void OnNews(std::string title, std::string content, std::int32_t seconds) {
        news.push_back({std::move(title), std::move(content), seconds});
    }
    // Every notice asked for in this run, in the order asked.
    const std::vector<News>& AskedNews() const { return news; }

private:
    bool inited = false;
    std::vector<News> news;
};

}  // namespace TovFramework
