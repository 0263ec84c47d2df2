#pragma once
#include <cstdint>

namespace ostrel {

struct AppSettings;
struct MenuTables;
struct MetricStore;
struct TickState;

// The commands whose number k picks an item of the last context menu, or a
// transparency level. An id past what the last menu listed does nothing.

// The Skin setting takes catalogue entry k. 1 when there was one; the caller
// then has the skin activated.
int SelectCatalogueSkin(const MenuTables& tables, int k, AppSettings& settings);

// Flips the selection of the first slot that still holds interface item k's
// MAC text; a slot given to another interface meanwhile is left alone. 1 when
// k was an item, found or not; the caller then redraws.
int ToggleMenuInterface(const MenuTables& tables, int k, MetricStore& store);

// Flips the selection of drive item k's letter. 1 when k was an item; the
// caller then redraws.
int ToggleMenuDrive(const MenuTables& tables, int k, MetricStore& store);

// The user's transparency becomes level k, in force at once. 1 when k is a
// level; the caller then pushes the frame with it.
int SetTransparencyLevel(int k, AppSettings& settings, TickState& tick);

}  // namespace ostrel
