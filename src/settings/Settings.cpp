/*
 * Builds the program's settings table. Each Add call makes an entry of one kind, Append overlays
 * its stored registry value on the default, and the entry joins entries_ in call order. The
 * getters and SetInt find an entry by id and throw CExp when the id is absent or the kind differs.
 * Save writes every entry back inside one RegistryBatch, and the destructor calls it only while
 * saveOnDestroy_ is still set.
 */
#include "settings/Settings.h"

#include "platform/RegistryStore.h"
#include "util/Exceptions.h"
#include "util/ProgramFolders.h"

namespace {

// Kind, id and name are set here; the value fields keep Setting's defaults of 0, 0.0 and an empty
// text until the caller fills one.
std::unique_ptr<Setting> NewEntry(SettingKind kind, SettingId id, const char* name) {
  auto entry = std::make_unique<Setting>();
  entry->kind = kind;
  entry->id = id;
  entry->name = name;
  return entry;
}

}  // namespace

// A setting's registry value name is its id's name.
#define SETTING(id) id, #id

Settings::Settings(bool saveOnDestroy) : saveOnDestroy_(saveOnDestroy) {
  // Every entry is loaded from one reading of the registry.
  RegistryBatch batch;
  // The order is the order of loading, look-up and saving. The two folder
  // defaults are computed on every start, whatever the registry holds, so the
  // data folder exists before the cache folder inside it is made. A data
  // folder that cannot be made has shown its box; the table is built without
  // the defaults and never saved, and the program that asks ends there. The
  // exception must not leave the constructor: the table is built before main.
  std::u16string library, cache;
  // library is assigned only after its call returns. A failure there leaves both paths empty,
  // while a failure in GetThumbCachePath leaves library set and cache empty.
  try {
    library = GetApplicationDataPath(u"lumisto.db");
    cache = GetThumbCachePath(u"");
  } catch (const CExp&) {
    dataFolderMade_ = false;
    saveOnDestroy_ = false;
  }
  // Load still runs for these two entries, so after a failed folder step a value stored in the
  // registry replaces the empty default.
  AddString(SETTING(DatabaseLocation), library);
  AddString(SETTING(ThumbCacheLocation), cache);
  AddInt(SETTING(MaxTextureSize), 256);
  AddInt(SETTING(ThumbSize), 100);
  AddInt(SETTING(BigThumbSize), 200);
  AddDouble(SETTING(BorderSize), 0.0333);
  AddDouble(SETTING(ShadowSize), 0.333);
  AddInt(SETTING(BorderAlpha), 160);
  AddDouble(SETTING(Inertia), 0.15);
  AddInt(SETTING(Fullscreen), 0);
  AddInt(SETTING(ResolutionX), 1024);
  AddInt(SETTING(ResolutionY), 768);
  AddInt(SETTING(BitDepth), 32);
  AddInt(SETTING(UseSpiral), 0);
  AddInt(SETTING(Framerate), 100);
  AddInt(SETTING(Responsivity), 50);
  AddInt(SETTING(ImageLoadChunk), 4);
  AddInt(SETTING(HighQuality), 0);
  AddInt(SETTING(IndexOnLoad), 0);
  AddInt(SETTING(LockedOnLoad), 0);
  AddInt(SETTING(FilmStripRows), 1);
  AddInt(SETTING(MaxMemoryUsage), 64);
  AddInt(SETTING(ThumbCacheSize), 5000);
  AddInt(SETTING(WelcomeMessage), 0);
  AddDouble(SETTING(ZoomSpeed), 1.25);
  AddDouble(SETTING(FadeSpeed), 0.2);
  AddDouble(SETTING(FilmStripPosition), 0.0);
  AddInt(SETTING(FancyBrowserLimit), 500);
  AddInt(SETTING(ShowBrowserWhenViewing), 1);
  AddInt(SETTING(KeepAccurateLogs), 1);
  AddInt(SETTING(ToolbarIconSize), 48);
  AddInt(SETTING(AutoOrder), 0);
  AddInt(SETTING(UseFuzzyMatching), 1);
  AddInt(SETTING(UseThumbCache), 1);
  AddInt(SETTING(ShowDirectories), 0);
  AddInt(SETTING(ThumbCacheQuality), 50);
  // The arguments are file, face index, then size, while FontText writes size first. DirectoryFont
  // therefore starts as the text 24,0,"verdana.ttf".
  AddFont(SETTING(DirectoryFont), u"verdana.ttf", 0, 24);
  AddFont(SETTING(FilmStripFont), u"verdanab.ttf", 0, 16);
  AddFont(SETTING(ListTitleFont), u"verdanab.ttf", 0, 18);
  AddFont(SETTING(InputFieldFont), u"verdana.ttf", 0, 18);
  AddFont(SETTING(ImageDetailFont), u"verdana.ttf", 0, 12);
  AddFont(SETTING(ImageDetailTitleFont), u"verdanab.ttf", 0, 12);
  AddFont(SETTING(StatusLineFont), u"verdana.ttf", 0, 14);
  AddFont(SETTING(ListFont), u"verdana.ttf", 0, 16);
  AddInt(SETTING(AutoExtractWords), 1);
  AddInt(SETTING(UseWordIndexing), 1);
  AddInt(SETTING(MaxWordLength), 25);
  AddInt(SETTING(MinWordLength), 3);
  AddInt(SETTING(SyncIPTC), 1);
  AddInt(SETTING(HotSpotSize), 8);
  AddInt(SETTING(StretchToFit), 1);
  AddInt(SETTING(ShrinkToFit), 1);
  AddInt(SETTING(NavigateWhileZooming), 0);
  AddInt(SETTING(PreloadImages), 1);
  AddInt(SETTING(ConfirmNewTag), 1);
}

#undef SETTING

// Only the destructor checks the flag; an explicit call to Save writes even when saving was turned
// off.
Settings::~Settings() {
  if (saveOnDestroy_) Save();
}

// The batch lives for the whole loop, grouping the writes as the constructor's batch groups the
// reads.
void Settings::Save() const {
  RegistryBatch batch;
  for (const auto& entry : entries_) entry->Save();
}

// A linear scan in creation order. It hands out a mutable entry from a const method because
// entries_ holds pointers, which is how SetInt changes a value.
Setting& Settings::Find(SettingId id) const {
  for (const auto& entry : entries_)
    if (entry->id == id) return *entry;
  throw CExp("Id not found");
}

// A kind mismatch throws instead of converting: GetInt(BorderSize), a double entry, throws "Not
// int".
int Settings::GetInt(SettingId id) const {
  const Setting& entry = Find(id);
  if (entry.kind != KindInt) throw CExp("Not int");
  return entry.intValue;
}

double Settings::GetDouble(SettingId id) const {
  const Setting& entry = Find(id);
  if (entry.kind != KindDouble) throw CExp("Not double");
  return entry.doubleValue;
}

std::u16string Settings::GetString(SettingId id) const {
  const Setting& entry = Find(id);
  if (entry.kind != KindString) throw CExp("Not string");
  return entry.text;
}

// The stored text is parsed on every call, so a malformed registry value throws here rather than
// when it was loaded.
FontSpec Settings::GetFont(SettingId id) const {
  const Setting& entry = Find(id);
  if (entry.kind != KindFont) throw CExp("Not font");
  return FontSpec(entry.text);
}

// Only memory changes; the registry sees the value at the next Save.
void Settings::SetInt(SettingId id, int value) {
  Setting& entry = Find(id);
  if (entry.kind != KindInt) throw CExp("Not int");
  entry.intValue = value;
}

void Settings::AddInt(SettingId id, const char* name, int value) {
  auto entry = NewEntry(KindInt, id, name);
  entry->intValue = value;
  Append(std::move(entry));
}

void Settings::AddDouble(SettingId id, const char* name, double value) {
  auto entry = NewEntry(KindDouble, id, name);
  entry->doubleValue = value;
  Append(std::move(entry));
}

void Settings::AddString(SettingId id, const char* name, const std::u16string& value) {
  auto entry = NewEntry(KindString, id, name);
  entry->text = value;
  Append(std::move(entry));
}

void Settings::AddFont(SettingId id, const char* name, const std::u16string& file, int faceIndex,
                       int size) {
  auto entry = NewEntry(KindFont, id, name);
  entry->text = FontText(file, size, faceIndex);
  Append(std::move(entry));
}

// Load runs before the push, so a readable registry value replaces the default and an unreadable
// one leaves it.
void Settings::Append(std::unique_ptr<Setting> entry) {
  entry->Load();
  entries_.push_back(std::move(entry));
}
