#pragma once
// The command line is read twice. The first pass runs the two maintenance
// switches, which end the program before a window or the library is opened;
// the second decides what the first view shows.

#include <string>
#include <vector>

#include "platform/RegistryStore.h"

// The arguments after the program's name, as UTF-16. An argument that is not
// valid UTF-8 is refused with a message on stderr and kept as an empty text,
// so that it names nothing and the others keep their places.
std::vector<std::u16string> ProgramArguments(int argc, const char* const* argv);

struct MaintenanceStep {
  enum Kind { ClearCache, RegisterAssociations } kind;
  RegistryRoot root;  // for RegisterAssociations
};

// Every "-clearcache" and "-assoc" in argument order. "-assoc" registers for
// the machine when the next argument is exactly "HKEY_LOCAL_MACHINE" (which
// it then consumes), otherwise for the current user.
std::vector<MaintenanceStep> MaintenanceSteps(const std::vector<std::u16string>& arguments);

// Runs the steps in order; a failure of one (its box shown) does not stop
// the next.
void RunMaintenanceSteps(const std::vector<MaintenanceStep>& steps);

struct FirstView {
  enum Kind { EmptyCanvas, Path, DeepSearch, TagsSearch } kind = EmptyCanvas;
  std::u16string path;               // absolute, for Path; "" when too long to be made absolute
  std::u16string argument;           // the path as given, for Path
  std::vector<std::u16string> terms;  // one term per argument, for the searches
};

// Only the first argument decides: "-find" searches the arguments after it
// deeply, "-deepfind" searches them among tags only, and anything else is a
// path made absolute against the current folder. A switch without terms and
// an empty command line give the empty canvas.
FirstView ChooseFirstView(const std::vector<std::u16string>& arguments);
