/*
 * Applies drawing-order settings to a renderer or camera, and enables a behaviour chosen by its
 * type name. The layer and the enabling are applied once from Start, while the camera's sort axis
 * is written again every frame. A missing renderer or behaviour is logged as a warning and changes
 * nothing.
 */
#include "core/behaviours/Sorting.h"

#include "engine/core/Log.h"
#include "engine/render/Render.h"

void SetSortingLayer::SetLayer() {
    eng::Renderer* r = MyRenderer ? MyRenderer.Get<eng::Renderer>() : GetObject().Get<eng::Renderer>();
    if (!r) {
        eng::Log::Warning("SetSortingLayer on \"" + GetObject().name + "\": expected a renderer, found none");
        return;
    }
    r->SetSortingLayer(MySortingLayer);
    r->sortingOrder = MySortingOrderInLayer;
}

void SortByYAxis::Update() {
    // Without a camera on the same object this does nothing.
    if (auto* camera = GetObject().Get<eng::Camera>()) {
        camera->useCustomSortAxis = true;
        camera->customSortAxis = axis;
    }
}

void TurnOnPPL::Start() {
    eng::Object* target = componentToEnable ? componentToEnable.Get() : &GetObject();
    for (const auto& b : target->Behaviours()) {
        const eng::TypeInfo* type = b->RegisteredType();
        // The name must match exactly, and a behaviour with no registered type is passed over.
        // Only the first match is enabled, even if the object carries several of that type.
        if (type && type->name == componentType) {
            b->SetEnabled(true);
            return;
        }
    }
    eng::Log::Warning("TurnOnPPL on \"" + GetObject().name + "\": expected a behaviour \"" + componentType +
                      "\" on \"" + target->name + "\", found none");
}

ENG_REGISTER(SetSortingLayer, void, [](eng::TypeBuilder<SetSortingLayer>& t) {
    t.Field("MyRenderer", &SetSortingLayer::MyRenderer)
        .Field("MySortingLayer", &SetSortingLayer::MySortingLayer)
        .Field("MySortingOrderInLayer", &SetSortingLayer::MySortingOrderInLayer)
        .Method("SetLayer", &SetSortingLayer::SetLayer);
})
ENG_REGISTER(SortByYAxis, void, [](eng::TypeBuilder<SortByYAxis>& t) { t.Field("axis", &SortByYAxis::axis); })
ENG_REGISTER(TurnOnPPL, void, [](eng::TypeBuilder<TurnOnPPL>& t) {
    t.Field("componentToEnable", &TurnOnPPL::componentToEnable)
        .Field("componentType", &TurnOnPPL::componentType);
})
