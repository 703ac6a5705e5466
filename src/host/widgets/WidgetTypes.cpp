/*
 * Makes the widget components known to a Registry and adds the overlay that belongs to them. A new
 * component type needs its own line here to be registered along with the others.
 */
#include "host/widgets/WidgetTypes.h"

#include "host/Host.h"
#include "host/widgets/Button.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/GridLayout.h"
#include "host/widgets/Image.h"
#include "host/widgets/Mask.h"
#include "host/widgets/Slider.h"
#include "host/widgets/TextInput.h"
#include "host/widgets/WidgetAnimations.h"
#include "host/widgets/paint/WidgetOverlay.h"

namespace Host {

void RegisterWidgetTypes(Registry& registry) {
    registry.Add<Button>();
    registry.Add<Canvas>();
    registry.Add<CanvasGroup>();
    registry.Add<FadeAnimation>();
    registry.Add<GridLayout>();
    registry.Add<Image>();
    registry.Add<Mask>();
    registry.Add<RectTransform>();
    registry.Add<SlideAnimation>();
    registry.Add<Slider>();
    registry.Add<SortingOverride>();
    registry.Add<Sprite>();
    registry.Add<Text>();
    registry.Add<TextInput>();

    // Passes a factory, not an overlay: each call of it makes a new one that its caller owns.
    AddOverlay([] { return std::make_unique<WidgetOverlay>(); });
}

} // namespace Host
