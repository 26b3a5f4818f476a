/*
 * Shows a question's picture in the map frame or the flag frame, or lends its caption, share
 * button and shine to a painting. The frame and picture handles follow the pair in use, so
 * enlarging and reading the sprite work alike for both. A tap toggles the enlarged view, and
 * hiding the screen undoes it.
 */
#include "gameplay/question/picture_frame.h"

#include "data/pictures/images_data.h"
#include "engine/animation/tween.h"
#include "localisation/languagecontroller.h"
#include "localisation/rows.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {
namespace {

/// What stands round a frame.
struct Surroundings {
    Vec2 title;
    Vec2 share;
    Vec2 spinner;
};

constexpr Surroundings kRoundFlag{{0, 170}, {292.2f, 247.1f}, {0, 440}};
constexpr Surroundings kRoundMap{{0, 67}, {253.17f, 153.42f}, {0, 393}};
// The spinner's place stays empty, since SurroundPainting hides the spinner and never reads it.
constexpr Surroundings kRoundPainting{{0, -72}, {420, -4.1f}, {}};
constexpr float kEnlargedScale = 1.5f;
constexpr float kEnlargingTime = 0.2f;

const Row& CategoryTitle(CategoryFlags category)
{
    // Maps also fall under the country title.
    return category == CategoryFlags::capital ? Languagecontroller::gameplay_category_capital
                                              : Languagecontroller::gameplay_category_country;
}

} // namespace

PictureFrame::PictureFrame(Binding& binding) : Component(binding)
{
    for (const auto* target : {"flagBG", "mapBG", "bigImageBackground"})
        OnClick(target, &PictureFrame::ImageClick);
}

void PictureFrame::ShowPicture(const QuestionProgress& question)
{
    const bool isMap = question.category == CategoryFlags::maps;
    frame = isMap ? mapBG : flagBG;
    picture = isMap ? mapImage : flagImage;
    mapBG->SetActive(isMap);
    flagBG->SetActive(!isMap);

    const Surroundings& places = isMap ? kRoundMap : kRoundFlag;
    levelTitle->node.SetPosition(places.title);
    shareLink->SetPosition(places.share);
    Imageloader->SetPosition(places.spinner);
    Languagecontroller::Localize(*levelTitle, CategoryTitle(question.category));

    ShineOver(picture->node);
    Imageloader->Show();
    // Clears the last question's sprite before the new one is requested, so that it can neither be
    // seen nor shared in the meantime.
    picture->SetSprite(nullptr);
    ImagesData::GetImage(question.imageName, *picture, *Imageloader);
}

// Leaves the frame and picture handles as they were, so CurrentSprite says nothing about a
// painting. Callers have to check the category first, as Gameplay::ShareClick does.
void PictureFrame::SurroundPainting(const QuestionProgress& question, Node& painting) const
{
    flagBG->Hide();
    mapBG->Hide();
    Imageloader->Hide();
    levelTitle->node.SetPosition(kRoundPainting.title);
    shareLink->SetPosition(kRoundPainting.share);
    Languagecontroller::ShowContentText(*levelTitle, question.answers);
    ShineOver(painting);
}

void PictureFrame::ShineOver(Node& target) const
{
    ImageShine->SetParent(target);
}

void PictureFrame::OnHidden()
{
    PutBack();
    ImageShine->Hide();
    shareLink->Hide();
}

void PictureFrame::ImageClick()
{
    SoundController::Play("click");
    if (isBigImageMode)
        PutBack();
    else
        Enlarge();
}

void PictureFrame::Enlarge()
{
    isBigImageMode = true;
    node.BringToFront();
    bigImageBackground->Show();
    // Raised after the whole component, so the frame also comes to the front within its own
    // parent.
    frame->BringToFront();
    StartTask(ScaleTo(frame, kEnlargedScale, kEnlargingTime, Easing::outBack));
}

void PictureFrame::PutBack()
{
    // Does nothing unless enlarged, so OnHidden can call it every time.
    if (!std::exchange(isBigImageMode, false))
        return;
    // The enlarging may still be running and would override the scale set next.
    StopAllTasks();
    frame->SetScale(1);
    frame->SetSiblingIndex(0);
    bigImageBackground->Hide();
    node.SetSiblingIndex(placeAmongSiblings);
}

} // namespace pennaro
