#pragma once

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "gameplay/hearts/life_timer_controller.h"

namespace pennaro {

/// A gauge of hearts: a tube that fills, a heart that rides on it, the count and the countdown.
class HeartsWidget : public Component {
public:
    explicit HeartsWidget(Binding& binding);

    void ShowCount(int hearts);

    const Handle<LifeTimerController> lifeTimer = Widget<LifeTimerController>("timer");

protected:
    void OnHidden() override { shownCount.reset(); }

private:
    enum class Axis { x, y };

    void PlaceMarker(int hearts) const;

    Handle<Text> count = Widget<Text>("count");
    Handle<Image> fill = Widget<Image>("fill");
    Handle<Node> marker = Widget("marker");
    Handle<Image> heart = Widget<Image>("marker/heart");
    Handle<Animator> beat = Widget<Animator>("marker");
    Handle<Node> waiting = Widget("waiting");
    Handle<Node> full = Widget("full");
    SpriteRef wholeHeart = heart->CurrentSprite();
    SpriteRef brokenHeart = Value<SpriteRef>("brokenHeart");
    Axis markerAxis = Bound().Choice<Axis>("markerAxis", {{"x", Axis::x}, {"y", Axis::y}});
    /// One for each count, from none to full.
    std::vector<float> markerStops = Value<std::vector<float>>("markerStops");
    std::optional<int> shownCount;
};

} // namespace pennaro
