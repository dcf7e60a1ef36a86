#pragma once
// Interface widgets: buttons, toggles, sliders, dropdowns, text fields and scroll views. Each
// tints its target graphic by state (normal, highlighted under the pointer, pressed, selected,
// disabled), fading between colours in real time so menus work while the game is paused.
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Events.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace eng {

// Listeners of a value change, added and removed by id.
template <typename T>
class ValueEvent {
  public:
    int AddListener(std::function<void(T)> f) {
        listeners_.emplace_back(nextId_, std::move(f));
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    void Invoke(T value) const {
        auto copy = listeners_;
        for (auto& [id, f] : copy) f(value);
    }

  private:
    std::vector<std::pair<int, std::function<void(T)>>> listeners_;
    int nextId_ = 1;
};

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;
};

class Selectable : public Behaviour, public PointerHandler {
    ENG_BEHAVIOUR(Selectable)
  public:
    enum class State : uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };
    ColorBlock colors;
    Handle<Graphic> targetGraphic;  // the object's own graphic when unset

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    State CurrentState() const;
    bool IsHighlighted() const { return hovered_; }
    bool IsPressed() const { return pressed_; }
    bool IsSelected() const { return selected_; }
    // The tint it is fading towards.
    Color TargetTint() const;

    void Start() override;
    void Update() override;
    bool OnPointerEvent(const PointerEvent& event) override;

  protected:
    virtual void OnClick() {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnSelected(bool) {}
    Graphic* Target() const;

  private:
    bool interactable_ = true, hovered_ = false, pressed_ = false, selected_ = false;
    Color base_ = Color::White(), from_ = Color::White(), shown_ = Color::White(), to_ = Color::White();
    float fade_ = 1;
    bool started_ = false;
};

class Button : public Selectable {
    ENG_BEHAVIOUR(Button)
  public:
    EventList onClick;
    // Replaces every code listener with this one.
    int SetListener(std::function<void()> f) {
        onClick.RemoveAllListeners();
        return onClick.AddListener(std::move(f));
    }

  protected:
    void OnClick() override { onClick.Invoke(); }
};

class Toggle : public Selectable {
    ENG_BEHAVIOUR(Toggle)
  public:
    Handle<Graphic> graphic;  // the check mark, shown while on
    ValueEvent<bool> onValueChanged;
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on, bool notify = true);
    void Update() override;

  protected:
    void OnClick() override { SetIsOn(!isOn_); }

  private:
    bool isOn_ = false;
};

class Slider : public Selectable {
    ENG_BEHAVIOUR(Slider)
  public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;    // stretched from the left to the value
    Handle<RectTransform> handleRect;  // placed at the value
    ValueEvent<float> onValueChanged;
    float Value() const { return value_; }
    void SetValue(float v, bool notify = true);
    float NormalizedValue() const;
    void Update() override;
    bool OnPointerEvent(const PointerEvent& event) override;

  private:
    void SetFromScreen(Vec2 screen);
    float value_ = 0;
};

class Dropdown : public Selectable {
    ENG_BEHAVIOUR(Dropdown)
  public:
    std::vector<std::string> options;
    Handle<Text> captionText;
    ValueEvent<int> onValueChanged;
    float itemHeight = 56;
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& more);
    int Value() const { return value_; }
    void SetValue(int index, bool notify = true);
    bool IsExpanded() const { return list_.Get() != nullptr; }
    void Show();
    void Hide();
    // The option labels of the open list, top to bottom.
    std::vector<Object*> ListItems() const;
    void Update() override;
    void OnDisable() override { Hide(); }

  protected:
    void OnClick() override { IsExpanded() ? Hide() : Show(); }

  private:
    int value_ = 0;
    Handle<Object> list_;
};

class InputField : public Selectable {
    ENG_BEHAVIOUR(InputField)
  public:
    Handle<Text> textComponent;   // shows the text as typed (plain text)
    Handle<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;       // in characters; 0 is no limit
    ValueEvent<const std::string&> onValueChanged;
    ValueEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text, bool notify = true);
    bool IsFocused() const { return focused_; }
    void Select();
    void Deselect();
    // Applies typed text: '\b' erases the last character, '\n' ends the edit.
    void Type(std::string_view typed);
    void Update() override;

  protected:
    void OnSelected(bool on) override;

  private:
    void Refresh();
    std::string text_;
    bool focused_ = false;
    float blink_ = 0;
};

// Scrolls its content (a child rect taller than the view) with the wheel and by dragging;
// put a Mask on the view to clip the content.
class ScrollView : public Behaviour, public PointerHandler {
    ENG_BEHAVIOUR(ScrollView)
  public:
    Handle<RectTransform> content;
    float scrollSensitivity = 40;  // canvas units per wheel step
    // 0 at the top, 1 at the bottom of the content.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float t);
    bool OnPointerEvent(const PointerEvent& event) override;

  private:
    void ScrollBy(float dy);
};

}  // namespace eng
