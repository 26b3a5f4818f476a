#include "shell/widgets/progress_bar.h"

#include <algorithm>

namespace pennaro {

void ProgressBar::SetShare(float newShare)
{
    node.Change(share, std::clamp(newShare, 0.0f, 1.0f));
}

void ProgressBar::SetShare(float part, int whole)
{
    SetShare(whole > 0 ? part / static_cast<float>(whole) : 0);
}

void ProgressBar::Arrange()
{
    // A fill shorter than it is high stays round by shrinking as a whole.
    const Vec2 track = node.Size();
    const float width = track.x * share;
    fill->SetSize({width, std::min(width, track.y)});
}

} // namespace pennaro
