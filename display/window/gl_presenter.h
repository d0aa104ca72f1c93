#pragma once

#include <QOpenGLFunctions>
#include <QSize>

#include "display/pixel_format.h"
#include "display/surface.h"

namespace bounce {

// The OpenGL side of showing one surface: a texture of the surface's size and format and a
// program that copies it to the window 1:1. It lives inside one context, which must be
// current whenever it is used; its objects belong to that context and go when it goes.
class GlPresenter {
  public:
    // Throws SetUpError when the program can't be built or the texture can't be made.
    GlPresenter(QOpenGLFunctions& gl, PixelFormat format, int width, int height);
    GlPresenter(const GlPresenter&) = delete;
    GlPresenter& operator=(const GlPresenter&) = delete;

    // Clears the whole window to black.
    void clear(QSize framebuffer);

    // Clears the window to black and puts the surface at its top-left corner, one surface
    // pixel on one device pixel, whatever the window system's scaling.
    void draw(const Surface& surface, QSize framebuffer);

  private:
    void upload(const Surface& surface);

    QOpenGLFunctions& gl_;
    PixelFormat format_;
    int width_;
    int height_;
    GLuint program_ = 0;
    GLuint texture_ = 0;
    GLint cornerAttribute_ = -1;
};

}  // namespace bounce
