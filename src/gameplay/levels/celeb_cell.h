/*
 * Shows one question's picture, card and done mark. Load sets each of them for both outcomes, so a
 * cell can be loaded again with another question and keeps nothing of the former one.
 */
#pragma once

#include "gameplay/levels/question_picture.h"

namespace pennaro {

/// One cell of the question grid.
class CelebCell : public Component {
public:
    using Component::Component;

    void Load(const QuestionRef& question) const
    {
        picture->Load(question);
        card->SetSprite(question->isDone ? cardDone : cardOpen);
        doneImage->SetActive(question->isDone);
    }

private:
    Handle<QuestionPicture> picture = Widget<QuestionPicture>("picture");
    Handle<Image> card = Widget<Image>("card");
    Handle<Node> doneImage = Widget("done");
    SpriteRef cardOpen = Value<SpriteRef>("cardOpen");
    SpriteRef cardDone = Value<SpriteRef>("cardDone");
};

} // namespace pennaro
