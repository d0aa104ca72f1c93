// A field whose pixmap another client freed reports its loss with the server's error and the
// request the server refused.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "display/present_log.h"
#include "display/x11/x_field.h"
#include "display/x11/x_present.h"

namespace bounce {
namespace {

// The core protocol's numbers for what the test expects.
constexpr std::uint8_t kBadDrawable = 9;
// PresentPixmap accepts only a pixmap, so a freed one is a bad pixmap; CopyArea also accepts
// windows as its source, so there the same id is a bad drawable.
constexpr std::uint8_t kBadPixmap = 4;
constexpr std::uint8_t kCopyAreaRequest = 62;
// A minor opcode, counted within the extension; the major opcode that goes with it is assigned by
// the server and has to be queried.
constexpr std::uint16_t kPresentPixmapRequest = 1;

constexpr int kSide = 64;

// A connection of the test's own, as another client of the server.
class OtherClient {
  public:
    // A null name means the server in DISPLAY. xcb_connect returns an object even on failure, so
    // connected() has to be asked before any other call.
    OtherClient() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~OtherClient() { xcb_disconnect(connection_); }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    bool connected() const { return xcb_connection_has_error(connection_) == 0; }

    // Returns the id only after the server has handled the requests: nothing orders requests of
    // different connections, so the field's connection could otherwise name a window that doesn't
    // exist yet.
    std::uint32_t mapWindow() {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const std::uint32_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, kSide,
                          kSide, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(connection_, window);
        sync();
        return window;
    }

    // X lets a client free a pixmap that another one created. The sync makes sure it is gone
    // before the field's next present.
    void freePixmap(std::uint32_t pixmap) {
        xcb_free_pixmap(connection_, pixmap);
        sync();
    }

    // The reply is allocated with malloc, hence std::free as the deleter. A missing reply gives 0,
    // which the test rejects.
    std::uint8_t presentOpcode() {
        const char* name = "Present";
        std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
            xcb_query_extension_reply(
                connection_,
                xcb_query_extension(connection_, static_cast<std::uint16_t>(std::strlen(name)),
                                    name),
                nullptr),
            &std::free);
        return reply != nullptr ? reply->major_opcode : 0;
    }

  private:
    // A round trip: the server handles one connection's requests in order, so the reply to this
    // harmless query shows that those sent before it were processed.
    void sync() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_connection_t* connection_;
};

struct LossCase {
    const char* name;
    PresentMethod method;
    // The refused request: the core CopyArea of a software-paced present, or PresentPixmap.
    bool presentExtension;
    // Left 0 in the ServerClock row, where the test takes the number from presentOpcode() instead.
    std::uint8_t majorOpcode;
    std::uint16_t minorOpcode;
    std::uint8_t code;
};

class FieldLossReport : public ::testing::TestWithParam<LossCase> {};

TEST_P(FieldLossReport, NamesTheServersErrorAndTheRefusedRequest) {
    const LossCase& c = GetParam();
    // Declared first and so destroyed last: the window belongs to this connection, and the server
    // destroys it on disconnect, which must not happen while the field still uses it.
    OtherClient other;
    ASSERT_TRUE(other.connected());
    XPresentConnection connection({.method = c.method});
    // With another method in use, a different request would be refused and the expected numbers
    // wouldn't apply.
    ASSERT_EQ(connection.method(), c.method);
    XField field(connection, Field::Left);
    field.connect(other.mapWindow(), kSide, kSide);
    // Without shared pixmaps the upload into the freed pixmap would be refused first.
    ASSERT_TRUE(field.sharedMemory() && connection.sharedPixmaps());
    const Surface surface = field.makeSurface();
    // A present that succeeds first, so the loss checked below can be put down to the freed pixmap
    // and not to the set-up.
    field.present(surface);
    ASSERT_FALSE(field.isLost());

    other.freePixmap(field.pixmap());
    field.present(surface);

    ASSERT_TRUE(field.loss().has_value());
    EXPECT_EQ(field.loss()->cause, FieldLossCause::ServerError);
    ASSERT_TRUE(field.loss()->error.has_value());
    const std::uint8_t major = c.presentExtension ? other.presentOpcode() : c.majorOpcode;
    // Keeps a failed extension query from passing as a match between two zeros.
    EXPECT_NE(major, 0);
    EXPECT_EQ(field.loss()->error->majorOpcode, major);
    EXPECT_EQ(field.loss()->error->minorOpcode, c.minorOpcode);
    EXPECT_EQ(field.loss()->error->code, c.code);
}

INSTANTIATE_TEST_SUITE_P(Methods, FieldLossReport,
                         ::testing::Values(LossCase{"SoftwareClock", PresentMethod::Fallback, false,
                                                    kCopyAreaRequest, 0, kBadDrawable},
                                           LossCase{"ServerClock", PresentMethod::Present, true, 0,
                                                    kPresentPixmapRequest, kBadPixmap}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bounce
