#pragma once

#include "engine/tasks/task.h"

#include <string>

namespace pennaro {

class Image;
class Node;
struct LevelProgress;

/// Puts the questions' pictures on the screen, one request at a time, and keeps them for the next time.
namespace ImagesData {

void InitImagesData();

/// The caller shows the spinner and empties the widget first; both stay so when the picture cannot be had. A request
/// that is still waiting for the same widget is cancelled.
void GetImage(std::string name, Image& widget, Node& spinner);

/// Drops the waiting requests. The one being served still fills its widget, unless that is asked for again.
void ClearImagesList();

/// Forgets, one a frame, the downloaded pictures that the level list does not show.
Task DeleteSprites();

/// Fetches the level's pictures ahead of time, without touching the screen.
void DownLoadImagesBackground(const LevelProgress& level);

} // namespace ImagesData
} // namespace pennaro
