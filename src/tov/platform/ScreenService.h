// The device screen as the platform reports it: its orientation and its size
// in pixels, which the iOS helper measures its notch from. The desktop's
// (AbsentScreenService) knows no orientation.
#pragma once
#include "tov/platform/NotAvailableLog.h"

namespace TovFramework {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

struct ScreenFacts {
    ScreenOrientation orientation = ScreenOrientation::Unknown;
    int width = 0;
    int height = 0;
};

class IScreenService {
public:
    virtual ~IScreenService() = default;
    virtual ScreenFacts Screen() = 0;
};

class AbsentScreenService final : public IScreenService {
public:
    ScreenFacts Screen() override {
        log.Note("Screen");
        return {};
    }

private:
    NotAvailableLog log{"Screen service"};
};

}  // namespace TovFramework
