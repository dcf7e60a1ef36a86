/*
 * Runs a dropdown that opens a list of option buttons, and a text field that takes one line. Show
 * builds the list as ordinary objects under the canvas; picking a row goes through SetValue and
 * then Hide, and Update closes the list on a press elsewhere. In the text field, Update passes
 * typed input to Type, which edits a copy and commits it through SetText, where the limit is
 * applied and listeners are told. Refresh derives the visible label from the stored text, the
 * focus and the blink time.
 */
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"

namespace eng {
namespace {
// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): an é stored as C3 A9 counts
// once.
size_t CountCharacters(std::string_view s) {
    return static_cast<size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
// Pops continuation bytes until the lead byte has gone too, so no character is left half cut.
void EraseLastCharacter(std::string& s) {
    while (!s.empty()) {
        bool lead = (static_cast<unsigned char>(s.back()) & 0xC0) != 0x80;
        s.pop_back();
        if (lead) break;
    }
}
}  // namespace

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    Hide();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
}

// Clamps the index: with three options, 7 selects 2 and -1 selects 0. Choosing the current value
// returns early, without notifying.
void Dropdown::SetValue(int index, bool notify) {
    index = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (index == value_) return;
    value_ = index;
    if (Text* caption = captionText.Get()) caption->text = options[index];
    if (notify) onValueChanged.Invoke(index);
}

void Dropdown::Show() {
    Canvas* canvas = Canvas::Of(GetObject());
    auto* own = GetObject().Get<RectTransform>();
    if (IsExpanded() || !canvas || !own || options.empty()) return;
    Rect r = own->CanvasRect();
    Engine& e = GetEngine();
    Object* list = e.CreateObject("Dropdown List", &canvas->GetObject());
    list->layer = GetObject().layer;
    auto* lrt = list->AddBehaviour<RectTransform>();
    // Both anchors sit on the canvas's lower-left corner, so the position is in plain canvas
    // units; the top-left pivot hangs the list from 6 units below the dropdown.
    lrt->anchorMin = lrt->anchorMax = {0, 0};
    lrt->pivot = {0, 1};
    lrt->anchoredPosition = {r.x, r.y - 6};
    // The extra 12 leaves 6 units above and below the rows: three rows of 40 make 132.
    lrt->sizeDelta = {r.width, itemHeight * static_cast<float>(options.size()) + 12};
    auto* bg = list->AddBehaviour<Image>();
    bg->color = {1, 1, 1, 0.98f};
    if (auto* img = GetObject().Get<Image>()) bg->sprite = img->sprite, bg->type = img->type;
    Handle<Dropdown> self = this;
    for (size_t i = 0; i < options.size(); ++i) {
        Object* item = e.CreateObject("Item " + std::to_string(i) + ": " + options[i], list);
        item->layer = list->layer;
        auto* rt = item->AddBehaviour<RectTransform>();
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {-12, itemHeight};
        // Measured down from the list's top edge: with rows of 40, row 2 starts 86 units down.
        rt->anchoredPosition = {0, -6 - itemHeight * static_cast<float>(i)};
        auto* img = item->AddBehaviour<Image>();
        img->color = static_cast<int>(i) == value_ ? Color{1.0f, 0.86f, 0.55f, 1} : Color{1, 1, 1, 0};
        auto* button = item->AddBehaviour<Button>();
        button->colors.highlightedColor = {1.0f, 0.93f, 0.80f, 1};
        button->colors.normalColor = {1, 1, 1, 1};
        int index = static_cast<int>(i);
        // Captures a handle rather than this, so a click after the dropdown is gone does nothing.
        button->SetListener([self, index] {
            if (Dropdown* d = self.Get()) {
                d->SetValue(index);
                d->Hide();
            }
        });
        Object* label = e.CreateObject("Label", item);
        label->layer = list->layer;
        label->AddBehaviour<RectTransform>()->Stretch({18, 0});
        auto* t = label->AddBehaviour<Text>();
        Text* caption = captionText.Get();
        t->text = options[i];
        t->richText = false;
        t->fontSize = caption ? caption->fontSize : 32;
        t->color = caption ? caption->color : Color{0.2f, 0.2f, 0.25f, 1};
        t->alignment = TextAnchor::MiddleLeft;
        t->raycastTarget = false;
    }
    list_ = list;
}

void Dropdown::Hide() {
    if (Object* list = list_.Get()) list->GetEngine().Destroy(list);
    list_.Reset();
}

std::vector<Object*> Dropdown::ListItems() const {
    Object* list = list_.Get();
    return list ? list->Children() : std::vector<Object*>{};
}

void Dropdown::Update() {
    // Rewritten each frame, so direct edits of options reach the caption; with no options the old
    // text stays.
    if (Text* caption = captionText.Get(); caption && value_ < static_cast<int>(options.size()))
        caption->text = options[value_];
    if (Object* list = list_.Get(); list && Input::Get().GetMouseButtonDown(0)) {
        // A press outside the open list and the dropdown closes it.
        PointerEvents* events = PointerEvents::Current();
        Object* hovered = events ? events->Hovered() : nullptr;
        // A press on a row must not close the list here, or the row could be destroyed before its
        // listener runs.
        if (!hovered || (!hovered->IsChildOf(list) && hovered != list && hovered != &GetObject() &&
                         !hovered->IsChildOf(&GetObject())))
            Hide();
    }
    Selectable::Update();
}

void InputField::SetText(std::string text, bool notify) {
    if (characterLimit > 0)
        while (CountCharacters(text) > static_cast<size_t>(characterLimit)) EraseLastCharacter(text);
    if (text == text_) return;
    text_ = std::move(text);
    if (notify) onValueChanged.Invoke(text_);
    Refresh();
}

void InputField::Select() {
    if (PointerEvents* events = PointerEvents::Current())
        events->SetSelected(&GetObject());
    else
        OnSelected(true);
}

void InputField::Deselect() {
    PointerEvents* events = PointerEvents::Current();
    if (events && events->Selected() == &GetObject())
        events->SetSelected(nullptr);
    else if (focused_)
        OnSelected(false);
}

void InputField::OnSelected(bool on) {
    // Makes onEndEdit fire once per loss of focus. A field that is not interactable stays
    // unfocused even when selected.
    if (focused_ == on) return;
    focused_ = on && Interactable();
    blink_ = 0;
    if (!on) onEndEdit.Invoke(text_);
    Refresh();
}

// Commits once at the end, so one call notifies at most once. With a limit of 3 and the text
// "abc", typing d, backspace, e drops the d, erases the c and gives "abe".
void InputField::Type(std::string_view typed) {
    std::string next = text_;
    for (size_t i = 0; i < typed.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(typed[i]);
        if (c == '\b') {
            EraseLastCharacter(next);
            continue;
        }
        if (c == '\n' || c == '\r') {
            // Stored before Deselect so that onEndEdit receives the new text; input after the line
            // break is dropped.
            SetText(std::move(next));
            Deselect();
            return;
        }
        if (c < 0x20 || c == 0x7F) continue;
        size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        len = std::min(len, typed.size() - i);
        if (characterLimit <= 0 || CountCharacters(next) < static_cast<size_t>(characterLimit))
            next.append(typed.substr(i, len));
        // Skips the whole character even when the limit refused it, or its continuation bytes
        // would be handled as separate input.
        i += len - 1;
    }
    SetText(std::move(next));
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) {
        t->richText = false;
        // The caret is added to the label only, not to text_, and shows for the first 0.53 of each
        // 1.06 second cycle.
        t->text = text_ + (focused_ && blink_ < 0.53f ? "|" : "");
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

void InputField::Update() {
    if (focused_) {
        if (!Input::Get().InputString().empty()) Type(Input::Get().InputString());
        blink_ += GetEngine().GetTime().unscaledDeltaTime;
        if (blink_ >= 1.06f) blink_ = 0;
    }
    Refresh();
    Selectable::Update();
}

ENG_REGISTER(Dropdown, Selectable, [](TypeBuilder<Dropdown>& t) { t.Field("options", &Dropdown::options); })
ENG_REGISTER(InputField, Selectable,
             [](TypeBuilder<InputField>& t) { t.Field("characterLimit", &InputField::characterLimit); })

}  // namespace eng
