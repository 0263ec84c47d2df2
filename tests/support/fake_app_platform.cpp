/*
 * Puts test skins into the in-memory file system and image decoder under the same paths, so a file
 * that exists also decodes.
 */
#include "support/fake_app_platform.h"

namespace ostrel::test {

std::string FakeAppPlatform::SettingsPath() const {
    return shell.configFolder + "/Ostrel Monitor/ostrel-monitor.ini";
}

Surface TestSkinIcon() { return Surface(16, 16, 0xFF00FF00); }

void AddSkin(FakeAppPlatform& fakes, const TestSkin& skin, const std::string& root) {
    // A given root must end in a slash, as the skin folder is appended directly.
    const std::string folder = (root.empty() ? fakes.SkinRoot() : root) + skin.folder + "/";
    std::string ini = "[Information]\nSkinName=" + skin.folder + "\n";
    if (skin.icon) {
        ini += "Icon=icon.ico\n";
        fakes.files.files[folder + "icon.ico"] = "";
        fakes.images.icons[folder + "icon.ico"] = TestSkinIcon();
    }
    ini += "[Config]\nCycle=" + skin.cycle + "\n[Background]\nBitmap=background.png\n";
    fakes.files.files[folder + "skin.ini"] = ini;
    // A zero width leaves out both entries, while skin.ini still names the bitmap.
    if (skin.background.width > 0) {
        fakes.files.files[folder + "background.png"] = "";
        fakes.images.files[folder + "background.png"] =
            Surface(skin.background.width, skin.background.height, skin.backgroundPixel);
    }
}

}  // namespace ostrel::test
