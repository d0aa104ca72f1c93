#include "display/x11/x_field_backend.h"

#include "display/x11/x_field_output.h"
#include "display/x11/x_present.h"

namespace bounce {

namespace {

class XFieldBackend : public FieldBackend {
  public:
    XFieldBackend(const PresentOptions& options, FieldWindow& left, FieldWindow& right)
        : connection_(options),
          left_(left, connection_, Field::Left),
          right_(right, connection_, Field::Right) {}

    FieldOutput& output(Field side) override { return side == Field::Left ? left_ : right_; }
    PresentMethod method() const override { return connection_.method(); }
    const PresentLog& log() const override { return connection_.log(); }
    const RunClock& runClock() const override { return connection_.runClock(); }
    bool sharedMemory() const override { return left_.sharedMemory() && right_.sharedMemory(); }
    std::uint32_t pixmapOf(Field side) const override {
        return side == Field::Left ? left_.pixmapId() : right_.pixmapId();
    }

    void bypassCompositor(NativeWindow projectionWindow) override {
        connection_.bypassCompositor(static_cast<std::uint32_t>(projectionWindow));
    }
    void startRun(NativeWindow projectionWindow) override {
        connection_.startRun(static_cast<std::uint32_t>(projectionWindow));
    }
    void resumeRun() override { connection_.resumeRun(); }
    void endRun() override { connection_.endRun(); }

  private:
    XPresentConnection connection_;
    XFieldOutput left_;
    XFieldOutput right_;
};

}  // namespace

std::unique_ptr<FieldBackend> makeXFieldBackend(const PresentOptions& options, FieldWindow& left,
                                                FieldWindow& right) {
    return std::make_unique<XFieldBackend>(options, left, right);
}

}  // namespace bounce
