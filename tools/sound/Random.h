#pragma once

#include <random>

namespace Sound {

/// Random numbers that are the same with every standard library.
class Random {
public:
    /// Evenly spread between -1 and 1.
    double Next() { return 2 * static_cast<double>(_engine()) / static_cast<double>(std::mt19937::max()) - 1; }

private:
    std::mt19937 _engine;
};

} // namespace Sound
