#pragma once
// Builds one French pseudo-word from the selected graphemes, the syllable
// count and the syllable options, and leaves it in CurrentItem. It tries again
// (up to 501 attempts in all) while the word repeats one of LogatomeHistory.
// Needs at least one selected consonant and one selected vowel.
void GenerateLogatome();

// (SlotOffsets[ItemSlot] + a random number from 1 to n) mod n: an index below n.
int SlotDraw(int n);

inline constexpr int LogatomeAttempts = 501;
