/*
 * Two image types that each put one step of their own in front of the engine's image: one writes a
 * shader number before a draw, the other turns a path into a sprite before the base start runs.
 * The registrations at the end expose the path as a field.
 */
#include "core/ui/UiImages.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Render.h"

void CustomImage::Paint(Painter& painter) const {
    // The shift is a drawing parameter of this image alone; it lives on its own material copy.
    const_cast<CustomImage*>(this)->GetMaterial().SetFloat("_HueShift",
                                                           std::fmod(eng::Time::timeSinceLevelLoad(), 1.0f));
    Image::Paint(painter);
}

void ImageOnDemand::Start() {
    if (spritePath.empty()) {
        sprite = nullptr;
    } else {
        sprite = eng::Sprites::Load(spritePath);
        // An unknown path comes back as the shared Missing sprite, not as null, so the result is
        // compared with it and replaced.
        if (sprite == eng::Sprites::Missing()) {
            eng::Log::Warning(eng::LogText("ImageOnDemand on \"", GetObject().name, "\": sprite path \"",
                                           spritePath, "\" names no sprite; the image shows none"));
            sprite = nullptr;
        }
    }
    Image::Start();
}

ENG_REGISTER(CustomImage, eng::Image, [](eng::TypeBuilder<CustomImage>& t) { (void)t; })
ENG_REGISTER(ImageOnDemand, eng::Image,
             [](eng::TypeBuilder<ImageOnDemand>& t) { t.Field("spritePath", &ImageOnDemand::spritePath); })
