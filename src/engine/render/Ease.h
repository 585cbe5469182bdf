// Easing curves by name: linear, sine, quad, cubic, quart, quint, expo,
// circ, elastic, back and bounce (in, out, in-out), and the flash family
// (flash, in flash, out flash, in-out flash) that blinks between start and
// end a number of times. Names are matched ignoring case, spaces, dashes
// and underscores ("OutBack", "out-back", "in flash").
#pragma once
#include <optional>
#include <string_view>

namespace Engine {

enum class Ease {
    Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash
};

class Easing {
public:
    static constexpr float DefaultOvershoot = 1.70158f;

    // t in 0..1 to the eased fraction. `overshoot` is the back curves'
    // overshoot and the flash curves' number of flashes (rounded, at least 1);
    // `period` the elastic curves' period (0: 0.3).
    static float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot, float period = 0);
    static std::optional<Ease> Parse(std::string_view name);
    static const char* Name(Ease ease);
};

}  // namespace Engine
