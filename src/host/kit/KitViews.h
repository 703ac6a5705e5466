#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/kit/AdSlot.h"
#include "host/kit/KitPage.h"

namespace Host {

/// What the local kit has on the screen, made from the templates under Kit/. Each page holds the game paused.
class KitViews {
public:
    using OnClosed = std::function<void(KitPage::Outcome)>;

    /// The function is called once the game has resumed.
    KitPage& OpenPage(std::string_view templateName, OnClosed onClosed = {});
    /// Replaces a slot of the same name.
    AdSlot& OpenSlot(std::string_view templateName, std::string_view name);
    void CloseSlot(std::string_view name);

    /// Steps the topmost page.
    void Step();

private:
    struct Page {
        Ref<KitPage> view;
        OnClosed onClosed;
    };

    std::vector<Page> _pages;
    std::map<std::string, Ref<AdSlot>, std::less<>> _slots;
};

} // namespace Host
