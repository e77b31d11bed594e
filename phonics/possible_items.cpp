/*
 * Estimates how many distinct pseudo-words the ticked graphemes allow. CountPossibleItems appends
 * the ticked vowels, counting front and back positions, and computes (vowels ×
 * consonants)^syllables times 1, 2 or 4 for the cluster options. Under the inverse first syllable
 * it subtracts a correction for certain ticked consonant pairs. RebuildSelectionAndCount zeroes
 * both counts and rebuilds the consonants first, because CountPossibleItems reads
 * SelectedConsonantCount but rebuilds only the vowels.
 */
#include "phonics/possible_items.h"

#include <cmath>

#include "phonics/phonics_state.h"

namespace {

// Table positions of the consonants that the correction looks at.
enum ConsonantPosition {
  B = 0,
  C = 1,
  Ch = 3,
  D = 4,
  F = 5,
  G = 6,
  Ge = 7,
  Gu = 9,
  J = 12,
  K = 13,
  P = 17,
  Ph = 18,
  Qu = 19,
  S = 21,
  T = 23,
  V = 24,
  Z = 28
};

bool Selected(int position) { return ConsonantFlags[position] == 1; }
bool Both(int a, int b) { return Selected(a) && Selected(b); }

bool IsFrontVowelPosition(int i) { return i >= FirstFrontVowel && i <= LastFrontVowel; }

// Caps at 500 and clamps below at the int minimum before truncating, so the cast cannot overflow;
// e.g. 3 vowels, 4 consonants, 2 syllables, no cluster: 12^2 = 144 stays 144, while 3 syllables
// give 1728, which becomes 500.
int ToCount(double value) {
  if (value > PossibleItemCap) value = PossibleItemCap;
  if (value < -2147483648.0) value = -2147483648.0;
  return static_cast<int>(std::trunc(value));
}

}  // namespace

void CountPossibleItems() {
  int& nv = SelectedVowelCount;
  int frontSelected = 0;
  int backSelected = 0;
  for (int i = 0; i < VowelTableSize; ++i) {
    if (VowelFlags[i] != 1) continue;
    // nv is a reference, so this appends to SelectedVowels and advances SelectedVowelCount itself;
    // the check keeps a count the caller left above 0 from writing past the array.
    if (nv < VowelTableSize) SelectedVowels[nv++] = VowelTable[i];
    if (IsFrontVowelPosition(i))
      ++frontSelected;
    else
      ++backSelected;
  }

  const int nc = SelectedConsonantCount;
  const int syllables = SyllablesPerItem;
  const double e = (LClusters && RClusters) ? 4.0 : (LClusters || RClusters) ? 2.0 : 1.0;
  const double pairs = static_cast<double>(nv) * nc;
  const double N = std::pow(pairs, syllables) * e;

  if (!InverseFirstSyllable) {
    PossibleItemCount = ToCount(N);
    return;
  }

  // With no consonant or no vowel there is no word and u would be infinite
  // for one syllable: the terms that depend on u are then 0.
  const double u = pairs > 0 ? e * std::pow(pairs, syllables - 2) : 0.0;
  // u is e × pairs^(syllables − 2); e.g. 2 vowels, 3 consonants, 3 syllables and e 1 give u = 6
  // and perPair4 = trunc(4 × 2 × 6) = 48.
  const double perPair4 = std::trunc(4 * nv * u);
  const double perPair2 = std::trunc(2 * nv * u);
  const double perVowel = std::trunc(u);
  const double perBackVowel2 = std::trunc(2 * u);

  double correction = 0;
  if (Both(D, T)) correction += perPair4;
  if (Both(B, P)) correction += perPair4;
  if (Both(Ph, V)) correction += perPair4;
  if (Both(F, V)) correction += perPair4;
  if (Both(S, Z)) correction += perPair4;
  if (Both(Ch, J)) correction += perPair4;
  if (Both(Ch, Ge)) correction += perPair4;
  if (Both(Gu, Qu)) correction += perPair4;
  if (Both(Gu, K)) correction += perPair4 + perPair2;
  if (Both(C, Qu)) correction += perPair2;
  if (Both(Ge, J)) correction += perPair2;
  if (Both(C, G)) correction += perBackVowel2 * backSelected;
  if (Both(G, J)) correction += perVowel * frontSelected;
  if (Both(G, K)) correction += 1 + perVowel * backSelected;
  if (Both(G, Qu)) correction += 1 + perVowel * (backSelected + frontSelected);

  PossibleItemCount = ToCount(N - correction);
}

void RebuildSelectionAndCount() {
  SelectedConsonantCount = 0;
  SelectedVowelCount = 0;
  for (int i = 0; i < ConsonantTableSize; ++i)
    if (ConsonantFlags[i] == 1) SelectedConsonants[SelectedConsonantCount++] = ConsonantTable[i];
  CountPossibleItems();
}
