/*
 * Edits a text of its own and mirrors it into a label. A touch gives focus, OnUpdate applies the
 * keys while it lasts, and Refresh brings the label and placeholder in line after each change.
 */
#include "host/widgets/TextInput.h"

#include "host/Host.h"
#include "host/widgets/Utf8.h"
#include "host/widgets/WidgetSystem.h"

namespace Host {
namespace {

constexpr std::string_view Caret = "|";

// Drops bytes from the end up to and including a lead byte, so a two-byte letter goes as a whole.
void RemoveLastCharacter(std::string& text) {
    while (!text.empty()) {
        const bool isWhole = !Utf8::IsContinuation(text.back());
        text.pop_back();
        if (isWhole) {
            return;
        }
    }
}

} // namespace

void TextInput::Describe(Fields& fields) {
    fields.Required("label", _label);
    fields.Optional("placeholder", _placeholder);
    fields.Optional("maxLength", _maxLength);
}

void TextInput::SetText(std::string text) {
    _text = std::move(text);
    // Counting the bytes that are not continuations counts characters, so the limit does not
    // depend on their encoded length.
    while (!_text.empty() && std::ranges::count_if(_text, std::not_fn(Utf8::IsContinuation)) > _maxLength) {
        RemoveLastCharacter(_text);
    }
    Refresh();
}

void TextInput::OnPointerDown(const PointerEvent& /*event*/) {
    SetFocus(true);
}

void TextInput::OnUpdate() {
    if (!_hasFocus) {
        return;
    }
    if (Input::WentDown(Key::Backspace)) {
        RemoveLastCharacter(_text);
        Refresh();
    }
    if (!Input::TypedText().empty()) {
        SetText(_text + std::string(Input::TypedText()));
    }
    // Checked after the typing, so text entered in the same frame as Return is kept.
    if (Input::WentDown(Key::Return) || PerRun<WidgetSystem>().LastTouched() != this) {
        SetFocus(false);
    }
}

void TextInput::SetFocus(bool hasFocus) {
    _hasFocus = hasFocus;
    Refresh();
}

void TextInput::Refresh() {
    // The caret goes only into the label and never becomes part of _text.
    _label->SetText(_hasFocus ? _text + std::string(Caret) : _text);
    if (_placeholder) {
        _placeholder->SetActive(_text.empty() && !_hasFocus);
    }
}

} // namespace Host
