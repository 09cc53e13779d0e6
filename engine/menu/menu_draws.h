#pragma once
// The seeded draws every random choice of the automatic menu is made of. A
// generation replays exactly from its engine's seed, so these must never
// change what they take from the engine nor how they turn it into a choice.
//
// Written once here and forced inline: an attempt at a meal makes a dozen
// draws, and as calls they cost about as much as the drawing.
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace menu_draws {

using Engine = std::mt19937_64;

// A prepared draw: the candidates of one pick and their cumulative weights.
struct DrawList {
    std::vector<int> foods;
    std::vector<double> cumulative;
    bool empty() const { return foods.empty(); }
};

// Uniform real in [0, 1).
[[gnu::always_inline]] inline double uniform_real(Engine& rng)
{
    return static_cast<double>(rng() >> 11) * 0x1.0p-53;
}

// Uniform in [0, size).
[[gnu::always_inline]] inline int uniform_below(Engine& rng, int size)
{
    return std::uniform_int_distribution<int>(0, size - 1)(rng);
}

// The first of `n` cumulative weights above r (n ≥ 1), as std::upper_bound
// finds it, but without branches: the draws land anywhere, so a branch is a
// coin toss the processor loses half the time.
[[gnu::always_inline]] inline int first_above(const double* cumulative, std::size_t n, double r)
{
    const double* base = cumulative;
    while (n > 1) {
        const std::size_t half = n / 2;
        // A mask rather than a choice: the compiler turns `?:` here into a jump.
        base += half & (std::size_t(0) - std::size_t(base[half - 1] <= r));
        n -= half;
    }
    return static_cast<int>(base - cumulative) + (*base <= r ? 1 : 0);
}

// An index drawn in proportion to the weights whose running sums are `cumulative`.
[[gnu::always_inline]] inline int weighted_index(Engine& rng, const double* cumulative, std::size_t n)
{
    const double r = uniform_real(rng) * cumulative[n - 1];
    // r < total always in exact arithmetic; rounding may land on the total.
    return std::min(first_above(cumulative, n, r), static_cast<int>(n) - 1);
}

inline int weighted_index(Engine& rng, std::span<const double> cumulative)
{
    return weighted_index(rng, cumulative.data(), cumulative.size());
}

// A food of the list by weight, or -1 when the list is empty.
[[gnu::always_inline]] inline int draw(Engine& rng, const DrawList& list)
{
    if (list.empty()) return -1;
    return list.foods[weighted_index(rng, list.cumulative.data(), list.cumulative.size())];
}

// One of the gram options, evenly.
[[gnu::always_inline]] inline double draw_grams(Engine& rng, std::span<const double> options)
{
    return options[uniform_below(rng, static_cast<int>(options.size()))];
}

}  // namespace menu_draws
