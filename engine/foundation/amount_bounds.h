#pragma once
// The sane range of every amount that comes from outside the program: a
// cartridge's per-100 g values and the numbers of the day's recovery copy.
// A value outside them (infinite, negative, absurdly large) is never used: a
// cartridge food is left out, a recovery copy refused, and the store refuses
// to write it.
#include <cmath>

// Pure fat is 900 kcal per 100 g; a little room for how tables round.
constexpr double MAX_KCAL_PER_100G = 1000.0;
// No part of 100 g weighs more than 100 g.
constexpr double MAX_GRAMS_PER_100G = 100.0;
// One portion of one food.
constexpr double MAX_PORTION_GRAMS = 10000.0;
// What one portion can hold: MAX_PORTION_GRAMS of the richest food.
constexpr double MAX_PORTION_KCAL = MAX_PORTION_GRAMS * MAX_KCAL_PER_100G / 100.0;
// The day's kcal target, as the target box bounds it.
constexpr int MIN_TARGET_KCAL = 800;
constexpr int MAX_TARGET_KCAL = 4000;
// The pica-pica of one day, as its prompt bounds it.
constexpr int MAX_PICA_KCAL = 5000;
constexpr int MIN_MEAL_COUNT = 3;
constexpr int MAX_MEAL_COUNT = 5;

// Finite, not negative and at most `max`.
inline bool amount_in_range(double value, double max) { return std::isfinite(value) && value >= 0.0 && value <= max; }
