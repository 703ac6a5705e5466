#pragma once

#include "sound/Entry.h"
#include "sound/Signal.h"

namespace Sound {

/// A `.sound` file, effect or music. Reading and rendering throw `RecipeError` at the first fault.
class Recipe {
public:
    explicit Recipe(const std::filesystem::path& file);

    bool IsLoop() const { return _isLoop; }
    Clip Render() const;

private:
    Clip RenderMusic() const;
    Clip RenderEffect() const;
    void Finish(Clip& clip, std::size_t length, double loudnessWindow) const;

    Entry _root;
    bool _isMusic;
    bool _isLoop;
};

} // namespace Sound
