#include "app/desktop_bell.h"

#include <QApplication>

#include "app/canberra_sound_theme.h"

namespace bounce {

namespace {

constexpr std::string_view kBellEvent = "bell";

}  // namespace

DesktopBell::DesktopBell(std::unique_ptr<SoundTheme> theme, std::function<void()> xBell)
    : theme_(std::move(theme)), xBell_(std::move(xBell)), worker_([this] { work(); }) {}

DesktopBell::~DesktopBell() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wanted_.notify_one();
    worker_.join();
}

void DesktopBell::play() {
    {
        const std::lock_guard lock(mutex_);
        ++pending_;
    }
    wanted_.notify_one();
}

void DesktopBell::work() {
    // Connecting to the sound server is the slow part; it is done before the first click.
    theme_->prepare();
    std::unique_lock lock(mutex_);
    for (;;) {
        wanted_.wait(lock, [this] { return pending_ > 0 || ending_; });
        if (ending_) {
            return;
        }
        --pending_;
        lock.unlock();
        if (!theme_->play(kBellEvent)) {
            // Queued to this object's thread; dropped if the bell is gone by then.
            QMetaObject::invokeMethod(
                this, [this] { xBell_(); }, Qt::QueuedConnection);
        }
        lock.lock();
    }
}

std::unique_ptr<AlertSound> makeDesktopBell() {
    return std::make_unique<DesktopBell>(std::make_unique<CanberraSoundTheme>(),
                                         [] { QApplication::beep(); });
}

}  // namespace bounce
