#pragma once

#include "data/fades.h"
#include "engine/scene/component.h"

namespace pennaro {

/// Fades its panel in whenever it is shown, and out when asked.
class FadeInAndOut : public Component {
public:
    using Component::Component;

    void FadeOut(AfterFade after = AfterFade::switchOff);
    /// Shows the panel at full opacity, whatever fade was running.
    void ShowAtOnce();

protected:
    void OnShown() override;

private:
    static constexpr float kUsualTime = 0.3f;

    bool fadeIn = Value("fadeIn", true);
    float fadeInTime = Value("fadeInTime", kUsualTime);
    bool fadeOut = Value("fadeOut", true);
    float fadeOutTime = Value("fadeOutTime", kUsualTime);
};

} // namespace pennaro
