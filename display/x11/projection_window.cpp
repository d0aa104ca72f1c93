#include "display/x11/projection_window.h"

#include <QCloseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "display/timing_report.h"
#include "profiles/picture_lists.h"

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

}  // namespace

TProjektionsfenster::TProjektionsfenster(const FieldsProfile& fields, const PresentOptions& options,
                                         QWidget* parent)
    : QWidget(parent),
      DXImageList1_(makePictureList(fields)),
      DXImageList2_(makePictureList(fields)),
      realtimeRuns_(options.realtimeRuns),
      connection_(withScreenRate(options, screen())),
      scrollArea_(new QScrollArea(this)),
      documentArea_(new QWidget),
      output1_(*documentArea_, QStringLiteral("DXDraw1"), connection_, Field::Left),
      output2_(*documentArea_, QStringLiteral("DXDraw2"), connection_, Field::Right),
      DXDraw1_(output1_, DXImageList1_, fields.draw1),
      DXDraw2_(output2_, DXImageList2_, fields.draw2) {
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
    output1_.moveTo(fields.draw1.left, fields.draw1.top);
    output2_.moveTo(fields.draw2.left, fields.draw2.top);
    output2_.container().raise();
    output1_.setRepaintHandler([this] { DXDraw1_.repaint(); });
    output2_.setRepaintHandler([this] { DXDraw2_.repaint(); });
}

TProjektionsfenster::~TProjektionsfenster() = default;

std::uint32_t TProjektionsfenster::pixmapOf(const DrawingControl& control) const {
    return &control == &DXDraw1_ ? output1_.pixmapId() : output2_.pixmapId();
}

void TProjektionsfenster::startTimedRun() {
    connection_.startRun(static_cast<std::uint32_t>(winId()));
    if (realtimeRuns_) {
        realtime_.begin();
    }
}

std::string TProjektionsfenster::endTimedRun() {
    realtime_.end();
    return runLine(connection_.log().run(), connection_.runClock());
}

void TProjektionsfenster::showMaximisedAndSetUp(const SetUpFailureHandler& onFailure) {
    // Where no window manager maximises it, the window still fills the screen.
    setGeometry(screen()->availableGeometry());
    showMaximized();
    // A compositing manager would otherwise show the fields a frame of its own later, on its
    // own clock; with the hint, it leaves the window to the server's presents.
    connection_.bypassCompositor(static_cast<std::uint32_t>(winId()));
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

void TProjektionsfenster::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

void TProjektionsfenster::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if (change->oldState().testFlag(Qt::WindowMaximized) &&
            windowState() == Qt::WindowNoState) {
            // Restored from the maximised state: the form's own size, centred on the screen.
            QRect restored(QPoint(0, 0), kRestoredClientSize / devicePixelRatioF());
            restored.moveCenter(screen()->availableGeometry().center());
            setGeometry(restored);
        }
    }
    QWidget::changeEvent(event);
}

}  // namespace bounce
