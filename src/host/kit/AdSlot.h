#pragma once

#include "host/Host.h"

namespace Host {

class RectTransform;
class Text;

/// What the local kit draws in place of a banner or a native advert.
class AdSlot final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCaption(std::string_view caption);
    /// The corners are fractions of the screen, y up.
    void Cover(const Vec2& lowerLeft, const Vec2& upperRight);

private:
    Ref<RectTransform> _area;
    Ref<Text> _caption;
};

} // namespace Host
