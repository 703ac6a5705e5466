/*
 * Answers questions about the canvases by gathering their entries afresh on every call that needs
 * them. Touches and buttons go through the same test that routes real pointer events, while texts
 * are judged by their alpha and by what remains of their bounds after clipping.
 */
#include "host/widgets/WidgetQueries.h"

#include "host/engine/PerRun.h"
#include "host/widgets/Button.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Text.h"
#include "host/widgets/WidgetSystem.h"

namespace Host::Widgets {

Object* TouchTakerAt(const Vec2& point) {
    const auto* taker = WidgetSystem::TakerAt(PerRun<WidgetSystem>().Gather(), point);
    return taker ? &taker->component->GetObject() : nullptr;
}

Vec2 ScreenCentre(const Object& object) {
    const auto* rectTransform = object.FindInParents<RectTransform>();
    return object.GetTransform().TransformPoint(rectTransform ? Vec3(rectTransform->LocalRect().Centre(), 0) : Zero);
}

std::vector<Button*> ReachableButtons() {
    const auto entries = PerRun<WidgetSystem>().Gather();
    std::vector<Button*> buttons;
    for (const auto& entry : entries) {
        auto* button = dynamic_cast<Button*>(entry.widget);
        if (!button || !button->Interactable()) {
            continue;
        }
        const Vec2 centre = ScreenCentre(button->GetObject());
        // The rectangle test is needed because TakerAt moves a point outside the screen to its
        // edge. Comparing addresses works because the taker points into the same span as the
        // entry.
        if (entry.canvas->ScreenRect().Contains(centre) && WidgetSystem::TakerAt(entries, centre) == &entry) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

std::vector<Text*> TextsOnShow() {
    std::vector<Text*> texts;
    for (const auto& entry : PerRun<WidgetSystem>().Gather()) {
        auto* text = dynamic_cast<Text*>(entry.widget);
        // The two alphas multiply, so an opaque text under a tint of alpha 0 is left out.
        if (!text || text->GetText().empty() || text->Alpha() * entry.state.tint.a <= 0) {
            continue;
        }
        const Rect bounds = text->GetRectTransform().LocalRect().Transformed(
            WidgetSystem::ToCanvas(text->GetTransform(), *entry.canvas));
        // A canvas in the world does not cut off its texts at its own rectangle; just the
        // inherited clip does.
        const Rect window =
            entry.canvas->IsOnScreen() ? entry.state.clip.Intersection(entry.canvas->LocalRect()) : entry.state.clip;
        if (!bounds.Intersection(window).IsEmpty()) {
            texts.push_back(text);
        }
    }
    return texts;
}

} // namespace Host::Widgets
