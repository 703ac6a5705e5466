#pragma once

#include <string>
#include <string_view>

#include "host/events/Callback.h"

namespace Host {

/// What a section may put on the kit's debug screen.
class IDebugScreen {
public:
    virtual void CreateHeader(std::string_view text) = 0;
    virtual void CreateButton(std::string_view label, Callback<> onClick) = 0;

protected:
    ~IDebugScreen() = default;
};

/// A part of the kit's debug screen that the game supplies. Sections are shown by ascending order index.
class IDebugSection {
public:
    virtual ~IDebugSection() = default;

    virtual std::string GetTitle() const = 0;
    virtual int GetOrderIndex() const = 0;
    virtual void SetupScreen(IDebugScreen& screen) = 0;
};

} // namespace Host
