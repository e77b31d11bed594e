// Unicode's composed form (NFC), through ICU's normaliser.
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <climits>

#include "platform/platform.h"

std::u16string ComposeText(std::u16string text) {
  if (text.empty() || text.size() > size_t(INT32_MAX)) return text;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return text;
  const auto length = int32_t(text.size());
  const icu::UnicodeString source(false, text.data(), length);  // read-only, no copy
  // Most text is composed already: one quick pass finds where (if anywhere) work starts.
  const int32_t composed = nfc->spanQuickCheckYes(source, status);
  if (U_FAILURE(status) || composed == length) return text;
  icu::UnicodeString result(source, 0, composed);
  nfc->normalizeSecondAndAppend(result, source.tempSubString(composed), status);
  if (U_FAILURE(status)) return text;
  return std::u16string(result.getBuffer(), size_t(result.length()));
}
