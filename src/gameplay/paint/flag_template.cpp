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
    PaintFlags& board = *flag.Get<PaintFlags>();
    board.InitPaint(question);
    board.Lines().SetActive(!question->isDone);
    return flag;
}

} // namespace pennaro
