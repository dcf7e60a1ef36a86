/*
 * Runs late in each frame, so the picture follows the facing the duck ended up with, until the
 * finished tutorial removes the object.
 */
#include "overworld/BindleBag.h"

#include "engine/core/Engine.h"
#include "looks/VavoGraphics.h"
#include "profile/SaveData.h"

void BindleBag::LateUpdate() {
    if (SaveData::currentSaveProfile.completedTutorial) {
        GetEngine().Destroy(&GetObject());
        return;
    }
    BindleShow();
}

void BindleBag::BindleShow() {
    if (!vavoGraphics) return;
    eng::Object* north = GetObject().FindChild("bbn");
    eng::Object* south = GetObject().FindChild("bbs");
    eng::Object* east = GetObject().FindChild("bbe");
    using D = VavoGraphics::Direction;
    const D d = vavoGraphics->direction;
    // A direction outside the four leaves the pictures as they were instead of hiding them all.
    if (d != D::north && d != D::south && d != D::east && d != D::west) return;
    if (north) north->SetActive(d == D::north);
    if (south) south->SetActive(d == D::south);
    if (east) east->SetActive(d == D::east || d == D::west);
}

ENG_REGISTER(BindleBag, void, nullptr)
