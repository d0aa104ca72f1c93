#include "ui/form_layout.h"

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

}  // namespace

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
}

}  // namespace bounce
