/*
 * Fills a group box with radio buttons whose ids in the button group equal their positions in
 * items_, so the checked id is also the item index. The buttons are positioned by hand, once at
 * construction and again at every resize.
 */
#include "ui/radio_group.h"

#include <algorithm>

#include "ui/form_font.h"
#include "ui/form_scale.h"

namespace bounce {

namespace {

constexpr int kItemIndent = 8;

}  // namespace

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int initialIndex,
                         QWidget* parent)
    : QGroupBox(caption, parent) {
    setFont(formFont());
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
    // An index outside the list, such as -1, leaves the selection as it is.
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
    // The items share what the style leaves inside the frame below the caption.
    const QRect inside = contentsRect();
    const int n = count();
    // At least one pixel per item. Each edge is computed from the whole room, so rounding leaves
    // no gaps: 50 pixels for 3 items give edges at 0, 16, 33 and 50.
    const int room = std::max(n, inside.height());
    for (int i = 0; i < n; ++i) {
        const int top = inside.top() + room * i / n;
        const int bottom = inside.top() + room * (i + 1) / n;
        items_[static_cast<std::size_t>(i)]->setGeometry(inside.left() + scaled(kItemIndent), top,
                                                         inside.width() - 2 * scaled(kItemIndent),
                                                         bottom - top);
    }
}

}  // namespace bounce
