#pragma once

#include "data/game_data.h"
#include "meta/wheel/lucky_wheel_timer.h"

namespace pennaro {

/// Shows a badge on the way to the wheel while a free spin waits.
class LuckyWheelButton : public Component {
public:
    explicit LuckyWheelButton(Binding& binding) : Component(binding)
    {
        luckyWheelTimer->getSpin.Connect(*this, &LuckyWheelButton::UpdateSpinButton);
    }

protected:
    void OnShown() override { UpdateSpinButton(); }

private:
    void UpdateSpinButton() { spinObj->SetActive(GameData::Instance().isSpinAvailable); }

    Handle<Node> spinObj = Widget("spinBadge");
    Handle<LuckyWheelTimer> luckyWheelTimer = Widget<LuckyWheelTimer>("spinTimer");
};

} // namespace pennaro
