#include "ui/form_layout.h"

#include "display/qt/window_frame.h"
#include "ui/form_scale.h"
#include "ui/operator_screen.h"

#include <QBasicTimer>
#include <QEvent>
#include <QScreen>
#include <QTimerEvent>
#include <algorithm>
#include <optional>

namespace bounce {

namespace {

// The classic dialog frame, 3 pixels a side, for which the widths are given.
constexpr int kDialogFrameEdge = 3;

// The widgets that Tab stops at for one control: the control itself, or for a container such
// as a radio group, the focusable widgets inside it.
void appendTabStops(QWidget* control, std::vector<QWidget*>& stops) {
    if ((control->focusPolicy() & Qt::TabFocus) != 0) {
        stops.push_back(control);
        return;
    }
    for (QWidget* child : control->findChildren<QWidget*>()) {
        if ((child->focusPolicy() & Qt::TabFocus) != 0) {
            stops.push_back(child);
        }
    }
}

// Keeps a window on its screen each time it is shown. The window manager's frame is known
// only once it has framed the window, after the window was shown; so the place is set before
// the window is shown, for the frame known so far, and set again until the framed window
// stands there. The window manager may frame the window without Qt hearing of it, so the
// frame is looked at on a short timer, from the showing until it stands at its place, for a
// few seconds at most. While the window manager frames and places a window, the frame passes
// through places of the way; it is moved only once two looks find it at the same place, and
// a few times at most, as a window manager may insist on a place of its own. Where the window
// is moved later, by the operator or the window manager, it stays.
class KeepOnScreen : public QObject {
  public:
    explicit KeepOnScreen(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // The frame's place as asked for; the window system may not know it yet.
            asked_ = window_.pos();
            lastFrame_.reset();
            framedMoves_ = 0;
            looks_ = 0;
            timer_.start(kLookIntervalMs, this);
            look();
        } else if (event->type() == QEvent::Hide) {
            timer_.stop();
        }
        return false;
    }

  protected:
    void timerEvent(QTimerEvent* event) override {
        if (event->timerId() != timer_.timerId()) {
            return;
        }
        look();
        if (timer_.isActive() && ++looks_ == kMostLooks) {
            timer_.stop();
        }
    }

  private:
    static constexpr int kMostFramedMoves = 5;
    static constexpr int kLookIntervalMs = 50;
    static constexpr int kMostLooks = 100;

    void look() {
        // The operator's monitor, where the form belongs, even once a place too far for it has
        // put the window on another.
        const QScreen* screen = operatorScreen();
        if (screen == nullptr) {
            return;
        }
        const QRect area = screen->availableGeometry();
        const std::optional<QRect> frame = knownFrame();
        if (!frame) {
            // Until the frame is known, the place only changes with the window's size.
            const QPoint inside = placeOnScreen(QRect(asked_, window_.size()), area);
            if (inside != asked_) {
                moveTo(inside);
            }
            return;
        }
        const QPoint inside = placeOnScreen(QRect(asked_, frame->size()), area);
        if (frame->topLeft() == asked_ && inside == asked_) {
            timer_.stop();
        } else if (frame != lastFrame_) {
            lastFrame_ = frame;
        } else {
            ++framedMoves_;
            lastFrame_.reset();
            moveTo(inside);
            if (framedMoves_ == kMostFramedMoves) {
                // Where the window stands after this move is the window manager's choice.
                timer_.stop();
            }
        }
    }

    // The frame as the window manager announces it, or else as Qt has it once Qt knows one.
    std::optional<QRect> knownFrame() const {
        if (const std::optional<QRect> announced = announcedFrame(window_)) {
            return announced;
        }
        const QRect frame = window_.frameGeometry();
        if (frame.size() == window_.size()) {
            return std::nullopt;
        }
        return frame;
    }

    void moveTo(const QPoint& place) {
        asked_ = place;
        window_.move(place);
    }

    QWidget& window_;
    QPoint asked_;
    std::optional<QRect> lastFrame_;
    QBasicTimer timer_;
    int framedMoves_ = 0;
    int looks_ = 0;
};

}  // namespace

QPoint placeOnScreen(const QRect& frame, const QRect& area) {
    const int left =
        std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {left, top};
}

void placeControl(QWidget& control, const ControlLayout& layout) {
    control.setObjectName(
        QString::fromUtf8(layout.name.data(), static_cast<qsizetype>(layout.name.size())));
    control.setGeometry(scaled(QRect(layout.left, layout.top, layout.width, layout.height)));
}

void applyTabOrder(const std::vector<std::pair<QWidget*, int>>& controls) {
    std::vector<std::pair<QWidget*, int>> ordered = controls;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<QWidget*> stops;
    for (const auto& entry : ordered) {
        appendTabStops(entry.first, stops);
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
}

void setFrameWidth(QWidget& window, int width) {
    int frame = window.frameGeometry().width() - window.geometry().width();
    if (frame <= 0) {
        frame = 2 * kDialogFrameEdge;
    }
    window.setFixedWidth(std::max(1, scaled(width) - frame));
}

void bringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void placeFixedWindow(QWidget& window, const FormLayout& layout) {
    window.setFixedSize(scaled(layout.clientWidth), scaled(layout.clientHeight));
    QScreen* screen = operatorScreen();
    const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
    if (screen != nullptr) {
        window.setScreen(screen);
    }
    window.move(origin + QPoint(scaled(layout.left), scaled(layout.top)));
    new KeepOnScreen(window);
}

}  // namespace bounce
