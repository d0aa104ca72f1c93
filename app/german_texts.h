#pragma once

#include <QCoreApplication>

namespace bounce {

// Makes Qt's own texts German (the colour dialog, the buttons of message boxes), whatever the
// user's locale: the program's forms are German throughout. Qt's German catalogue comes with
// Debian's Qt translations package; without it those texts stay English, and one line on
// standard error says so. The catalogue lives as long as `application`.
void useGermanTexts(QCoreApplication& application);

}  // namespace bounce
