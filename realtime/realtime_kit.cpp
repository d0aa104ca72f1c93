#include "realtime/realtime_kit.h"

#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cstdint>
#include <string_view>

#include "realtime/realtime_scheduling.h"

namespace bounce {

namespace {

constexpr const char* kService = "org.freedesktop.RealtimeKit1";
constexpr const char* kObject = "/org/freedesktop/RealtimeKit1";
constexpr const char* kInterface = "org.freedesktop.RealtimeKit1";

using Clock = std::chrono::steady_clock;

// The system bus with every call bounded by one deadline for the whole exchange.
class SystemBus {
  public:
    explicit SystemBus(Clock::time_point deadline) : deadline_(deadline) {
        if (sd_bus_open_system(&bus_) < 0) {
            bus_ = nullptr;
        }
    }
    ~SystemBus() {
        sd_bus_error_free(&error_);
        // Nothing is left to send, and a bus that hangs must not hold us here.
        sd_bus_close_unref(bus_);
    }
    SystemBus(const SystemBus&) = delete;
    SystemBus& operator=(const SystemBus&) = delete;

    // Whether the connection is up, the bus having authenticated it and said hello before the
    // deadline. A call would otherwise wait for that on the library's own timeout of some
    // ninety seconds, whatever time it was given for its answer.
    bool ready() {
        if (bus_ == nullptr) {
            return false;
        }
        while (sd_bus_is_ready(bus_) <= 0) {
            const std::int64_t left = microsecondsLeft();
            if (left <= 0 || sd_bus_process(bus_, nullptr) < 0) {
                return false;
            }
            if (sd_bus_is_ready(bus_) <= 0 &&
                sd_bus_wait(bus_, static_cast<std::uint64_t>(left)) < 0) {
                return false;
            }
        }
        return true;
    }

    // An integer property of RealtimeKit; false where none came in time.
    bool property(const char* name, char type, std::int64_t& value) {
        if (!startCall()) {
            return false;
        }
        if (type == 'i') {
            std::int32_t answer = 0;
            if (sd_bus_get_property_trivial(bus_, kService, kObject, kInterface, name, &error_, 'i',
                                            &answer) < 0) {
                return false;
            }
            value = answer;
            return true;
        }
        return sd_bus_get_property_trivial(bus_, kService, kObject, kInterface, name, &error_, 'x',
                                           &value) >= 0;
    }

    bool makeRealtime(pid_t thread, int priority) {
        if (!startCall()) {
            return false;
        }
        return sd_bus_call_method(bus_, kService, kObject, kInterface, "MakeThreadRealtimeWithPID",
                                  &error_, nullptr, "ttu", static_cast<std::uint64_t>(getpid()),
                                  static_cast<std::uint64_t>(thread),
                                  static_cast<std::uint32_t>(priority)) >= 0;
    }

    // Whether the last call failed because nobody answered, rather than with the daemon's no.
    // Errors the library makes of a failed system call carry the names "System.Error.*".
    bool noDaemon() const {
        return !sd_bus_error_is_set(&error_) ||
               std::string_view(error_.name).starts_with("System.Error.") ||
               sd_bus_error_has_names(&error_, SD_BUS_ERROR_SERVICE_UNKNOWN,
                                      SD_BUS_ERROR_NAME_HAS_NO_OWNER, SD_BUS_ERROR_NO_REPLY,
                                      SD_BUS_ERROR_TIMEOUT, SD_BUS_ERROR_DISCONNECTED,
                                      SD_BUS_ERROR_UNKNOWN_OBJECT, SD_BUS_ERROR_UNKNOWN_METHOD,
                                      SD_BUS_ERROR_UNKNOWN_PROPERTY);
    }
    std::string errorText() const {
        return error_.message != nullptr ? error_.message
                                         : (error_.name != nullptr ? error_.name : "");
    }

  private:
    // Gives the next call what is left of the time; false when nothing is.
    bool startCall() {
        const std::int64_t left = microsecondsLeft();
        if (left <= 0) {
            return false;
        }
        sd_bus_error_free(&error_);
        return sd_bus_set_method_call_timeout(bus_, static_cast<std::uint64_t>(left)) >= 0;
    }

    std::int64_t microsecondsLeft() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(deadline_ - Clock::now())
            .count();
    }

    Clock::time_point deadline_;
    sd_bus* bus_ = nullptr;
    sd_bus_error error_ = SD_BUS_ERROR_NULL;
};

}  // namespace

RealtimeKitAnswer askRealtimeKit(pid_t thread, int wantedPriority,
                                 std::chrono::milliseconds timeout) {
    using Outcome = RealtimeKitAnswer::Outcome;
    SystemBus bus(Clock::now() + timeout);
    if (!bus.ready()) {
        return {};
    }
    std::int64_t maxPriority = 0;
    std::int64_t maxTime = 0;
    if (!bus.property("MaxRealtimePriority", 'i', maxPriority) ||
        !bus.property("RTTimeUSecMax", 'x', maxTime)) {
        if (bus.noDaemon()) {
            return {};
        }
        return {.outcome = Outcome::Refused, .refusal = bus.errorText()};
    }
    const int priority = realtimeKitPriority(wantedPriority, maxPriority);
    if (priority == 0) {
        return {.outcome = Outcome::Refused, .refusal = "it grants no real-time priority"};
    }
    // Lowering a limit never fails for lack of rights; where the limit is not as the daemon
    // wants it all the same, the daemon says so.
    rlimit limit{};
    if (getrlimit(RLIMIT_RTTIME, &limit) == 0) {
        const rlimit lowered = realtimeKitTimeLimit(limit, maxTime);
        setrlimit(RLIMIT_RTTIME, &lowered);
    }
    if (!bus.makeRealtime(thread, priority)) {
        if (bus.noDaemon()) {
            return {};
        }
        return {.outcome = Outcome::Refused, .refusal = bus.errorText()};
    }
    return {.outcome = Outcome::Granted, .priority = priority};
}

}  // namespace bounce
