#pragma once
// Chance for the phonics engine. The game connects these to the platform's
// generator at start-up; tests replace them with scripted draws. Until then a
// small seeded generator of our own keeps the engine usable on its own.
#include <cstdint>

using RandomIntFunction = int (*)(int min, int max);            // uniform, min..max inclusive
using RandomRealFunction = double (*)(double min, double max);  // uniform, at least min, below max

extern RandomIntFunction RandomIntSource;
extern RandomRealFunction RandomRealSource;

// Draws through the connected source.
int DrawRandomInt(int min, int max);
double DrawRandomReal(double min, double max);

// Connects a source; a null pointer brings back the built-in generator for that draw.
void SetRandomSource(RandomIntFunction intSource, RandomRealFunction realSource);

// The built-in generator (bounds swap when max is below min, as the platform's do).
void SeedDefaultRandom(std::uint64_t seed);
int DefaultRandomInt(int min, int max);
double DefaultRandomReal(double min, double max);
