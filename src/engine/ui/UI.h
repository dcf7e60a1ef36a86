#pragma once
// The interface toolkit as the game sees it: canvases and rect transforms, images, raw images and
// masks, text labels with rich text, pointer events and the widgets.
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
