#include "display/qt/qt_typed_key.h"

#include <QChar>

namespace bounce {

namespace {

struct NamedKey {
    std::uint32_t symbol;
    Qt::Key key;
};

// The XKB symbols of the keys beyond Latin-1 that the forms answer to.
constexpr NamedKey kNamedKeys[] = {
    {.symbol = 0xff1b, .key = Qt::Key_Escape},  {.symbol = 0xff0d, .key = Qt::Key_Return},
    {.symbol = 0xff8d, .key = Qt::Key_Enter},   {.symbol = 0xff09, .key = Qt::Key_Tab},
    {.symbol = 0xfe20, .key = Qt::Key_Backtab}, {.symbol = 0xff51, .key = Qt::Key_Left},
    {.symbol = 0xff52, .key = Qt::Key_Up},      {.symbol = 0xff53, .key = Qt::Key_Right},
    {.symbol = 0xff54, .key = Qt::Key_Down},
};

}  // namespace

std::optional<QtTypedKey> qtKeyOf(const TypedKey& typed) {
    QtTypedKey result;
    if (typed.alt) {
        result.modifiers |= Qt::AltModifier;
    }
    if (typed.control) {
        result.modifiers |= Qt::ControlModifier;
    }
    if (typed.shift) {
        result.modifiers |= Qt::ShiftModifier;
    }
    // XKB's symbols of the Latin-1 characters are their code points; Qt's keys of them are
    // those of the capital letters.
    if ((typed.symbol >= 0x20 && typed.symbol <= 0x7e) ||
        (typed.symbol >= 0xa0 && typed.symbol <= 0xff)) {
        const QChar character(static_cast<char16_t>(typed.symbol));
        result.key = character.toUpper().unicode();
        result.text = QString(character);
        return result;
    }
    for (const NamedKey& named : kNamedKeys) {
        if (named.symbol == typed.symbol) {
            result.key = named.key;
            if (named.key == Qt::Key_Escape) {
                result.text = QStringLiteral("\x1b");
            } else if (named.key == Qt::Key_Return || named.key == Qt::Key_Enter) {
                result.text = QStringLiteral("\r");
            } else if (named.key == Qt::Key_Tab) {
                result.text = QStringLiteral("\t");
            }
            return result;
        }
    }
    return std::nullopt;
}

}  // namespace bounce
