#pragma once
#include "shell/app_settings.h"
#include "platform/file_system.h"

namespace ostrel::test {

// Settings with a value other than the default in every kind of field, the
// content of the shared settings fixture.
AppSettings SampleSettings();

// The shared fixture: the settings file that each platform must write byte for
// byte from SampleSettings() and read back into it, so a file carries
// between the platforms.
void ExpectSharedSettingsFileRoundTrips(FileSystem& files);

}  // namespace ostrel::test
