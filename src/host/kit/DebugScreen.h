#pragma once

#include "host/kit/DebugSection.h"
#include "host/kit/KitPage.h"

namespace Host {

/// The kit's debug page: a column of the game's sections.
class DebugScreen final : public KitPage, private IDebugScreen {
public:
    void Describe(Fields& fields) override;

    void AddSection(IDebugSection& section);

private:
    void CreateHeader(std::string_view text) override;
    void CreateButton(std::string_view label, Callback<> onClick) override;

    Object& AddRow(const Template<>& row, std::string_view label);

    /// Each row is a rectangle with a text on or below it.
    Template<> _titleRow;
    Template<> _headerRow;
    Template<> _buttonRow;
    Ref<Object> _rows;
    float _heightUsed = 0;
};

} // namespace Host
