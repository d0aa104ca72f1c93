#include "app/canberra_sound_theme.h"

#include <alsa/asoundlib.h>
#include <canberra.h>

#include <string>

#include "profiles/product_name.h"

namespace bounce {

namespace {

// ALSA writes a few lines to standard error each time it finds no sound card, which is the
// usual case on a machine without one; the X bell then sounds instead, and the operator's
// terminal stays free of it.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

CanberraSoundTheme::~CanberraSoundTheme() {
    if (context_ != nullptr) {
        ca_context_destroy(context_);
    }
}

void CanberraSoundTheme::prepare() {
    if (context_ != nullptr) {
        return;
    }
    snd_lib_error_set_handler(ignoreAlsaError);
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, kProductName, nullptr);
    // Opening connects to the sound server. A failure here leaves the context to try again
    // at the first sound.
    ca_context_open(context_);
}

bool CanberraSoundTheme::play(std::string_view eventId) {
    prepare();
    if (context_ == nullptr) {
        return false;
    }
    const std::string id(eventId);
    return ca_context_play(context_, 0, CA_PROP_EVENT_ID, id.c_str(), CA_PROP_MEDIA_ROLE, "event",
                           nullptr) == CA_SUCCESS;
}

}  // namespace bounce
