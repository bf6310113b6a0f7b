#pragma once
// Short sound effects synthesised from a few recipes: clicks, knocks, card flicks and shuffles,
// bells and chimes, plucks, brass fanfares, fireworks.
#include <string>
#include <vector>

constexpr int kEffectRate = 22050;

// The recipe's samples (mono, -1..1), or an empty vector for an unknown recipe. params are the
// recipe's numbers from the manifest; seed varies the noise.
std::vector<float> SynthesiseEffect(const std::string& recipe, const std::vector<double>& params, unsigned seed);
