#pragma once

#include <QWidget>

namespace bounce {

// An empty form of the full builds: created and destroyed with the others, never shown.
class TForm5 : public QWidget {
    Q_OBJECT

  public:
    TForm5();
};

}  // namespace bounce
