// The settings file outlives crashed sessions and hand edits, and other versions
// add keys to it.
#include <cstdint>
#include <string>

#include "fakes/fake_file_system.h"
#include "fuzz_input.h"
#include "base/utf8_text.h"
#include "shell/profile_file.h"
#include "shell/settings_file.h"
#include "base/skin_text.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = "/config/Ostrel Monitor/ostrel-monitor.ini";
    test::FakeFileSystem files;
    files.files[path] = std::string(fuzz::AsText(data, size));

    AppSettings loaded;
    fuzz::Require(LoadSettingsFile(loaded, files, path) == 1);
    // Saving what was loaded and loading again must give the same settings:
    // a run that changes nothing must not change the file's meaning.
    // Inputs past the read bound are saved too (the keys go in front, the rest is
    // kept), so this holds for files of any length the fuzzer makes.
    fuzz::Require(SaveSettingsFile(loaded, files, path) == 1);
    AppSettings reloaded;
    LoadSettingsFile(reloaded, files, path);
    fuzz::Require(reloaded == loaded);

    // The profile calls themselves, with names and values from the input.
    ProfileFile profile(files, path);
    profile.Load();
    std::string_view rest = fuzz::AsText(data, size);
    const std::string_view section = fuzz::NextPiece(rest);
    const std::string_view key = fuzz::NextPiece(rest);
    const std::string_view value = fuzz::NextPiece(rest);
    if (profile.WriteString(section, key, value) == 1) {
        // Values are read without the blanks around them.
        fuzz::Require(profile.ReadString(section, key, "", 4096) ==
                      Utf8Prefix(TrimText(value), 4096));
    }
    profile.ReadInt(section, key, 0);
    profile.Save();
    return 0;
}
