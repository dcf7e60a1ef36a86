#include "engine/anim/Pose.h"

#include "engine/core/Log.h"

namespace eng::anim_detail {

std::vector<BoundCurve> BindCurves(const std::vector<ClipCurve>& curves, Object& root,
                                   std::string_view owner) {
    std::vector<BoundCurve> out;
    out.reserve(curves.size());
    std::string lastMissing;
    for (const ClipCurve& c : curves) {
        Object* target = c.path.empty() ? &root : root.FindChild(c.path);
        const PropertyBinding* binding = PropertyBindings::Get().Find(c.property);
        if (!target) {
            if (c.path != lastMissing)
                Log::Warning(LogText(owner, ": no child \"", c.path, "\" under \"", root.name,
                                     "\"; its curves do nothing"));
            lastMissing = c.path;
            continue;
        }
        if (!binding) {
            Log::Warning(LogText(owner, ": no animatable property \"", c.property, "\"; the curve on \"",
                                 c.path, "\" does nothing"));
            continue;
        }
        int component = binding->ComponentIndex(c.component);
        if (component < 0 || binding->text != c.text) {
            Log::Warning(LogText(owner, ": property \"", c.property,
                                 "\" does not take this curve (component \"", c.component, "\")"));
            continue;
        }
        out.push_back({&c, Handle<Object>(target), binding, component});
    }
    return out;
}

void Pose::Clear() {
    values_.clear();
    index_.clear();
}

void Pose::Sample(const std::vector<BoundCurve>& curves, float time, float weight) {
    for (const BoundCurve& b : curves) {
        Object* target = b.target.Get();
        if (!target) continue;
        float number = 0;
        const std::string* text = nullptr;
        if (b.curve->text)
            text = &b.curve->words.Evaluate(time);
        else
            number = b.curve->number.Evaluate(time);
        auto key = std::make_tuple(static_cast<const void*>(target), static_cast<const void*>(b.binding),
                                   b.component);
        auto [it, added] = index_.try_emplace(key, values_.size());
        if (added) {
            values_.push_back({target, b.binding, b.component, number, text});
            continue;
        }
        Value& v = values_[it->second];
        if (text) {
            if (weight >= 0.5f) v.text = text;
        } else {
            v.number += (number - v.number) * weight;
        }
    }
}

void Pose::Apply() const {
    for (const Value& v : values_) {
        if (v.text) {
            if (v.binding->setText) v.binding->setText(*v.target, *v.text);
        } else if (v.binding->setNumber) {
            v.binding->setNumber(*v.target, v.component, v.number);
        }
    }
}

}  // namespace eng::anim_detail
