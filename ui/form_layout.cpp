#include "ui/form_layout.h"

#include <QEvent>
#include <QScreen>
#include <algorithm>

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
// stands there. While the window manager frames a window, Qt may report passing places, and
// a window manager may insist on a place of its own, so it is set a few times at most. Where
// the window is moved later, by the operator or the window manager, it stays.
class KeepOnScreen : public QObject {
  public:
    explicit KeepOnScreen(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show) {
            // The frame's place as asked for; the window system may not know it yet.
            asked_ = window_.pos();
            settings_ = 0;
            placing_ = true;
            placeFrame();
        } else if (type == QEvent::Hide) {
            placing_ = false;
        } else if (placing_ &&
                   (type == QEvent::Paint || type == QEvent::Move || type == QEvent::Resize)) {
            const QRect frame = window_.frameGeometry();
            placing_ = frame.size() == window_.size() || frame.topLeft() != asked_;
            if (placing_) {
                placeFrame();
            }
        }
        return false;
    }

  private:
    static constexpr int kMostSettings = 5;

    void placeFrame() {
        if (window_.screen() == nullptr || settings_ == kMostSettings) {
            return;
        }
        ++settings_;
        asked_ = placeOnScreen(QRect(asked_, window_.frameGeometry().size()),
                               window_.screen()->availableGeometry());
        window_.move(asked_);
    }

    QWidget& window_;
    QPoint asked_;
    int settings_ = 0;
    // From its showing until the framed window stands where it was put.
    bool placing_ = false;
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
    control.setGeometry(layout.left, layout.top, layout.width, layout.height);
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
    window.setFixedWidth(std::max(1, width - frame));
}

void bringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void placeFixedWindow(QWidget& window, const FormLayout& layout) {
    window.setFixedSize(layout.clientWidth, layout.clientHeight);
    window.move(layout.left, layout.top);
    new KeepOnScreen(window);
}

}  // namespace bounce
