#include "display/qt/projection_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "display/backends/field_backends.h"
#include "display/qt/monitor_screen.h"
#include "display/qt/qt_typed_key.h"
#include "display/qt/window_frame.h"
#include "display/timing_report.h"

namespace bounce {

namespace {

// The client size the window takes when the operator restores it from the maximised state:
// the form's outer size of 599 x 348 less a sizeable frame of 4 pixels and a title bar of
// 19. The window manager adds its own frame around it.
constexpr QSize kRestoredClientSize(591, 321);

// The size over which the controls reach at start-up: scroll bars appear only on a client
// area smaller than this.
QSize controlsExtent(const ControlGeometry& draw1, const ControlGeometry& draw2) {
    return QSize(std::max(draw1.left + draw1.width, draw2.left + draw2.width),
                 std::max(draw1.top + draw1.height, draw2.top + draw2.height));
}

QPalette blackPalette(QPalette palette) {
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Base, Qt::black);
    return palette;
}

PresentOptions withScreenRate(PresentOptions options, const QScreen* screen) {
    options.softwarePeriod = refreshPeriod(screen != nullptr ? screen->refreshRate() : 0.0);
    return options;
}

// The fields of the display server the options name; on a compositor that shows nothing of
// them, on its XWayland where the toolkit's windows are there.
std::unique_ptr<FieldBackend> makeBackend(PresentOptions options, const QScreen* screen,
                                          QtFieldWindow& window1, QtFieldWindow& window2) {
    options.xwaylandFallback =
        options.xwaylandFallback && QGuiApplication::platformName() == QStringLiteral("xcb");
    return makeFieldBackend(withScreenRate(options, screen), window1, window2);
}

}  // namespace

TProjektionsfenster::TProjektionsfenster(const ProjectionFields& fields,
                                         const PresentOptions& options, QScreen* monitor,
                                         QWidget* parent)
    : QWidget(parent),
      DXImageList1_(fields.pictures),
      DXImageList2_(fields.pictures),
      realtimeRuns_(options.realtimeRuns),
      scrollArea_(new QScrollArea(this)),
      documentArea_(new QWidget),
      window1_(*documentArea_, QStringLiteral("DXDraw1")),
      window2_(*documentArea_, QStringLiteral("DXDraw2")),
      backend_(makeBackend(options, monitor != nullptr ? monitor : screen(), window1_, window2_)),
      DXDraw1_(backend_->output(Field::Left), DXImageList1_, fields.draw1),
      DXDraw2_(backend_->output(Field::Right), DXImageList2_, fields.draw2) {
    // Fields meant for a compositor's output by name that came to its XWayland stand on the
    // monitor at that output's place.
    if (monitor == nullptr && !backend_->hasOwnWindow() && !options.waylandOutput.empty()) {
        monitor = screenNamed(options.waylandOutput);
    }
    // The window is placed on its monitor before it first shows, so that it is maximised
    // there and its software clock, where one paces it, runs at that monitor's rate.
    if (monitor != nullptr) {
        setScreen(monitor);
        // A monitor switched off or unplugged goes from Qt's screens, and the window manager
        // moves the window onto one that is left; another monitor switched off or on moves this
        // one within the desktop (xrandr lays the monitors out afresh), and the window manager
        // leaves the window where it stood, on another monitor now. As soon as the monitor is
        // there again, the window goes back to it, so that the stimulus is where the subject
        // looks and the next run is paced by its display.
        monitorName_ = monitor->name();
        for (QScreen* each : QGuiApplication::screens()) {
            followScreen(*each);
        }
        connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* added) {
            followScreen(*added);
            keepOnMonitor();
        });
        connect(qApp, &QGuiApplication::screenRemoved, this, &TProjektionsfenster::keepOnMonitor);
    }
    // A click on the window leaves the keyboard with the operator's window that had it, so
    // that the panel's keys still stop a run.
    // It also stays below the operator's windows, the dialogs included, so that a click on it
    // never hides one.
    if (!backend_->hasOwnWindow()) {
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        setWindowFlag(Qt::WindowStaysOnBottomHint);
    }
    setObjectName(QStringLiteral("Projektionsfenster"));
    setWindowTitle(QStringLiteral("Projektionsfenster"));
    setPalette(blackPalette(palette()));
    setAutoFillBackground(true);

    documentArea_->setObjectName(QStringLiteral("documentArea"));
    documentArea_->setAutoFillBackground(true);
    const qreal ratio = devicePixelRatioF();
    documentArea_->setMinimumSize(controlsExtent(fields.draw1, fields.draw2) / ratio);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(documentArea_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);

    // The controls stand at their places before they are set up, so that they never show
    // anywhere else. DXDraw2, made second, lies above DXDraw1 where the two overlap.
    window1_.moveTo(fields.draw1.left, fields.draw1.top);
    window2_.moveTo(fields.draw2.left, fields.draw2.top);
    window2_.container().raise();
    window1_.setRepaintHandler([this] { DXDraw1_.repaint(); });
    window2_.setRepaintHandler([this] { DXDraw2_.repaint(); });
    if (backend_->hasOwnWindow()) {
        watchOwnWindow();
    }
}

void TProjektionsfenster::watchOwnWindow() {
    // The compositor's events for the fields' own window come on a connection of their own,
    // which Qt's event loop knows nothing of: a resize, the window's activation, the keys
    // typed there and the compositor's checks that the program still answers are handled as
    // they arrive.
    auto* events = new QSocketNotifier(backend_->eventDescriptor(), QSocketNotifier::Read, this);
    connect(events, &QSocketNotifier::activated, this, [this, events] {
        backend_->handleEvents();
        if (backend_->connectionLost()) {
            events->setEnabled(false);
            emit displayLost();
            return;
        }
        followOwnWindow();
    });
    // What came while a present waited for its feedback, which read it from the connection.
    if (backend_->newsDescriptor() >= 0) {
        auto* news = new QSocketNotifier(backend_->newsDescriptor(), QSocketNotifier::Read, this);
        connect(news, &QSocketNotifier::activated, this, &TProjektionsfenster::followOwnWindow);
    }
}

void TProjektionsfenster::followOwnWindow() {
    backend_->takeNews();
    for (const TypedKey& typed : backend_->takeTypedKeys()) {
        if (const std::optional<QtTypedKey> key = qtKeyOf(typed)) {
            emit keyTypedOnOwnWindow(key->key, key->modifiers, key->text);
        }
    }
    const bool active = backend_->ownWindowActive();
    if (active != ownWindowActive_) {
        ownWindowActive_ = active;
        emit ownWindowActiveChanged(active);
    }
}

TProjektionsfenster::~TProjektionsfenster() = default;

NativeWindow TProjektionsfenster::nativeWindow() {
    // Asking a widget for its native window makes one; the fields' own window needs none.
    return backend_->hasOwnWindow() ? NativeWindow{} : static_cast<NativeWindow>(winId());
}

void TProjektionsfenster::followScreen(QScreen& screen) {
    connect(&screen, &QScreen::geometryChanged, this, &TProjektionsfenster::keepOnMonitor);
}

void TProjektionsfenster::keepOnMonitor() {
    if (monitorName_.isEmpty() || backend_->hasOwnWindow()) {
        return;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto named = std::find_if(screens.begin(), screens.end(), [this](const QScreen* each) {
        return each->name() == monitorName_;
    });
    // Switched off, the monitor has no place to return to: the window stays where the window
    // manager put it.
    if (named == screens.end()) {
        return;
    }
    QScreen& monitor = **named;
    if (!isVisible()) {
        setScreen(&monitor);
        return;
    }
    const QRect place = monitorPlaceNow(monitor, *this);
    if (place.contains(geometry().center())) {
        sentTo_ = QRect();
        return;
    }
    // Sent there once already: a window manager that keeps the window elsewhere is not asked
    // again on every move, which would have the two of us move it to and fro.
    if (place == sentTo_) {
        return;
    }
    sentTo_ = place;
    // Moved as it is, maximised: un-maximised on the way, the window manager's late answer to
    // that would look like the operator restoring the window (changeEvent).
    setScreen(&monitor);
    // Just after the monitor moved, Qt's work area on it may be the old one, or none: the
    // window then takes the whole monitor.
    const QRect available = monitor.availableGeometry();
    setGeometry(!available.isEmpty() && place.contains(available) ? available : place);
}

void TProjektionsfenster::startTimedRun() {
    // A pointer over a field would be part of the stimulus the subject sees. The fields'
    // native windows have no cursor of their own: the server gives them the window's.
    setPointer(Pointer::Hidden);
    backend_->startRun(nativeWindow());
    if (realtimeRuns_) {
        realtime_.begin();
    }
}

void TProjektionsfenster::resumeTimedRun() {
    backend_->resumeRun();
}

std::string TProjektionsfenster::endTimedRun() {
    const std::string line = endTimedRunWithoutDisplay();
    setPointer(Pointer::Shown);
    return line;
}

std::string TProjektionsfenster::endTimedRunWithoutDisplay() {
    realtime_.end();
    backend_->endRun();
    return runLine(backend_->log().run(), backend_->runClock());
}

void TProjektionsfenster::setPointer(Pointer pointer) {
    if (backend_->hasOwnWindow()) {
        backend_->setPointerHidden(pointer == Pointer::Hidden);
        return;
    }
    if (pointer == Pointer::Hidden) {
        setCursor(Qt::BlankCursor);
    } else {
        unsetCursor();
    }
}

void TProjektionsfenster::showMaximisedAndSetUp(const SetUpFailureHandler& onFailure) {
    // The fields' own window is already on the screen, maximised by the compositor; this one
    // would be a second, empty projection window beside it.
    if (!backend_->hasOwnWindow()) {
        // Where no window manager maximises it, the window still fills the screen.
        setGeometry(screen()->availableGeometry());
        showMaximized();
        // A compositing manager would otherwise show the fields a frame of its own later, on
        // its own clock; with the hint, it leaves the window to the server's presents.
        backend_->bypassCompositor(nativeWindow());
    }
    for (DrawingControl* control : {&DXDraw1_, &DXDraw2_}) {
        try {
            control->setUp();
        } catch (const SetUpError& error) {
            if (onFailure) {
                onFailure(error);
            }
        }
    }
}

void TProjektionsfenster::keepInFront(QWidget& form) {
    if (backend_->hasOwnWindow()) {
        return;
    }
    // Only a dialog's window is said to belong to another (WM_TRANSIENT_FOR on X).
    form.setWindowFlags((form.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    winId();
    form.winId();
    form.windowHandle()->setTransientParent(windowHandle());
}

void TProjektionsfenster::fillScreenWhereTiled() {
    if (backend_->hasOwnWindow() || isFullScreen() ||
        !windowState().testFlag(Qt::WindowMaximized)) {
        return;
    }
    // A window manager that frames the window announces its frame; one that maximises it
    // without a frame leaves it the whole available area. Neither is true of a tiled window.
    const QRect available = screen()->availableGeometry();
    if (!announcedFrame(*this) && geometry() != available && available.contains(geometry())) {
        // Not showFullScreen, which would activate the window, which takes no focus.
        setWindowState(windowState() | Qt::WindowFullScreen);
        emit filledScreen();
    }
}

void TProjektionsfenster::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    keepOnMonitor();
}

void TProjektionsfenster::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fillScreenWhereTiled();
}

void TProjektionsfenster::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

void TProjektionsfenster::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        // Restored from the maximised state: the form's own size, centred on the screen. Not
        // where the window was full-screen: a window manager taking back that state of a
        // window it framed (weston) passes through no state at all before it settles, and
        // the window would keep the small size while the window manager shows it full-screen.
        if (change->oldState() == Qt::WindowMaximized && windowState() == Qt::WindowNoState) {
            QRect restored(QPoint(0, 0), kRestoredClientSize / devicePixelRatioF());
            restored.moveCenter(screen()->availableGeometry().center());
            setGeometry(restored);
        }
    }
    QWidget::changeEvent(event);
}

}  // namespace bounce
