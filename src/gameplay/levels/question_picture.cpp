/*
 * Shows a question in one of three ways: a painted flag, a map, or a plain picture. Load resets
 * what the previous question left, then either builds the painted flag at once or requests an
 * image and leaves the spinner on. The painted flag is a node made for the question, so it is
 * destroyed on the next Load or when the widget is hidden.
 */
#include "gameplay/levels/question_picture.h"

#include "data/pictures/images_data.h"
#include "gameplay/paint/flag_template.h"
#include "localisation/languagecontroller.h"

#include <utility>

namespace pennaro {

void QuestionPicture::Load(const QuestionRef& question)
{
    const bool isPaint = question->category == CategoryFlags::paint;
    const bool isMap = question->category == CategoryFlags::maps;
    DestroyPaintFlag();
    flagBG->SetActive(!isPaint && !isMap);
    mapBG->SetActive(isMap);
    // A painted flag waits for no picture, so IsComplete is true for it straight away.
    loader->SetActive(!isPaint);
    namePlate->Hide();
    if (isPaint)
        return LoadPaintFlag(question);

    Image& image = isMap ? *mapImage : *flagImage;
    // Clears the last question's picture, which a reused cell would otherwise show until the new
    // one comes.
    image.SetSprite(nullptr);
    ImagesData::GetImage(question->imageName, image, *loader);
}

void QuestionPicture::LoadPaintFlag(const QuestionRef& question)
{
    paintFlagObject = ShowPaintedFlag(question, node);
    // Without a flag the plate stays hidden, as Load left it.
    if (!paintFlagObject)
        return;
    paintFlagObject->SetSiblingIndex(0);
    paintFlagObject->SetScale(paintScale);
    // A finished flag has no name below it to make room for.
    paintFlagObject->SetPosition(question->isDone ? Vec2{} : paintAt);
    namePlate->SetActive(!question->isDone);
    Languagecontroller::ShowContentText(*flagTitle, question->answers);
}

void QuestionPicture::DestroyPaintFlag()
{
    // The handle is emptied as it is read, so a second call, such as hiding after a Load, finds
    // nothing to destroy.
    if (const Handle<Node> flag = std::exchange(paintFlagObject, {}))
        flag->Destroy();
}

} // namespace pennaro
