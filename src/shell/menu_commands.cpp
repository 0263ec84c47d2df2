/*
 * Turns the number k of a picked menu item into a change of the settings, the metric store or the
 * tick state. Each command checks k against the table it indexes before it changes anything, so a
 * stale or foreign number returns 0 with no effect. Drawing and skin activation are left to the
 * caller.
 */
#include "shell/menu_commands.h"

#include <cstddef>

#include "metrics/metric_store.h"
#include "base/utf8_text.h"
#include "shell/app_settings.h"
#include "shell/context_menu.h"
#include "shell/tick_state.h"

namespace ostrel {
namespace {

// With three entries k = 2 passes, while 3 and -1 fail; an empty table refuses every k.
bool IsIndexOf(int k, std::size_t size) { return k >= 0 && static_cast<std::size_t>(k) < size; }

}  // namespace

int SelectCatalogueSkin(const MenuTables& tables, int k, AppSettings& settings) {
    const auto& entries = tables.catalogue.entries;
    if (!IsIndexOf(k, entries.size())) return 0;
    settings.Skin =
        std::string(Utf8Prefix(entries[static_cast<std::size_t>(k)], kSkinSettingMaxBytes));
    return 1;
}

int ToggleMenuInterface(const MenuTables& tables, int k, MetricStore& store) {
    const auto& keys = tables.MenuInterfaceKeys;
    if (!IsIndexOf(k, keys.size())) return 0;
    for (InterfaceSlot& slot : store.interfaces) {
        if (slot.macText != keys[static_cast<std::size_t>(k)]) continue;
        slot.selected = slot.selected == 0 ? 1 : 0;
        break;
    }
    return 1;
}

int ToggleMenuDrive(const MenuTables& tables, int k, MetricStore& store) {
    const std::string& letters = tables.MenuDriveLetters;
    if (!IsIndexOf(k, letters.size())) return 0;
    const char letter = letters[static_cast<std::size_t>(k)];
    // Checked before the letter becomes an index: 'C' gives slot 2, but '?' would give -2.
    if (letter < 'A' || letter > 'Z') return 0;
    DriveSlot& slot = store.drives[static_cast<std::size_t>(letter - 'A')];
    slot.selected = slot.selected == 0 ? 1 : 0;
    return 1;
}

int SetTransparencyLevel(int k, AppSettings& settings, TickState& tick) {
    if (!IsIndexOf(k, TransparencyLevels.size())) return 0;
    settings.Layer = TransparencyLevels[static_cast<std::size_t>(k)];
    // The tick state keeps its own copy of the level in force, so both are set together.
    tick.EffectiveTransparency = settings.Layer;
    return 1;
}

}  // namespace ostrel
