#include "app/display_loss.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "app/wayland_texts.h"

namespace bounce {

namespace {

std::string program;
int exitWithoutDisplay = 1;
QtMessageHandler qtHandler = nullptr;
// Qt's connection once the application has one; Qt may log from more than one thread.
std::atomic<xcb_connection_t*> connection{nullptr};
std::atomic<bool> watching{false};
// The fields' own connection to a Wayland compositor, where they have one; -1 otherwise.
std::atomic<int> fieldsConnection{-1};
bool formsOnWayland = false;

// What Qt said while it was opening the display: said only once it has opened it, so that a
// failure to open it ends with the program's one line alone.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};
std::mutex heldMutex;
std::vector<HeldMessage> held;

std::mutex lastWordsMutex;
std::function<void()> lastWords;

bool hungUp(int descriptor) {
    pollfd state{.fd = descriptor, .events = POLLIN, .revents = 0};
    return poll(&state, 1, 0) > 0 && (state.revents & (POLLHUP | POLLERR)) != 0;
}

// Held by the thread that ends the program, to its end: Qt may report the loss on a thread of
// its own while the main one notices it, too, and the second must not cut the first one's
// last words short. The same thread may report it again while they are said (a recursive
// lock lets it), and then ends at once.
std::recursive_mutex endingMutex;

[[noreturn]] void end(const char* reason) {
    endingMutex.lock();
    // Taken out first, so that a loss reported again while they are said ends at once.
    std::function<void()> words;
    {
        const std::lock_guard lock(lastWordsMutex);
        words = std::exchange(lastWords, nullptr);
    }
    if (words) {
        words();
    }
    std::fprintf(stderr, "%s: %s\n", program.c_str(), reason);
    std::_Exit(exitWithoutDisplay);
}

std::string copied(const char* text) {
    return text != nullptr ? std::string(text) : std::string();
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!watching.load()) {
        // Before the application has its display, the only fatal message is Qt's finding no
        // platform to show itself on.
        if (type == QtFatalMsg) {
            end(formsOnWayland ? "keine Anzeige: Qt konnte die Wayland-Anzeige nicht öffnen"
                               : "keine Anzeige: Qt konnte die X-Anzeige nicht öffnen");
        }
        const std::lock_guard lock(heldMutex);
        held.push_back({type, copied(context.file), context.line, copied(context.function),
                        copied(context.category), message});
        return;
    }
    // Qt reports a broken connection before it ends the process; any message while the
    // connection is broken is taken as that report, whatever its wording.
    xcb_connection_t* const display = connection.load();
    if (display != nullptr && xcb_connection_has_error(display) != 0) {
        end("die Verbindung zur Anzeige ist abgerissen");
    }
    // Qt on Wayland reports a broken connection, too, before it ends the process. The
    // compositor hangs up on every client of its at once, so the fields' connection tells.
    const int fields = fieldsConnection.load();
    if (fields >= 0 && hungUp(fields)) {
        end(waylandLostText().c_str());
    }
    qtHandler(type, context, message);
}

}  // namespace

void endWithoutDisplay(std::string_view programName, int exitCode) {
    program = programName;
    formsOnWayland = qgetenv("QT_QPA_PLATFORM").startsWith("wayland");
    exitWithoutDisplay = exitCode;
    qtHandler = qInstallMessageHandler(handleMessage);
}

void watchDisplayConnection() {
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        connection.store(x11->connection());
    }
    watching.store(true);
    const std::lock_guard lock(heldMutex);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        qtHandler(message.type, context, message.text);
    }
    held.clear();
}

void watchFieldsConnection(int descriptor) {
    fieldsConnection.store(descriptor);
}

void endForLostDisplay(const std::string& reason) {
    end(reason.c_str());
}

void setLastWordsWithoutDisplay(std::function<void()> words) {
    const std::lock_guard lock(lastWordsMutex);
    lastWords = std::move(words);
}

}  // namespace bounce
