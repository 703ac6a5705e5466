/*
 * Renders each .sound recipe under the content folder and checks its loudness and its ends, then
 * checks that a bad recipe is reported with its file and line.
 */
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "sound/Recipe.h"
#include "support/Folders.h"

namespace Sound {
namespace {

double Peak(const Signal& signal) {
    // The maximum is picked by size but returned with its sign, so {0.2, -0.5} gives -0.5 and
    // needs the outer abs.
    return std::abs(std::ranges::max(signal, {}, [](double sample) { return std::abs(sample); }));
}

/// How sharply the wave bends at an offset from the loop's seam; a click is a bend far above its neighbours.
double BendAt(const Signal& loop, std::ptrdiff_t offset) {
    const auto at = [&](std::ptrdiff_t i) {
        // Adding the length wraps negative offsets: in a loop of 100 samples, -1 reads sample 99.
        return loop[static_cast<std::size_t>(i + std::ssize(loop)) % loop.size()];
    };
    return std::abs(at(offset - 1) - 2 * at(offset) + at(offset + 1));
}

void ExpectSeamless(const Signal& loop) {
    constexpr std::ptrdiff_t Neighbourhood = 32;
    double usual = 0;
    // These bends each stay on one side of the seam, while the one at -1 takes in the last two
    // samples and the first. The offsets reach back 32 samples, so a loop must have at least that
    // many.
    for (std::ptrdiff_t distance = 2; distance < Neighbourhood; ++distance) {
        usual = std::max({usual, BendAt(loop, distance), BendAt(loop, -distance)});
    }
    EXPECT_LE(BendAt(loop, -1), 1.5 * usual);
}

TEST(Sound, EveryRecipeIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    bool foundAny = false;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Testing::SourceFolder() / "content")) {
        if (file.path().extension() != ".sound") {
            continue;
        }
        SCOPED_TRACE(file.path().string());
        foundAny = true;
        const Recipe recipe(file.path());
        for (const Signal& channel : recipe.Render()) {
            EXPECT_GT(Peak(channel), 0.05);
            EXPECT_LT(Peak(channel), 0.9);
            if (recipe.IsLoop()) {
                ExpectSeamless(channel);
            } else {
                EXPECT_NEAR(channel.front(), 0, 0.001);
                EXPECT_NEAR(channel.back(), 0, 0.001);
            }
        }
    }
    // Without this, a search that finds no recipe would pass.
    EXPECT_TRUE(foundAny);
}

TEST(Sound, AFaultNamesItsFileAndLine) {
    const std::string file = testing::TempDir() + "Faulty.sound";
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // Recipe reads it.
    std::ofstream(file) << "length: 1\nloudness: -12\nvoices:\n  - {wave: sine}\n  - {wave: sine, decoy: 1}\n";
    try {
        Recipe(file).Render();
        ADD_FAILURE() << "the misspelt key was accepted";
    } catch (const RecipeError& error) {
        EXPECT_EQ(error.what(), file + ":5: unknown key 'decoy'");
    }
    std::filesystem::remove(file);
}

} // namespace
} // namespace Sound
