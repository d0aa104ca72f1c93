/*
 * Puts the two fields of the projection window behind one backend by forwarding each call. Calls
 * about a run, its clock or its log go to the one X connection both fields share; calls about
 * pixels go to the output of the side concerned.
 */
#include "display/x11/x_field_backend.h"

namespace bounce {

// The connection is declared before the outputs, so it is built first and destroyed last; both
// keep a reference to it.
XFieldBackend::XFieldBackend(const PresentOptions& options, FieldWindow& left, FieldWindow& right)
    : connection_(options),
      left_(left, connection_, Field::Left),
      right_(right, connection_, Field::Right) {}

FieldOutput& XFieldBackend::output(Field side) {
    return side == Field::Left ? left_ : right_;
}

const PresentLog& XFieldBackend::log() const {
    return connection_.log();
}

const RunClock& XFieldBackend::runClock() const {
    return connection_.runClock();
}

// One field on its own memory makes this false, as does one not yet connected, whose segment is
// still 0.
bool XFieldBackend::sharedMemory() const {
    return left_.sharedMemory() && right_.sharedMemory();
}

void XFieldBackend::bypassCompositor(NativeWindow projectionWindow) {
    connection_.bypassCompositor(static_cast<std::uint32_t>(projectionWindow));
}

void XFieldBackend::startRun(NativeWindow projectionWindow) {
    connection_.startRun(static_cast<std::uint32_t>(projectionWindow));
}

void XFieldBackend::resumeRun() {
    connection_.resumeRun();
}

void XFieldBackend::endRun() {
    connection_.endRun();
}

PresentMethod XFieldBackend::method() const {
    return connection_.method();
}

std::uint32_t XFieldBackend::pixmapOf(Field side) const {
    return side == Field::Left ? left_.pixmapId() : right_.pixmapId();
}

std::unique_ptr<FieldBackend> makeXFieldBackend(const PresentOptions& options, FieldWindow& left,
                                                FieldWindow& right) {
    return std::make_unique<XFieldBackend>(options, left, right);
}

}  // namespace bounce
