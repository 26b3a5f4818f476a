/*
 * Drives one key's taps, colours and travel. A tap plays a sound and goes to Gameplay, while a
 * move puts the node under its new parent at once and then animates the `glider` child from the
 * old place to the new one. A colour change also settles whether the key still takes taps.
 */
#include "gameplay/letters/letter.h"

#include "data/deferred.h"
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "gameplay/question/gameplay.h"
#include "localisation/languagecontroller.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {
namespace {

constexpr float kArabicSizeInTile = 65;
constexpr float kArabicSizeOnKeyboard = 88;
constexpr float kGlideTime = 0.16f;
constexpr int kAboveOtherLetters = 1;
/// In a smaller tile the face is scaled down whole, so that its corners and lip keep their proportions.
constexpr float kSmallestFace = 100;

} // namespace

Letter::Letter(Binding& binding) : Component(binding)
{
    // The sound hangs on the button and not on OnClick, so moves that code makes by calling
    // OnClick are silent.
    button->clicked.Connect(*this, SoundClick);
    button->clicked.Connect(*this, &Letter::OnClick);
}

void Letter::CreateLetter(std::size_t currentIndex, char32_t text)
{
    keyBoardindex = currentIndex;
    character = text;
    label->SetText(ToUtf8(text));
}

void Letter::OnClick()
{
    Gameplay::Instance->OnLetterClick(*this);
}

void Letter::SoundClick()
{
    SoundController::Play("click");
}

void Letter::SetColorState(ColorLetterState state)
{
    // White has no branch below: it is recorded, but the look stays as it is.
    letterColorLetterState = state;
    if (state == ColorLetterState::yellow)
        SetYellow();
    else if (state == ColorLetterState::green)
        SetGreen();
    else if (state == ColorLetterState::disable)
        DisableLetter();
}

void Letter::SetYellow()
{
    image->SetSprite(yellowSprite);
}

void Letter::SetGreen()
{
    image->SetSprite(greenSprite);
    label->SetColor(kWhite);
    button->SetEnabled(false);
}

void Letter::DisableLetter()
{
    label->SetColor(greyLabel);
    button->SetInteractable(false);
}

void Letter::MoveInto(Node& tile)
{
    MoveTo(tile, kArabicSizeInTile);
}

void Letter::MoveHome()
{
    MoveTo(*cell, kArabicSizeOnKeyboard);
}

void Letter::MoveTo(Node& place, float arabicFontSize)
{
    // Measured before Land resets the glider, so a move that interrupts a glide starts where the
    // face is seen.
    const Rect before = glider->CanvasBounds();
    Land();
    node.SetParent(place);
    if (Languagecontroller::CurrentLanguage() == GameLanguage::arabic)
        label->SetMaxFontSize(arabicFontSize);
    const Rect after = node.CanvasBounds();
    // The face starts at its old centre and height: going from a height of 88 to 80 gives a scale
    // of 1.1, which shrinks to 1.
    glide = StartTask(Glide(before.Centre() - after.Centre(), before.Size().y / after.Size().y));
}

Task Letter::Glide(Vec2 fromOffset, float fromScale)
{
    const TweenStep step = [this, fromOffset, fromScale](float progress) {
        glider->SetPosition(fromOffset * (1 - progress));
        glider->SetScale(Lerp(fromScale, 1.0f, progress));
    };
    glider->SetSortOrder(kAboveOtherLetters);
    co_await Tween(kGlideTime, Easing::outQuad, step);
    Land();
}

void Letter::Land()
{
    glide.Stop();
    glider->SetPosition({});
    glider->SetScale(1);
    glider->SetSortOrder(std::nullopt);
}

void Letter::Cheer(float delay)
{
    StartTask(Utilities::WaitFunction(delay, [this] { animator->SetTrigger("cheer"); }));
}

void Letter::Arrange()
{
    // A node 80 high gives a scale of 0.8 and a face laid out 100 high, which shows as 80 again.
    // From 100 up the scale stays 1.
    const Vec2 size = node.Size();
    const float scale = std::min(1.0f, size.y / kSmallestFace);
    image->node.SetScale(scale);
    image->node.SetSize(size / scale);
}

} // namespace pennaro
