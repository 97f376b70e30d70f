/*
 * Converts argv to UTF-16 once; the maintenance steps and the first view are then each derived
 * from that same vector.
 */
#include "shell/CommandLine.h"

#include <cstdio>

#include "images/ThumbCache.h"
#include "shell/FileAssociation.h"
#include "util/Exceptions.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

std::vector<std::u16string> ProgramArguments(int argc, const char* const* argv) {
  std::vector<std::u16string> arguments;
  for (int i = 1; i < argc; ++i) {
    std::u16string wide = Utf8ToUtf16(argv[i]);
    // Validity is tested by round trip: bytes that do not convert back to themselves were not
    // valid UTF-8.
    if (Utf16ToUtf8(wide) != argv[i]) {
      std::fprintf(stderr, "Lumisto: ignoring an argument that is not valid UTF-8: %s\n", argv[i]);
      wide.clear();
    }
    arguments.push_back(wide);
  }
  return arguments;
}

std::vector<MaintenanceStep> MaintenanceSteps(const std::vector<std::u16string>& arguments) {
  std::vector<MaintenanceStep> steps;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == u"-clearcache") {
      steps.push_back({MaintenanceStep::ClearCache, HKEY_CURRENT_USER});
    } else if (arguments[i] == u"-assoc") {
      // For example "-assoc HKEY_LOCAL_MACHINE -clearcache" gives a machine registration, then a
      // cache clear; the root word is skipped so it is not read again.
      const bool machine = i + 1 < arguments.size() && arguments[i + 1] == u"HKEY_LOCAL_MACHINE";
      steps.push_back({MaintenanceStep::RegisterAssociations,
                       machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER});
      if (machine) ++i;
    }
  }
  return steps;
}

void RunMaintenanceSteps(const std::vector<MaintenanceStep>& steps) {
  for (const MaintenanceStep& step : steps) {
    if (step.kind == MaintenanceStep::RegisterAssociations) {
      RegisterFileAssociations(step.root);
      continue;
    }
    // Only cache clearing is caught here; an exception from registration leaves this loop.
    try {
      ClearThumbCache();
    } catch (const CExp&) {
    }
  }
}

FirstView ChooseFirstView(const std::vector<std::u16string>& arguments) {
  FirstView view;
  if (arguments.empty()) return view;
  const std::u16string& first = arguments[0];
  if (first == u"-find" || first == u"-deepfind") {
    // Terms are copied verbatim, one per argument, including any that conversion emptied.
    view.terms.assign(arguments.begin() + 1, arguments.end());
    if (!view.terms.empty()) view.kind = first == u"-find" ? FirstView::DeepSearch : FirstView::TagsSearch;
    return view;
  }
  view.kind = FirstView::Path;
  view.path = GetFullPath(first);
  view.argument = first;
  return view;
}
