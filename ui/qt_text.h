/*
 * Turns UTF-8 string views into Qt strings, passing the length along so that a view needs no
 * terminating zero.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

namespace bounce {

inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Range>
QStringList qtTexts(const Range& texts) {
    QStringList list;
    for (std::string_view text : texts) {
        list << qtText(text);
    }
    return list;
}

}  // namespace bounce
