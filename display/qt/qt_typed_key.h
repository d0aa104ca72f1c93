#pragma once

#include <QString>
#include <Qt>
#include <optional>

#include "display/typed_key.h"

namespace bounce {

// A key typed in the fields' own window as Qt names it: the key, the modifiers held and the
// text it types, so that the forms can take it as a key typed to them.
struct QtTypedKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// The keys the forms take: Latin-1 characters (a letter with Alt is a caption's accelerator),
// Escape, Return, Enter, Tab and the arrows. Nothing for any other.
std::optional<QtTypedKey> qtKeyOf(const TypedKey& typed);

}  // namespace bounce
