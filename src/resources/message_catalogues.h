#pragma once
#include <span>

#include "platform/ui_texts.h"

namespace ostrel {

// The translations the program carries, one catalogue per language of po/.
std::span<const MessageCatalogue> BuiltInCatalogues();

}  // namespace ostrel
