#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <vector>

namespace bounce {

// A captioned group of radio buttons in one column, spread evenly over the group's height,
// with exactly one item selected at any time once one has been.
class TRadioGroup : public QGroupBox {
    Q_OBJECT

  public:
    TRadioGroup(const QString& caption, const QStringList& items, int initialIndex,
                QWidget* parent);

    // The selected item, -1 when none is.
    int itemIndex() const { return buttons_.checkedId(); }
    void setItemIndex(int index);
    int count() const { return static_cast<int>(items_.size()); }
    QRadioButton* item(int index) const { return items_.at(static_cast<std::size_t>(index)); }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void layOutItems();

    QButtonGroup buttons_;
    std::vector<QRadioButton*> items_;
};

}  // namespace bounce
