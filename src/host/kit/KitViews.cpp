/*
 * Creates the kit's pages and slots from templates and takes them down again. Pages form a stack:
 * only the last one is stepped, and the Pause made on opening is matched by one Resume when the
 * page ends. Slots are kept by name and do not pause the game.
 */
#include "host/kit/KitViews.h"

#include <fmt/format.h>

namespace Host {

namespace {

template <class View>
View& Create(std::string_view templateName) {
    const std::string path = fmt::format("Kit/{}", templateName);
    const auto original = Resources::LoadTemplate<View>(path);
    if (!original) {
        throw FatalError(fmt::format("the kit's template {} is missing", path));
    }
    Scene& application = Scenes::Application();
    return Instantiate(original, {.parent = &application.Root(), .services = &application.Services()});
}

/// Destruction waits for a frame that is not paused.
void Remove(const Component& view) {
    // Hides the view at once, since another page may still hold the game paused.
    view.GetObject().SetActive(false);
    view.GetObject().Destroy();
}

} // namespace

KitPage& KitViews::OpenPage(std::string_view templateName, OnClosed onClosed) {
    auto& view = Create<KitPage>(templateName);
    _pages.push_back({&view, std::move(onClosed)});
    // Comes after Create, so that a missing template throws without leaving the game paused.
    App().Pause();
    return view;
}

AdSlot& KitViews::OpenSlot(std::string_view templateName, std::string_view name) {
    // The old slot has to go first, because emplace would keep an existing entry.
    CloseSlot(name);
    auto& slot = Create<AdSlot>(templateName);
    slot.SetCaption(name);
    _slots.emplace(name, &slot);
    return slot;
}

void KitViews::CloseSlot(std::string_view name) {
    if (const auto slot = _slots.find(name); slot != _slots.end()) {
        Remove(*slot->second);
        _slots.erase(slot);
    }
}

void KitViews::Step() {
    if (_pages.empty()) {
        return;
    }
    if (const auto outcome = _pages.back().view->Step()) {
        // The page is off the stack before its function runs, as that function may open another
        // page and so change _pages.
        const Page page = std::move(_pages.back());
        _pages.pop_back();
        Remove(*page.view);
        App().Resume();
        if (page.onClosed) {
            Guarded([&] { page.onClosed(*outcome); });
        }
    }
}

} // namespace Host
