/*
 * Turns contacts between the pointer's tip and the pieces into vibration, animation, sound and the
 * pieceArrived signal.
 */
#include "meta/wheel/stopper.h"

#include "meta/wheel/piece_object.h"
#include "platform/haptics.h"
#include "platform/platform.h"
#include "shell/sound/sound_controller.h"

namespace pennaro::FortuneWheel {

Stopper::Stopper(Binding& binding) : Component(binding)
{
    const Handle<Trigger> tip = Widget<Trigger>("tip");
    tip->entered.Connect(*this, &Stopper::OnTriggerEnter);
    tip->left.Connect(*this, [this](Collider&) { OnTriggerExit(); });
}

void Stopper::OnTriggerEnter(Collider& collider)
{
    ThePlatform().Vibration().Play(HapticPreset::lightImpact);
    anim->SetTrigger("isPlay");
    // The collider sits on a child of the piece, so its node's parent must carry the PieceObject.
    pieceArrived.Emit(*collider.node.Parent()->Get<PieceObject>());
}

void Stopper::OnTriggerExit()
{
    SoundController::Play("wheel_tick");
    anim->SetTrigger("pushed");
}

} // namespace pennaro::FortuneWheel
