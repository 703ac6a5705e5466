#pragma once

#include <string>

#include "host/widgets/Pointer.h"
#include "host/widgets/Text.h"

namespace Host {

/// One line of typed text. A tap gives it the keyboard, until the finger goes down elsewhere.
class TextInput final : public Component, public IPointerHandler {
public:
    /// Fields: label, placeholder, maxLength.
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnEnable() override { SetFocus(false); }
    void OnUpdate() override;

    void SetFocus(bool hasFocus);
    void Refresh();

    Ref<Text> _label;
    Ref<Object> _placeholder;
    int _maxLength = 16;
    std::string _text;
    bool _hasFocus = false;
};

} // namespace Host
