#pragma once
#include <string>

// Decimal text of n, with a leading "-" when it is negative.
std::u16string FormatInt(long long n);
