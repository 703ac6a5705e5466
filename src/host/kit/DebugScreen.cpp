/*
 * Builds the debug page as a column of rows that grows downwards. Each section gets a title row
 * and then adds its headers and buttons through the IDebugScreen interface, so rows stand in the
 * order of the calls.
 */
#include "host/kit/DebugScreen.h"

#include "host/widgets/Button.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"

namespace Host {

void DebugScreen::Describe(Fields& fields) {
    KitPage::Describe(fields);
    fields.Required("titleRow", _titleRow);
    fields.Required("headerRow", _headerRow);
    fields.Required("buttonRow", _buttonRow);
    fields.Required("rows", _rows);
}

void DebugScreen::AddSection(IDebugSection& section) {
    AddRow(_titleRow, section.GetTitle());
    section.SetupScreen(*this);
}

void DebugScreen::CreateHeader(std::string_view text) {
    AddRow(_headerRow, text);
}

void DebugScreen::CreateButton(std::string_view label, Callback<> onClick) {
    // The screen owns the click handler, while the callback inside still checks its own owner, so
    // a click does nothing once either is gone.
    Ref<Button>(AddRow(_buttonRow, label).Find<Button>())->Clicked.Add(this, std::move(onClick));
}

Object& DebugScreen::AddRow(const Template<>& row, std::string_view label) {
    Object& added = Instantiate(row, {.parent = _rows.Get()});
    // Without its spaces the label can be part of a path in a playtest command.
    std::string name(label);
    std::erase(name, ' ');
    added.SetName(std::move(name));
    Ref<Text>(added.FindInChildren<Text>())->SetText(label);

    const Ref<RectTransform> rect = added.Find<RectTransform>();
    // Places the row by its middle: after a row 100 high at -50, one 60 high lands at -130.
    rect->SetAnchoredPosition({0, -_heightUsed - rect->Size().y / 2});
    _heightUsed += rect->Size().y;
    return added;
}

} // namespace Host
