#include "ui/radio_group.h"

#include "ui/design_font.h"

namespace bounce {

namespace {

// Room for the caption above the items and the frame below them.
constexpr int kCaptionRoom = 14;
constexpr int kBottomRoom = 4;
constexpr int kItemIndent = 8;

}  // namespace

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int initialIndex,
                         QWidget* parent)
    : QGroupBox(caption, parent) {
    setFont(designFont());
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(QStringLiteral("item%1").arg(i));
        buttons_.addButton(button, i);
        items_.push_back(button);
    }
    setItemIndex(initialIndex);
    layOutItems();
}

void TRadioGroup::setItemIndex(int index) {
    if (index >= 0 && index < count()) {
        items_[static_cast<std::size_t>(index)]->setChecked(true);
    }
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    layOutItems();
}

void TRadioGroup::layOutItems() {
    if (items_.empty()) {
        return;
    }
    const int n = count();
    const int room = std::max(n, height() - kCaptionRoom - kBottomRoom);
    for (int i = 0; i < n; ++i) {
        const int top = kCaptionRoom + room * i / n;
        const int bottom = kCaptionRoom + room * (i + 1) / n;
        items_[static_cast<std::size_t>(i)]->setGeometry(kItemIndent, top, width() - 2 * kItemIndent,
                                                         bottom - top);
    }
}

}  // namespace bounce
