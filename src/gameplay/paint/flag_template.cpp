#include "gameplay/paint/flag_template.h"

#include "engine/markup/instantiate.h"
#include "engine/markup/library.h"
#include "gameplay/paint/paint_flags.h"

namespace pennaro {

Handle<Node> ShowPaintedFlag(const QuestionRef& question, Node& parent)
{
    // The answer may come from a downloaded document; the library knows no path that climbs out of a folder.
    const std::string path = "PaintTheFlag/" + question->answers.ValueOr("en");
    if (!MarkupLibrary::Contains(path))
        return {};
    Node& flag = Instantiate(path, parent);
    flag.Get<PaintFlags>()->InitPaint(question);
    if (question->isDone)
        flag.Child(flag.ChildCount() - 1).Hide();
    return flag;
}

} // namespace pennaro
