#pragma once

#include <QStringList>
#include <functional>

namespace bounce::testing {

// Runs `action` and answers "title: text" of every error box that opened meanwhile, each of
// which is closed as the operator would close it.
QStringList errorBoxesDuring(const std::function<void()>& action);

}  // namespace bounce::testing
