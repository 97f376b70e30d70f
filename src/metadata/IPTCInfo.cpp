/*
 * Adds a keyword only when no stored one matches it, ignoring ASCII case.
 */
#include "metadata/IPTCInfo.h"

#include "platform/WideText.h"

void IPTCInfo::AddKeyword(const std::u16string& keyword) {
  for (const std::u16string& existing : keywords)
    if (EqualsIgnoreAsciiCase(existing, keyword)) return;
  keywords.push_back(keyword);
}
